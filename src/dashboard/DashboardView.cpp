#include "dashboard/DashboardView.h"

#include "dashboard/DashboardContent.h"
#include "dashboard/DashboardHeader.h"
#include "dashboard/HeaderView.h"
#include "dashboard/SettingsView.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "ui/InterfaceText.h"
#include "ui/ModalCard.h"
#include "ui/ModalHost.h"
#include "ui/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

DashboardView::DashboardView(const DashboardServices& services, DashboardTab tab, QWidget* parent)
    : QWidget(parent), s(services), m_modals(services.clock)
{
    setMinimumSize(minimumSize);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addSpacing(stripHeight);
    m_content = new DashboardContent(s, tab, &m_modals, this);
    stack->addWidget(m_content, 1);
    m_host = new ModalHost(m_modals, s.theme, s.sound, s.defaults, s.translations, s.words, this);
    m_host->raise();

    // The content takes the palette and the language as its identity: either change builds it
    // anew, so every text and colour follows at once, without a restart.
    connect(&s.defaults, &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == platform::keys::palette.name || key == platform::keys::language.name) {
            m_content->rebuild();
            m_content->header()->setAppearsActive(m_active);
            m_content->header()->setAnimated(m_onScreen);
            m_host->raise();
        }
    });
    connect(&s.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    if (s.settingsRequest.onAsk)
        s.settingsRequest.onAsk(this, [this] { takeSettingsRequest(); });
    takeSettingsRequest();
}

DashboardView::~DashboardView()
{
    // The layer and the content hold the presenter: they go first.
    delete m_host;
    delete m_content;
}

void DashboardView::takeSettingsRequest()
{
    if (s.settingsRequest.take())
        presentSettings();
}

void DashboardView::presentSettings()
{
    const InterfaceText texts(s.defaults, s.translations, s.words);
    m_modals.setModal(SettingsView::card(s.theme, texts.rendered(SettingsView::title())));
}

void DashboardView::setOnScreen(bool onScreen)
{
    m_onScreen = onScreen;
    m_content->header()->setAnimated(onScreen);
}

void DashboardView::setAppearsActive(bool active)
{
    m_active = active;
    m_content->header()->setAppearsActive(active);
}

void DashboardView::screenshotTaken()
{
    if (DashboardHeader* header = m_content->header()->header())
        header->screenshotTaken();
}

void DashboardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), s.theme.color(s.theme.palette().background));
}
