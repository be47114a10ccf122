#include "friends-screen/Composer.h"

#include "friends-screen/FriendPanelState.h"

ComposerModel::Services composerServices(const ScreenServices& s)
{
    return {.friends = s.friends,
            .inventory = s.inventory,
            .texts = s.texts,
            .defaults = s.defaults,
            .clock = s.clock,
            .later = s.later,
            .sound = s.sound,
            .acts = s.acts,
            .modals = s.modals,
            .sendWord = s.sendWord};
}

ModePicker::ModePicker(const Theme& theme, InterfaceText, FriendPanelState& panel, PressSound::Player, QWidget* parent)
    : ThemedWidget(theme, parent), m_panel(panel), m_hello(nullptr), m_gift(nullptr)
{
}
QAbstractButton* ModePicker::segment(composer::Mode mode) const { return mode == composer::Mode::hello ? m_hello : m_gift; }
void ModePicker::paintEvent(QPaintEvent*) {}

StepTab::StepTab(const Theme& theme, QString title, std::optional<QString> icon, std::optional<QString>, bool current,
                 PressSound::Player, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_title(std::move(title)), m_icon(std::move(icon)), m_current(current)
{
}
QSize StepTab::sizeHint() const { return {}; }
void StepTab::paintEvent(QPaintEvent*) {}

Composer::Composer(const ScreenServices& services, ComposerModel& model, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_model(model)
{
}
QList<StepTab*> Composer::stepTabs() const { return {}; }
void Composer::showEvent(QShowEvent* event) { ThemedWidget::showEvent(event); }
void Composer::resizeEvent(QResizeEvent* event) { ThemedWidget::resizeEvent(event); }
void Composer::rebuild() {}
