#include "friends-screen/ComposerModel.h"

#include "friends-screen/FriendPanelState.h"

ComposerModel::ComposerModel(Services services, FriendPanelState& panel, QObject* parent)
    : QObject(parent), s(std::move(services)), m_panel(panel)
{
}

ComposerModel::Mode ComposerModel::mode() const { return m_panel.mode(); }
void ComposerModel::setPerson(const Friends::Person& person) { m_person = person; }
ComposerModel::Step ComposerModel::current() const { return m_step.value_or(defaultStep(mode())); }
ComposerModel::Step ComposerModel::defaultStep(Mode mode) { return mode == Mode::hello ? Step::note : Step::pick; }
QList<ComposerModel::Step> ComposerModel::kept(Mode) { return {}; }
void ComposerModel::go(Step) {}
QString ComposerModel::stepTitle(Step) const { return {}; }
QString ComposerModel::stepSymbol(Step, Mode) { return {}; }
std::optional<QString> ComposerModel::stepDetail(Step) const { return {}; }
QString ComposerModel::moveName() const { return {}; }
void ComposerModel::setMoveName(const QString&) {}
MascotAct ComposerModel::move() const { return MascotAct::wink; }
void ComposerModel::setHelloNote(std::optional<Note>) {}
void ComposerModel::setGiftNote(std::optional<Note>) {}
std::optional<Note> ComposerModel::saying() const { return {}; }
void ComposerModel::pickGift(Costume) {}
Visitor::Place ComposerModel::place() const { return Visitor::Place::bottomRight; }
void ComposerModel::setPlace(Visitor::Place) {}
QString ComposerModel::entranceName() const { return {}; }
void ComposerModel::setEntranceName(const QString&) {}
Entrance ComposerModel::entrance() const { return Entrance::beam; }
bool ComposerModel::drafted() const { return false; }
void ComposerModel::replay() {}
void ComposerModel::setWatching(QObject*) {}
bool ComposerModel::ready() const { return false; }
QString ComposerModel::sendLabel() const { return {}; }
QString ComposerModel::sendSymbol() const { return {}; }
QString ComposerModel::sendHelp() const { return {}; }
qint64 ComposerModel::points() const { return 0; }
void ComposerModel::send() {}
void ComposerModel::appeared() {}
