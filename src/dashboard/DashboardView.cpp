#include "dashboard/DashboardView.h"

#include "dashboard/DashboardContent.h"
#include "dashboard/DashboardHeader.h"
#include "dashboard/HeaderView.h"
#include "dashboard/SettingsCard.h"
#include "games/HideAndSeekLayer.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/InterfaceText.h"
#include "ui/FocusRing.h"
#include "ui/ModalCard.h"
#include "ui/ModalHost.h"
#include "ui/ScrollBars.h"
#include "ui/Theme.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The content's room: its standard height at least, and more wherever the parts of a tab need more
// (a composer beside a friend list), so that nothing is squeezed below its own minimum; the window
// scrolls upright what it cannot show. Across, the room is the window's: below the standard width
// the parts reflow into it rather than run off the edge behind a sideways scroll bar. The width the
// parts need as they lie now is no floor, or a window made narrower would keep the width its wider
// layout needed and never reflow.
class ContentRoom final : public QWidget {
public:
    QSize minimumSizeHint() const override
    {
        return QSize(0, std::max(QWidget::minimumSizeHint().height(), DashboardView::contentSize.height()));
    }
};

} // namespace

DashboardView::DashboardView(const DashboardServices& services, DashboardTab tab, QWidget* parent)
    : QWidget(parent), s(services), m_modals(services.clock)
{
    setMinimumSize(minimumSize);
    // The root holds the focus while no control does, so a key pressed anywhere acts on nothing;
    // a click on the background gives it back. Tab goes on from here through the controls.
    setFocusPolicy(Qt::ClickFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(m_scroller);
    auto* inside = new ContentRoom;
    auto* stack = new QVBoxLayout(inside);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addSpacing(stripHeight);
    m_content = new DashboardContent(s, tab, &m_modals, inside);
    stack->addWidget(m_content, 1);
    m_scroller->setWidget(inside);
    // The background shows through: this root paints it.
    m_scroller->viewport()->setAutoFillBackground(false);
    inside->setAutoFillBackground(false);
    ScrollBars::follow(*m_scroller, s.theme);
    m_host = new ModalHost(m_modals, s.theme, s.sound, s.defaults, s.translations, s.words, this);
    m_host->raise();
    m_ring = new FocusRing(s.theme, this);
    // The hide-and-seek mascot lies over everything, the open card included.
    if (s.game)
        new HideAndSeekLayer({.game = *s.game, .theme = s.theme, .defaults = s.defaults, .inventory = s.inventory,
                              .say = [texts = InterfaceText(s.defaults, s.translations, s.words)](
                                         const Phrase& phrase) { return texts.rendered(phrase); }},
                             this);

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
    m_modals.setModal(settingsCard(s, &m_modals));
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
