#pragma once
#include "talk/ChatLine.h"
#include "talk/Insights.h"
#include "talk/SoundTalk.h"
#include "talk/Today.h"

#include <functional>
#include <optional>

class Settings;
class SoundWatch;
namespace platform {
class AppCategories;
}

// The chat's neighbours as the talk engine's rule tables answer them: the situations of the day,
// the occasions of the moment, the sound lines and the insight pick, each in the mascot's language.
class TalkNeighbours final : public ChatLine::Neighbours {
public:
    struct Services {
        Talk::Senses senses;                   // the key caps, app kinds and displays of the situations
        const SoundWatch& sound;
        platform::AppCategories& categories;
        const Settings& settings;
        const MascotMemory& memory;            // the lines said lately, for the insight pick
        platform::Random& random;
        std::function<Talk::Voice()> voice;    // the mascot's voice at the moment
        std::function<Talk::Facts()> facts;    // the facts the situations read
        std::function<std::optional<double>()> brightness = {};
        std::function<std::optional<QString>()> frontApp = {};
        QString region = {};                   // Calendar::localRegion() in the app
        // The line about the apps in use (AppTalk::line over the app's tips and deck); none unwired.
        std::function<std::optional<QString>(const KeyStore&)> apps = {};
        // The named local days and the everyday local lines of a moment (LocalTalk); none unwired.
        std::function<QStringList(const QDateTime&)> localDays = {};
        std::function<QStringList(const QDateTime&)> everyday = {};
        // The offline spell the deck's dealing keeps, and the note that the mascot spoke of it; none unwired.
        std::function<std::optional<QDateTime>()> offlineSince = {};
        std::function<bool()> toldOffline = {};
        std::function<void()> setToldOffline = {};
    };

    explicit TalkNeighbours(Services services) : s(std::move(services)), m_insights(s.random) {}

    QStringList situations(const KeyStore& store, const QDateTime& now) override;
    QStringList occasions(const KeyStore& store, const QDateTime& now) override;
    QStringList sounds(const KeyStore& store, const MascotState& state, const QDateTime& now) override;
    std::optional<QString> insight(const KeyStore& store, const MascotState& state, const QDateTime& now) override;
    std::optional<QString> apps(const KeyStore& store) override;
    QStringList local(const QDateTime& now) override;
    qsizetype callsToday() override;
    Lines hurtLines(double hurt) override { return Talk::hurtLines(hurt, s.voice().words); }
    Lines fondLines() override { return Talk::fondLines(s.voice().words); }
    std::optional<QDateTime> offlineSince() override { return s.offlineSince ? s.offlineSince() : std::nullopt; }
    bool toldOffline() override { return s.toldOffline && s.toldOffline(); }
    void setToldOffline() override
    {
        if (s.setToldOffline)
            s.setToldOffline();
    }

private:
    Services s;
    Insights m_insights;
};
