#include "friends/ProfileMove.h"

#include "friends/FriendsState.h"
#include "friends/ProfileKey.h"
#include "friends/ServerLink.h"
#include "platform/Bound.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Files.h"
#include "platform/OwnerCheck.h"
#include "text/Fmt.h"
#include "text/Rendering.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <variant>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProfileMove {
namespace {

QString sayIn(const Services& services, const Phrase& phrase)
{
    return translated(phrase, Language::interface(services.defaults), services.translations, services.words);
}

Outcome message(const Services& services, const Phrase& phrase)
{
    return {Outcome::Kind::message, sayIn(services, phrase), std::nullopt, {}};
}

Phrase notAProfile()
{
    return Phrase("That isn't a Vantel profile file, or it's been changed.");
}

Phrase unreadable()
{
    return Phrase("That file can't be read: you don't have permission to open it.");
}

// The chosen file's bytes, read only when it is a regular file of at most `largest` bytes. The
// open never waits: a named pipe or a device picked in the dialog would otherwise hang the app.
std::variant<QByteArray, Phrase> readChosen(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? unreadable() : notAProfile();
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!regular || info.st_size > ProfileFile::largest) {
        ::close(fd);
        return notAProfile();
    }
    QByteArray data(ProfileFile::largest + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return unreadable();
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    data.truncate(got);
    return data;
}

// "<file>.XXXXXX": the temporary a save of `file` writes before it renames it into place.
bool isTemporaryOf(const QString& name, const QString& file)
{
    if (name.size() != file.size() + 7 || !name.startsWith(file) || name.at(file.size()) != u'.')
        return false;
    return std::all_of(name.end() - 6, name.end(), [](QChar c) {
        return c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

} // namespace

void save(const Services& services, bool fresh, std::function<void(Outcome)> done)
{
    const std::optional<friendsrecords::Profile> me = services.state.me();
    if (!me)
        return done({Outcome::Kind::message, services.link.problem(QStringLiteral("signed_out")).message,
                     std::nullopt, {}});
    const QString nickname = me->nickname;
    services.dialogs.chooseSave(ProfileFile::fileName(nickname), [services, fresh, nickname,
                                                                  done](std::optional<QString> chosen) {
        if (!chosen || chosen->isEmpty())
            return done({});
        const QString path = withOneExtension(*chosen);
        // Remembered until the save is over: a kill in the middle leaves a temporary that holds the
        // key, which the next start removes. The key always comes from the server, so the settings
        // are on disk before anything is written.
        services.defaults.set(savingKey, path);
        auto write = [services, nickname, path, done](std::variant<QByteArray, ServerLink::Problem> got) {
            const auto over = qScopeGuard([&services] { services.defaults.remove(savingKey); });
            if (const auto* problem = std::get_if<ServerLink::Problem>(&got))
                return done({Outcome::Kind::message, problem->message, std::nullopt, {}});
            const ProfileFile file = ProfileFile::make(std::get<QByteArray>(got), nickname,
                                                       QDateTime::currentDateTimeUtc(),
                                                       sayIn(services, ProfileFile::notePhrase()));
            const std::optional<QByteArray> bytes = file.encoded();
            if (!bytes)
                return done({});
            // Owner-only from the first byte; a place that cannot keep it so gets no file, and a save
            // that fails takes its temporary with it.
            if (!platform::Files::save(path, *bytes))
                return done(message(services, Phrase("The file couldn't be saved there. Try somewhere else.")));
            if (services.reveal)
                services.reveal();
            done({Outcome::Kind::saved,
                  sayIn(services, Phrase::of("Your profile's saved: ", QFileInfo(path).fileName())), std::nullopt,
                  {}});
        };
        if (fresh)
            services.account.makeKey(std::move(write));
        else
            services.account.profileKey(std::move(write));
    });
}

void open(const Services& services, std::function<void(Outcome)> done)
{
    services.dialogs.chooseOpen([services, done](std::optional<QString> chosen) {
        if (!chosen || chosen->isEmpty())
            return done({});
        const std::variant<QByteArray, Phrase> chosenBytes = readChosen(*chosen);
        if (const auto* why = std::get_if<Phrase>(&chosenBytes))
            return done(message(services, *why));
        const std::optional<ProfileFile> read = ProfileFile::read(std::get<QByteArray>(chosenBytes));
        const std::optional<QByteArray> key = read ? ProfileKey::bytes(read->key) : std::nullopt;
        if (!read || !key)
            return done(message(services, notAProfile()));
        done({Outcome::Kind::confirm, {}, read, *key});
    });
}

void removeCutShort(platform::Defaults& defaults)
{
    const std::optional<QString> saving = defaults.find(savingKey);
    if (!saving)
        return;
    defaults.remove(savingKey);
    const QFileInfo target(*saving);
    const QString folder = target.absolutePath();
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!isTemporaryOf(name, target.fileName()))
            continue;
        // Only what this user's save could have made: a file of theirs, closed to everyone else,
        // empty (killed before the write) or a whole profile file (killed before the rename).
        const QByteArray entry = QFile::encodeName(name);
        struct stat info {};
        if (::fstatat(dir, entry.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)
            || info.st_uid != ::getuid() || (info.st_mode & (S_IRWXG | S_IRWXO)))
            continue;
        const std::variant<QByteArray, Phrase> bytes = readChosen(QDir(folder).filePath(name));
        const QByteArray* data = std::get_if<QByteArray>(&bytes);
        if (data && (data->isEmpty() || ProfileFile::read(*data)))
            ::unlinkat(dir, entry.constData(), 0);
    }
    ::close(dir);
}

// ---- the export card ----

ExportCard::ExportCard(bool fresh, platform::OwnerCheck& owner, const Services& services, QObject* parent)
    : QObject(parent), m_fresh(fresh), m_owner(owner), m_services(services)
{
}

QString ExportCard::say(const Phrase& phrase) const
{
    return sayIn(m_services, phrase);
}

QString ExportCard::title() const
{
    return m_fresh ? say("Make old files stop working") : say("Export your profile");
}

QStringList ExportCard::texts() const
{
    QStringList texts{
        say("Your profile file is you, as far as Vantel goes: whoever opens it on a computer is signed in as you "
            "there, with your name, code, friends, points and finds."),
        say("So that it's you saving it, Vantel will ask for your password when you go on. Then you pick where the "
            "file goes; it's saved readable by you alone. Don't share it with anyone."),
    };
    if (m_fresh)
        texts << say("Profile files you've saved so far stop working, wherever they are: for a file that's got into "
                     "someone else's hands. A new one's saved in their place.");
    if (m_state == State::refused)
        texts << say("It couldn't be checked that it's you, so nothing was saved.");
    return texts;
}

std::optional<QString> ExportCard::refusal() const
{
    if (m_state != State::refused || !m_refusal)
        return std::nullopt;
    using Refusal = platform::OwnerCheck::Refusal;
    switch (Refusal(*m_refusal)) {
    case Refusal::dismissed: return say("The password prompt was closed without an answer.");
    case Refusal::noAgent:
        return say("Nothing in this session can ask for your password: start a polkit authentication agent, "
                   "such as lxpolkit or polkit-gnome, then try again.");
    case Refusal::noBus:
        return say("This session has no system bus, which the check goes through, so a profile file can't be "
                   "saved here.");
    case Refusal::unknown: break;
    }
    return std::nullopt;
}

bool ExportCard::offersGoOn() const
{
    return !(m_state == State::refused && m_refusal == int(platform::OwnerCheck::Refusal::noBus));
}

QString ExportCard::goOn() const
{
    switch (m_state) {
    case State::checking: return say("Checking it's you…");
    case State::refused: return say("Try again");
    case State::ready: break;
    }
    return say("Go on");
}

void ExportCard::check()
{
    if (m_state == State::checking)
        return;
    m_state = State::checking;
    emit changed();
    // The check asks the system and may answer once the card is closed.
    m_owner.confirm(say("check it's you saving your profile file"), platform::bound<bool>(this, [this](bool confirmed) {
        m_state = confirmed ? State::ready : State::refused;
        m_refusal = confirmed ? std::nullopt : std::optional(int(m_owner.lastRefusal()));
        emit changed();
        if (confirmed)
            emit proceed();
    }));
}

// ---- the import card ----

ImportCard::ImportCard(ProfileFile file, QByteArray key, const Services& services, QObject* parent)
    : QObject(parent), m_file(std::move(file)), m_key(std::move(key)), m_services(services)
{
    // The profile left behind is named as it is now, also when it changes while the card is up.
    connect(&m_services.state, &FriendsState::meChanged, this, [this] {
        if (m_state != State::arrived)
            emit changed();
    });
}

QString ImportCard::say(const Phrase& phrase) const
{
    return sayIn(m_services, phrase);
}

QString ImportCard::title() const
{
    return say("Import a profile");
}

QStringList ImportCard::texts() const
{
    if (m_state == State::arrived)
        return {say(Phrase::of("Your profile is on this computer now: ", m_arrived,
                               ", with its code, friends, points and finds. The other computer has been signed out "
                               "of it."))};
    const Fmt fmt(Language::interface(m_services.defaults), m_services.translations, m_services.words);
    QString inFile = say(Phrase::of("The profile in this file: ", m_file.name, ", saved ", m_file.savedDay(fmt), "."));
    // A day that ends in an abbreviation ("Do., 17. Dez.") takes no second full stop.
    if (inFile.endsWith(QLatin1StringView("..")) && !inFile.endsWith(QLatin1StringView("...")))
        inFile.chop(1);
    QStringList texts{inFile};
    if (const std::optional<friendsrecords::Profile>& me = m_services.state.me())
        texts << say(Phrase::of("The profile on this computer now, ", me->nickname,
                                ", is left behind: its points, finds and friends don't come along."));
    return texts;
}

QString ImportCard::bringLabel() const
{
    return m_state == State::working ? say("Moving it…") : say("Bring my profile here");
}

void ImportCard::bring()
{
    if (m_state != State::confirm)
        return;
    m_state = State::working;
    m_problem.reset();
    emit changed();
    // The account outlives the card, which may be closed before the move ends.
    m_services.account.recover(m_key, platform::bound<std::optional<ServerLink::Problem>>(this, [this](std::optional<ServerLink::Problem> problem) {
        if (problem) {
            m_problem = problem->message;
            m_state = State::confirm;
        } else {
            if (m_services.reveal)
                m_services.reveal();
            const std::optional<friendsrecords::Profile>& me = m_services.state.me();
            m_arrived = me ? me->nickname : m_file.name;
            m_state = State::arrived;
        }
        emit changed();
    }));
}

} // namespace ProfileMove
