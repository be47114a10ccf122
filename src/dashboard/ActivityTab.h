#pragma once
#include "dashboard/ActivityBucket.h"
#include "dashboard/StandIn.h"
#include "platform/AppAliases.h"
#include "text/Phrase.h"

class InterfaceText;
class KeyStore;

// The activity tab's body; its own issue fills it.
class ActivityTab final : public StandIn {
public:
    explicit ActivityTab(const Theme& theme, QWidget* parent = nullptr)
        : StandIn(theme, QStringLiteral("activity"), QSize(600, 400), true, parent)
    {
    }

    // A bucket's apps for its tooltip: those with any presses, clicks or seconds, never our own,
    // the most presses first, then the most seconds, then by id (capitals before small letters).
    // An empty `ownAppId` drops nothing.
    static QList<ActivityBucket::AppSlice> apps(const QList<ActivityBucket::AppSlice>& entries,
                                                const QString& ownAppId = platform::ownAppId());
    // The caption of how many days the store holds, today's included once it has a record.
    static QString recorded(const KeyStore& store, const InterfaceText& texts);
    static Phrase recorded(qsizetype days);
};
