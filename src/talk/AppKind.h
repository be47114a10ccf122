#pragma once
#include "talk/Talk.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace platform {
class AppCategories;
}

// The broad kind of an app (a browser, a terminal, a call), known by the identifier's prefix from
// a closed list of well-known apps; most apps have none.
class Talk::AppKind {
public:
    enum Value { browser, code, terminal, chat, call, design, music, mail, writing, office, game, ai, video, finder };
    static constexpr int count = 14;

    constexpr AppKind(Value value) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    // Every kind, in the order the prefixes are tried.
    static const std::array<AppKind, count>& allCases();
    // The kind whose prefix the lower-cased identifier starts with; no dot boundary is needed.
    static std::optional<AppKind> of(QStringView identifier);
    // The kind of a desktop-file id: by the app it is the same as, else by its desktop file's
    // Categories, the earlier kind first.
    static std::optional<AppKind> ofApp(const QString& desktopId, platform::AppCategories& categories);

    QString name() const;  // "browser"
    const QList<QString>& prefixes() const;

private:
    Value m_value;
};
