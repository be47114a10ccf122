#pragma once
#include <QDateTime>
#include <QString>

#include <optional>

class KeyStore;
struct MascotState;

// The mascot's line about the computer's freshest news (a night, an update, a restart). The news
// and its lines come with the talk about the computer; until then there is nothing to say.
class MacTalk {
public:
    virtual ~MacTalk() = default;
    virtual std::optional<QString> news(const KeyStore&, const MascotState&, const QDateTime&) { return std::nullopt; }
};
