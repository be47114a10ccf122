#pragma once
#include "sound/Nudge.h"
#include "talk/HeaderTalk.h"

// The bubble's notices worded as the app's notices are, with their shared voice, so that a kind
// never says the same line twice running wherever it shows.
class HeaderNotices final : public HeaderTalk::Notices {
public:
    explicit HeaderNotices(Nudge::Voice& voice) : m_voice(voice) {}

    QString status(const MascotState& state, const QString& name, const QDateTime& now,
                   std::optional<int> bedtime) override;
    QString rested(const QString& name, int hours) override;
    QString dimmed(const QString& name, const ScreenDimmer::Report& note) override;
    QString softened(const QString& name, int count) override;
    QString points(const QString& name, const Payout& payout) override;

private:
    QString body(const Nudge& nudge, const QString& name) { return nudge.message(name, m_voice).second; }

    Nudge::Voice& m_voice;
};
