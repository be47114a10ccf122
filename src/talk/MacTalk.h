#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class KeyStore;
struct MascotState;

// The mascot's line about the computer's freshest news (a night, an update, a restart). The news
// and its lines come with the talk about the computer; until then there is nothing to say.
class MacTalk {
public:
    // What the computer's news lines read.
    struct Facts {
        struct Typing {
            int big = 0;
            int laptop = 0;
            bool operator==(const Typing&) const = default;
        };
        int streak = 0;
        std::optional<Typing> typing;
        std::optional<int> bedtime;
        bool lateNight = false;
        double fatigue = 0;
        bool onCall = false;
        int upDays = 0;
        bool operator==(const Facts&) const = default;
    };

    virtual ~MacTalk() = default;
    virtual std::optional<QString> news(const KeyStore&, const MascotState&, const QDateTime&) { return std::nullopt; }

    // The noticed lines about the displays, the nights and the system updates; none during a call.
    static QStringList noticed(const Facts& facts)
    {
        Q_UNUSED(facts);
        return {};
    }
};
