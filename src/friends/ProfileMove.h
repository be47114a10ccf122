#pragma once
#include "friends/FriendsAccount.h"
#include "friends/ProfileFile.h"
#include "platform/DefaultsKey.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Defaults;
class OwnerCheck;
}
class Translations;
class Words;

// Moving the user's friends profile to another computer with a profile file, and bringing one in.
// The flows and the two cards' states live here, free of any window: the settings screen gives
// them its file dialogs and shows the cards over these models.
namespace ProfileMove {

// Where the file goes and which file comes in: the desktop's save and open dialogs. `done` gets the
// chosen path, or none when the user cancelled.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void chooseSave(const QString& suggestedName, std::function<void(std::optional<QString>)> done) = 0;
    virtual void chooseOpen(std::function<void(std::optional<QString>)> done) = 0;
};

struct Services {
    FriendsAccount& account;
    const FriendsState& state;
    ServerLink& link;
    Dialogs& dialogs;
    platform::Defaults& defaults;  // the interface language
    Translations& translations;
    Words& words;
    std::function<void()> reveal = {};  // the chime of a file saved or a profile arrived
};

// How a flow ended, for the settings screen to show.
struct Outcome {
    enum class Kind { nothing, saved, message, confirm };
    Kind kind = Kind::nothing;
    QString text;                     // the toast (saved) or the message card's text
    std::optional<ProfileFile> file;  // confirm: the file to bring in
    QByteArray key;                   // and its key
};

// The save: where the file goes, then the key (a fresh one when asked), then the file, owner-only.
// Nothing is written, and no key is made, when the user cancels the dialog.
void save(const Services& services, bool fresh, std::function<void(Outcome)> done);
// The import up to the card: the chosen file read and checked. Only a regular file is read, and
// the open never waits on a pipe or a device.
void open(const Services& services, std::function<void(Outcome)> done);
// The profile file being written, until it is: a save cut short leaves its temporary beside it.
inline const platform::DefaultsKey<QString> savingKey{QStringLiteral("profileSaving")};
// At start: removes the temporary that a save cut short by a kill or a crash left beside the
// profile file it was writing (it holds the key), and forgets that save.
void removeCutShort(platform::Defaults& defaults);

// The export card: tells what the file is worth and checks that it is the owner saving it.
class ExportCard : public QObject {
    Q_OBJECT
public:
    enum class State { ready, checking, refused };
    ExportCard(bool fresh, platform::OwnerCheck& owner, const Services& services, QObject* parent = nullptr);

    bool fresh() const { return m_fresh; }
    State state() const { return m_state; }
    QString title() const;
    QStringList texts() const;  // the card's paragraphs in order, for the state
    // After a refusal whose reason the desktop gave, that reason and what to do about it.
    std::optional<QString> refusal() const;
    QString goOn() const;       // the go-on button's label
    bool canGoOn() const { return m_state != State::checking; }
    // The go-on button is there: after a refusal, only where asking again can end otherwise.
    bool offersGoOn() const;
    void check();

signals:
    void changed();
    void proceed();  // the owner is confirmed: the save may start

private:
    QString say(const Phrase& phrase) const;
    bool m_fresh;
    platform::OwnerCheck& m_owner;
    Services m_services;
    State m_state = State::ready;
    std::optional<int> m_refusal;  // why the last check said no, as the owner check had it
};

// The import card: names the profile in the file and the one left behind, and brings it here.
class ImportCard : public QObject {
    Q_OBJECT
public:
    enum class State { confirm, working, arrived };
    ImportCard(ProfileFile file, QByteArray key, const Services& services, QObject* parent = nullptr);

    State state() const { return m_state; }
    QString title() const;
    QStringList texts() const;  // the rows' texts for the state; the problem message in its own
    std::optional<QString> problem() const { return m_problem; }
    QString bringLabel() const;
    bool canBring() const { return m_state == State::confirm; }
    void bring();

signals:
    void changed();

private:
    QString say(const Phrase& phrase) const;
    ProfileFile m_file;
    QByteArray m_key;
    Services m_services;
    State m_state = State::confirm;
    std::optional<QString> m_problem;
    QString m_arrived;
};

} // namespace ProfileMove
