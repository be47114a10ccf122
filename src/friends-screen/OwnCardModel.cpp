#include "friends-screen/OwnCardModel.h"

#include "friends-screen/OwnCardTexts.h"
#include "platform/Pasteboard.h"
#include "ui/ModalPresenter.h"

#include <QPointer>

OwnCardModel::OwnCardModel(Services services, QObject* parent) : QObject(parent), s(std::move(services))
{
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
    QPointer<OwnCardModel> self(this);
    s.later(copiedFor, [self] {
        if (!self || !self->m_copied)
            return;
        self->m_copied = false;
        emit self->changed();
    });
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
}

void OwnCardModel::add()
{
    if (m_adding || !ready())
        return;
    m_adding = true;
    setNote(std::nullopt, m_noteIsGood);
    emit changed();
    QPointer<OwnCardModel> self(this);
    s.friends.add(m_code, [self](std::variant<Friends::Added, Friends::Problem> result) {
        if (!self)
            return;
        if (const auto* added = std::get_if<Friends::Added>(&result)) {
            const QString name = owncard::isolated(added->nickname);
            const Phrase note = added->kind == Friends::Added::Kind::friends
                                    ? Phrase::of("You and ", name, " are friends now.")
                                    : Phrase::of("Asked ", name, ". Once they say yes, you're friends.");
            self->setNote(self->s.texts.rendered(note), true);
            self->m_code.clear();
        } else {
            self->setNote(std::get<Friends::Problem>(result).message, false);
        }
        self->m_adding = false;
        emit self->changed();
    });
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
    // Two renames under way could end on a name that is no longer the server's: one at a time.
    if (m_renameRunning)
        return;
    m_renameRunning = true;
    emit changed();
    QPointer<OwnCardModel> self(this);
    s.friends.rename(m_newName, [self](std::optional<Friends::Problem> problem) {
        if (!self)
            return;
        self->m_renameRunning = false;
        if (!problem) {
            self->m_renaming = false;
            self->m_note.reset();
            self->m_suggestion.reset();
        } else {
            self->setNote(problem->message, false);
            self->m_suggestion = problem->suggestion;
        }
        emit self->changed();
    });
}

void OwnCardModel::useSuggestion()
{
    if (!m_suggestion || m_renameRunning)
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
    // An older request answering last would leave the dead code on the card and in invites.
    if (m_newCodeRunning || !s.friends.me())
        return;
    m_newCodeRunning = true;
    emit changed();
    QPointer<OwnCardModel> self(this);
    s.friends.newCode([self](const std::optional<QString>&) {
        if (!self)
            return;
        self->m_newCodeRunning = false;
        emit self->changed();
    });
}

void OwnCardModel::leave()
{
    if (s.friends.status().kind == Friends::Status::Kind::busy)
        return;
    s.friends.leave();
}

void OwnCardModel::answer(const QString& id,
                          const std::function<void(std::function<void(std::optional<QString>)>)>& request)
{
    if (m_answering.contains(id))
        return;
    m_answering.insert(id);
    emit changed();
    QPointer<OwnCardModel> self(this);
    request([self, id](const std::optional<QString>&) {
        if (!self)
            return;
        self->m_answering.remove(id);
        emit self->changed();
    });
}

void OwnCardModel::sayYes(const Friends::Person& person)
{
    answer(person.id, [this, person](auto done) { s.friends.accept(person, std::move(done)); });
}

void OwnCardModel::turnDown(const Friends::Person& person)
{
    answer(person.id, [this, person](auto done) {
        s.friends.act(QStringLiteral("DELETE"), Friends::friendPath(person.id), std::move(done));
    });
}
