#include "friends/ProfileMove.h"

#include "friends/ProfileKey.h"
#include "platform/Defaults.h"
#include "platform/Files.h"
#include "platform/OwnerCheck.h"
#include "text/Fmt.h"
#include "text/Rendering.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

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

} // namespace

void save(const Services& services, bool fresh, std::function<void(Outcome)> done)
{
    const std::optional<Friends::Profile> me = services.friends.me();
    if (!me)
        return done({Outcome::Kind::message, services.friends.problem(QStringLiteral("signed_out")).message,
                     std::nullopt, {}});
    const QString nickname = me->nickname;
    services.dialogs.chooseSave(ProfileFile::fileName(nickname), [services, fresh, nickname,
                                                                  done](std::optional<QString> chosen) {
        if (!chosen || chosen->isEmpty())
            return done({});
        const QString path = withOneExtension(*chosen);
        auto write = [services, nickname, path, done](std::variant<QByteArray, Friends::Problem> got) {
            if (const auto* problem = std::get_if<Friends::Problem>(&got))
                return done({Outcome::Kind::message, problem->message, std::nullopt, {}});
            const ProfileFile file = ProfileFile::make(std::get<QByteArray>(got), nickname,
                                                       QDateTime::currentDateTimeUtc(),
                                                       sayIn(services, ProfileFile::notePhrase()));
            const std::optional<QByteArray> bytes = file.encoded();
            if (!bytes)
                return done({});
            // Owner-only from the first byte; a place that cannot keep it so gets no file.
            if (!platform::Files::save(path, *bytes))
                return done(message(services, Phrase("The file couldn't be saved there. Try somewhere else.")));
            if (services.reveal)
                services.reveal();
            done({Outcome::Kind::saved,
                  sayIn(services, Phrase::of("Your profile's saved: ", QFileInfo(path).fileName())), std::nullopt,
                  {}});
        };
        if (fresh)
            services.friends.makeKey(std::move(write));
        else
            services.friends.profileKey(std::move(write));
    });
}

void open(const Services& services, std::function<void(Outcome)> done)
{
    services.dialogs.chooseOpen([services, done](std::optional<QString> chosen) {
        if (!chosen || chosen->isEmpty())
            return done({});
        // The size first: a large file is never read in.
        QFile file(*chosen);
        if (!file.open(QIODevice::ReadOnly) || file.size() > ProfileFile::largest)
            return done(message(services, notAProfile()));
        const QByteArray data = file.read(ProfileFile::largest + 1);
        const std::optional<ProfileFile> read = ProfileFile::read(data);
        const std::optional<QByteArray> key = read ? ProfileKey::bytes(read->key) : std::nullopt;
        if (!read || !key)
            return done(message(services, notAProfile()));
        done({Outcome::Kind::confirm, {}, read, *key});
    });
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
    QPointer<ExportCard> self(this);
    m_owner.confirm(say("check it's you saving your profile file"), [self](bool confirmed) {
        if (!self)
            return;
        self->m_state = confirmed ? State::ready : State::refused;
        emit self->changed();
        if (confirmed)
            emit self->proceed();
    });
}

// ---- the import card ----

ImportCard::ImportCard(ProfileFile file, QByteArray key, const Services& services, QObject* parent)
    : QObject(parent), m_file(std::move(file)), m_key(std::move(key)), m_services(services)
{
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
    QStringList texts{say(Phrase::of("The profile in this file: ", m_file.name, ", saved ", m_file.savedDay(fmt), "."))};
    if (const std::optional<Friends::Profile>& me = m_services.friends.me())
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
    QPointer<ImportCard> self(this);
    m_services.friends.recover(m_key, [self](std::optional<Friends::Problem> problem) {
        if (!self)
            return;
        if (problem) {
            self->m_problem = problem->message;
            self->m_state = State::confirm;
        } else {
            if (self->m_services.reveal)
                self->m_services.reveal();
            const std::optional<Friends::Profile>& me = self->m_services.friends.me();
            self->m_arrived = me ? me->nickname : self->m_file.name;
            self->m_state = State::arrived;
        }
        emit self->changed();
    });
}

} // namespace ProfileMove
