#pragma once
#include "text/InterfaceText.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class FriendLists;
class FriendsAccount;
class FriendsInbox;
class FriendsSending;
class FriendsState;
class FriendsUpkeep;
class FriendsVisits;

class ModalPresenter;
namespace platform {
class Pasteboard;
}
namespace friendsrecords {
struct Person;
}

// The own card's decisions: the code chip's copy, the add field, the name and its rename, the note
// line both report to, the account actions of the more menu and the answers to requests. Each
// server action runs once at a time: a second press while one runs does nothing.
class OwnCardModel final : public QObject {
    Q_OBJECT
public:
    struct Services {
        FriendsState& friends;
        FriendLists& lists;
        FriendsAccount& account;
        platform::Pasteboard& pasteboard;
        InterfaceText texts;
        // Runs the work on the main thread after a delay.
        std::function<void(std::chrono::milliseconds, std::function<void()>)> later;
        ModalPresenter* modals = nullptr;  // the dashboard window's toasts; none outside it
    };
    static constexpr std::chrono::milliseconds copiedFor{1600};

    explicit OwnCardModel(Services services, QObject* parent = nullptr);

    FriendsState& friends() const { return s.friends; }
    const InterfaceText& texts() const { return s.texts; }

    // ---- The code chip ----
    bool copied() const { return m_copied; }
    // Puts the hyphenated code on the clipboard, alone, and shows the copied look for 1.6 s from
    // the first of a run of clicks.
    void copyCode();

    // ---- Adding by code ----
    const QString& code() const { return m_code; }
    void setCode(const QString& code);  // keeps the first 9 characters
    bool ready() const;                 // six letters or numbers
    bool adding() const { return m_adding; }
    void add();

    // ---- The note line ----
    // A note of a request sent goes once that request leaves the list of requests sent.
    const std::optional<QString>& note() const { return m_note; }
    bool noteIsGood() const { return m_noteIsGood; }

    // ---- The name ----
    bool renaming() const { return m_renaming; }
    const QString& newName() const { return m_newName; }
    void setNewName(const QString& name);  // keeps the first 16 characters
    void startRenaming();
    void stopRenaming();  // Escape: the note and the suggestion stay
    // A rename is on its way: the field's submit and the pill wait for its answer.
    bool renameRunning() const;
    void rename();
    const std::optional<QString>& suggestion() const { return m_suggestion; }
    bool showsSuggestion() const { return m_renaming && m_suggestion.has_value(); }
    void useSuggestion();

    // ---- The more menu ----
    void copyInvite();
    // The same, told with `toast`: each place that copies one says so in its own words.
    void copyInvite(const Phrase& toast);
    bool newCodeRunning() const;
    void newCode();
    void leave();

    // ---- The request rows ----
    // One request per row at a time: a second click while the first runs does nothing.
    bool answering(const QString& id) const { return m_answering.contains(id); }
    void sayYes(const friendsrecords::Person& person);
    void turnDown(const friendsrecords::Person& person);
    void takeBack(const friendsrecords::Person& person) { turnDown(person); }

signals:
    void changed();

private:
    void setNote(std::optional<QString> note, bool good);
    void requestsChanged();
    void answer(const QString& id, const std::function<void(std::function<void(std::optional<QString>)>)>& request);

    Services s;
    bool m_copied = false;
    QString m_code;
    bool m_adding = false;
    std::optional<QString> m_note;
    bool m_noteIsGood = false;
    std::optional<QString> m_asked;  // whom the note says the user asked
    bool m_renaming = false;
    QString m_newName;
    std::optional<QString> m_suggestion;
    QSet<QString> m_answering;
};
