#pragma once
#include "catalog/MascotCharacter.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// The header's watches on the rest of the app: each compares a value with the one seen at the
// previous look and turns a change into a cue for the mascot. A watch never fires for its first
// value, and a change seen while the window is not active is dropped, not kept for later (the
// character's watch alone acts either way).
class HeaderWatches {
public:
    struct Seen {
        std::optional<QString> moodCue;
        MascotCharacter mascot = MascotCharacter::razare;
        bool noModal = true;
        bool muted = false;
        std::optional<QDateTime> returned;
        bool dimNote = false;
        bool flashNote = false;
        std::optional<QDateTime> sound, lid, mac, speed, device, news;
        bool operator==(const Seen&) const = default;
    };

    struct Actions {
        std::function<void(const QString&)> cue;            // hand a cue now
        std::function<void(MascotCharacter)> newCharacter;  // keep the new character's greeting
        std::function<void()> silenced;                     // a silence began
        std::function<void()> unsilenced;                   // a silence ended: "unmuted" a second later
        std::function<void()> newsCame;                     // mascot news: "news" a moment later
    };

    explicit HeaderWatches(Actions actions) : m_actions(std::move(actions)) {}

    // Compares with the previous look, in the watches' fixed order; the first look only records.
    void see(const Seen& now, bool active);
    void forget() { m_last.reset(); }

private:
    Actions m_actions;
    std::optional<Seen> m_last;
};
