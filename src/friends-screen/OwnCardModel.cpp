#include "friends-screen/OwnCardModel.h"

#include "friends/FriendLists.h"
#include "friends/FriendsAccount.h"
#include "friends-screen/OwnCardTexts.h"
#include "friends/FriendsReplies.h"
#include "friends/FriendsState.h"
#include "friends/PersonRecord.h"
#include "friends/ServerLink.h"
#include "platform/Bound.h"
#include "platform/Pasteboard.h"
#include "ui/ModalPresenter.h"

#include <algorithm>

OwnCardModel::OwnCardModel(Services services, QObject* parent) : QObject(parent), s(std::move(services))
{
    // The guards live with the requests, which outlast a card built anew at each tab switch.
    connect(&s.account, &FriendsAccount::renameRunningChanged, this, &OwnCardModel::changed);
    connect(&s.lists, &FriendLists::newCodeRunningChanged, this, &OwnCardModel::changed);
    connect(&s.friends, &FriendsState::outgoingChanged, this, &OwnCardModel::requestsChanged);
}

void OwnCardModel::requestsChanged()
{
    // "Asked …" holds only while the request waits: a yes, a no or one taken back ends it.
    if (!m_asked)
        return;
    const QList<friendsrecords::Person>& outgoing = s.friends.outgoing();
    if (std::any_of(outgoing.cbegin(), outgoing.cend(), [&](const auto& person) { return person.id == *m_asked; }))
        return;
    setNote(std::nullopt, m_noteIsGood);
    emit changed();
}

bool OwnCardModel::renameRunning() const
{
    return s.account.renameRunning();
}

bool OwnCardModel::newCodeRunning() const
{
    return s.lists.newCodeRunning();
}

void OwnCardModel::copyCode()
{
    const auto& me = s.friends.me();
    if (!me)
        return;
    s.pasteboard.clear();
    s.pasteboard.setText(owncard::codeText(me->code));
    m_copied = true;
    emit changed();
    // Each click counts down on its own, so the look ends 1.6 s after the first of them.
    s.later(copiedFor, platform::bound<>(this, [this] {
        if (!m_copied)
            return;
        m_copied = false;
        emit changed();
    }));
}

void OwnCardModel::setCode(const QString& code)
{
    const QString kept = owncard::clipped(code, owncard::codeFieldLength);
    if (kept == m_code)
        return;
    m_code = kept;
    emit changed();
}

bool OwnCardModel::ready() const
{
    return owncard::codeSymbols(m_code) >= owncard::codeLength;
}

void OwnCardModel::setNote(std::optional<QString> note, bool good)
{
    m_note = std::move(note);
    m_noteIsGood = good;
    m_asked.reset();
}

void OwnCardModel::add()
{
    if (m_adding || !ready())
        return;
    m_adding = true;
    setNote(std::nullopt, m_noteIsGood);
    emit changed();
    using Result = std::variant<friendsrecords::Added, ServerLink::Problem>;
    s.lists.add(m_code, platform::bound<Result>(this, [this](const Result& result) {
        if (const auto* added = std::get_if<friendsrecords::Added>(&result)) {
            const QString name = owncard::isolated(added->nickname);
            const bool asked = added->kind == friendsrecords::Added::Kind::requested;
            const Phrase note = asked ? Phrase::of("Asked ", name, ". Once they say yes, you're friends.")
                                      : Phrase::of("You and ", name, " are friends now.");
            setNote(s.texts.rendered(note), true);
            if (asked)
                m_asked = added->id;
            m_code.clear();
        } else {
            setNote(std::get<ServerLink::Problem>(result).message, false);
        }
        m_adding = false;
        emit changed();
    }));
}

void OwnCardModel::setNewName(const QString& name)
{
    const QString kept = owncard::clipped(name, owncard::nicknameLength);
    if (kept == m_newName)
        return;
    m_newName = kept;
    emit changed();
}

void OwnCardModel::startRenaming()
{
    const auto& me = s.friends.me();
    if (!me || m_renaming)
        return;
    m_newName = me->nickname;
    m_renaming = true;
    emit changed();
}

void OwnCardModel::stopRenaming()
{
    if (!m_renaming)
        return;
    m_renaming = false;
    emit changed();
}

void OwnCardModel::rename()
{
    if (renameRunning())
        return;
    s.account.rename(m_newName, platform::bound<std::optional<ServerLink::Problem>>(
                                    this, [this](const std::optional<ServerLink::Problem>& problem) {
                                        if (!problem) {
                                            m_renaming = false;
                                            setNote(std::nullopt, m_noteIsGood);
                                            m_suggestion.reset();
                                        } else {
                                            setNote(problem->message, false);
                                            m_suggestion = problem->suggestion;
                                        }
                                        emit changed();
                                    }));
}

void OwnCardModel::useSuggestion()
{
    if (!m_suggestion || renameRunning())
        return;
    m_newName = *m_suggestion;
    rename();
}

void OwnCardModel::copyInvite()
{
    copyInvite(Phrase("Invite copied"));
}

void OwnCardModel::copyInvite(const Phrase& toast)
{
    const auto& me = s.friends.me();
    if (!me)
        return;
    s.pasteboard.clear();
    s.pasteboard.setText(s.texts.rendered(owncard::invite(me->code)));
    if (s.modals)
        s.modals->show(s.texts.rendered(toast));
}

void OwnCardModel::newCode()
{
    if (newCodeRunning() || !s.friends.me())
        return;
    s.lists.newCode();
}

void OwnCardModel::leave()
{
    if (s.friends.status().kind == friendsrecords::Status::Kind::busy)
        return;
    s.account.leave();
}

void OwnCardModel::answer(const QString& id,
                          const std::function<void(std::function<void(std::optional<QString>)>)>& request)
{
    if (m_answering.contains(id))
        return;
    m_answering.insert(id);
    emit changed();
    request(platform::bound<std::optional<QString>>(this, [this, id](const std::optional<QString>&) {
        m_answering.remove(id);
        emit changed();
    }));
}

void OwnCardModel::sayYes(const friendsrecords::Person& person)
{
    answer(person.id, [this, person](auto done) { s.lists.accept(person, std::move(done)); });
}

void OwnCardModel::turnDown(const friendsrecords::Person& person)
{
    answer(person.id, [this, person](auto done) {
        s.lists.act(QStringLiteral("DELETE"), FriendLists::friendPath(person.id), std::move(done));
    });
}
