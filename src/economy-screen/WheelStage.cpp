#include "economy-screen/WheelStage.h"

#include "economy-screen/PrizeReveal.h"
#include "economy-screen/WheelViews.h"
#include "economy/Inventory.h"
#include "games/HideAndSeek.h"
#include "games/TossGame.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/NoServerLine.h"
#include "ui/Transition.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QShortcut>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

#include <utility>


WheelStage::WheelStage(const CardServices& services, QWidget* parent)
    : QWidget(parent), s(services),
      m_model({services.inventory, services.random, services.later, services.effects, &services.defaults,
               services.settingsFile, services.friends},
              this),
      m_dartsGame({.inventory = services.inventory,
                   .duels = nullptr,
                   .clock = services.clock,
                   .random = services.random,
                   .later = services.later,
                   .effects = {.warm = services.effects.warm, .play = services.effects.play},
                   .say = [texts = services.texts](const Phrase& phrase) { return texts.rendered(phrase); }},
                  std::nullopt, {})
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    m_switch = new GameSwitch(s, m_model, this);
    m_badge = new PointsBadge(s, true, this);
    m_shortBadge = new PointsBadge(s, false, this);
    header->addWidget(m_switch);
    header->addStretch(1);
    header->addWidget(m_badge);
    header->addWidget(m_shortBadge);
    m_shortBadge->hide();
    column->addLayout(header);

    m_play = new QWidget(this);
    m_play->setFixedHeight(playHeight);
    m_sides = new QStackedLayout(m_play);
    // The wheel's pointer reaches above the play area, into the gap under the header, so the wheel
    // is the stage's own child, placed over the play area (placeOverlays).
    m_wheel = new WheelPlay(s, m_model, this);
    m_wheel->setFixedSize(m_wheel->sizeHint());
    m_darts = new QWidget(m_play);
    auto* dartsBox = new QHBoxLayout(m_darts);
    dartsBox->setContentsMargins(0, 0, 0, 0);
    dartsBox->addWidget(new TossGame(s.theme, s.texts, s.sound, m_dartsGame, m_darts), 0, Qt::AlignCenter);
    m_sides->addWidget(new QWidget(m_play));
    m_sides->addWidget(m_darts);
    column->addWidget(m_play);

    m_spin = new SpinButton(s, m_model, this);
    m_spin->setFixedSize(m_spin->sizeHint());
    connect(m_spin, &QAbstractButton::clicked, &m_model, &WheelStageModel::spin);
    m_hint = new DartsHintView(s, this);
    m_hint->setFixedSize(300, 50);
    column->addWidget(m_spin, 0, Qt::AlignHCenter);
    // Without a server there is no spin: the line that says where to set one takes the button's
    // room, which holds it whole in every language.
    m_noServer = new NoServerLine(s.theme, QString(), Fonts::ui(13, QFont::Medium), this);
    m_noServer->setFixedWidth(m_spin->width() - 8);
    m_noServer->setMinimumHeight(m_spin->height());
    column->addWidget(m_noServer, 0, Qt::AlignHCenter);
    column->addWidget(m_hint, 0, Qt::AlignHCenter);

    m_meter = new EpicMeterView(s, this);
    m_meter->setMinimumHeight(52);
    m_dartsNote = new QLabel(s.texts.rendered(Phrase("Judge the distance and the wind. A good hand wins; a guess doesn't.")), this);
    m_dartsNote->setTextFormat(Qt::PlainText);
    m_dartsNote->setFont(Fonts::ui(11.5));
    m_dartsNote->setAlignment(Qt::AlignCenter);
    m_dartsNote->setWordWrap(true);
    column->addWidget(m_meter);
    column->addWidget(m_dartsNote);
    column->addStretch(1);

    // The hide-and-seek game's hiding place lies over the whole stage: "wheel" or "darts".
    m_nook = new QWidget(this);
    m_nook->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    space->setContext(Qt::WidgetWithChildrenShortcut);
    connect(space, &QShortcut::activated, this, [this, space] {
        // A control of the card the keyboard is on takes Space itself, as it would without the
        // stage's shortcut: the switch switches, a slot opens; only Spin's own Space spins.
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != m_spin && window()->isAncestorOf(focus) && (focus->focusPolicy() & Qt::TabFocus)
            && spaceSpins(focus)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            space->setEnabled(false);  // else the key comes back here on its way
            QCoreApplication::sendEvent(focus, &press);
            QCoreApplication::sendEvent(focus, &release);
            space->setEnabled(true);
            return;
        }
        if (spaceSpins(focus) && m_model.ready())
            m_model.spin();
    });

    connect(&m_model, &WheelStageModel::changed, this, &WheelStage::refresh);
    connect(&s.inventory, &Inventory::changed, this, &WheelStage::refresh);
    connect(&s.inventory, &Inventory::ownedChanged, this, &WheelStage::refresh);
    connect(&s.theme, &Theme::changed, this, &WheelStage::refresh);
    if (s.game) {
        connect(s.game, &HideAndSeek::changed, this, &WheelStage::followGame);
        followGame();
    }
    refresh();
}

WheelStage::~WheelStage()
{
    m_model.leaving();
    delete m_spill;  // it lives on the window, which outlives the stage
}

void WheelStage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_spill) {
        placeOverlays();
        m_spill->setVisible(!m_spill->over());
    }
}

void WheelStage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A stage put away takes the part of its burst that lies on the window with it.
    if (m_spill)
        m_spill->hide();
}

PointsBadge* WheelStage::badge() const
{
    return m_badge->isHidden() ? m_shortBadge : m_badge;
}

bool WheelStage::spaceSpins(const QWidget* focus)
{
    return !qobject_cast<const QLineEdit*>(focus) && !qobject_cast<const QTextEdit*>(focus)
           && !qobject_cast<const QPlainTextEdit*>(focus) && !qobject_cast<const QAbstractSpinBox*>(focus);
}

void WheelStage::followGame()
{
    const auto spot = s.game->revealing();
    m_model.follow(spot ? spot->nook : std::nullopt);
}

void WheelStage::refresh()
{
    const bool wheel = m_model.kind() == WheelStageModel::Kind::items;
    m_sides->setCurrentIndex(wheel ? 0 : 1);
    m_wheel->setVisible(wheel);
    const bool offered = m_model.offersSpin();
    const std::optional<Phrase> trouble = m_model.serverTrouble();
    m_spin->setVisible(wheel && offered && !trouble);
    m_noServer->setVisible(wheel && (!offered || trouble));
    if (!offered)
        m_noServer->setText(s.texts.rendered(m_model.notice(s.texts.direction())));
    else if (trouble)
        m_noServer->setText(s.texts.rendered(*trouble));
    m_meter->setVisible(wheel);
    m_hint->setVisible(!wheel);
    m_dartsNote->setVisible(!wheel);
    m_nook->setObjectName(wheel ? QStringLiteral("wheel") : QStringLiteral("darts"));
    if (s.game) {
        s.game->frames().tag(HidingNook::wheel, wheel ? m_nook : nullptr);
        s.game->frames().tag(HidingNook::darts, wheel ? nullptr : m_nook);
    }
    QPalette palette = m_dartsNote->palette();
    palette.setColor(QPalette::WindowText, s.theme.color(s.theme.palette().tertiary));
    m_dartsNote->setPalette(palette);
    m_spin->refresh();

    // The burst and the reveal card leave in their own time, no longer the stage's.
    const std::optional<Rarity> rarity = m_model.burst();
    if (m_burst && (!rarity || m_burst->rarity() != *rarity)) {
        std::exchange(m_burst, nullptr)->leave(m_burstMotion);
        if (m_spill)
            std::exchange(m_spill, nullptr)->leave(m_burstMotion);
    }
    const bool revealing = m_model.prize() && !m_model.spinning();
    if (m_reveal && (!revealing || m_reveal->prize() != *m_model.prize()))
        Transition::leave(std::exchange(m_reveal, nullptr), WheelStageModel::revealScale, WheelStageModel::prizeMotion(),
                          true, Transition::Look::still);
    if (rarity && !m_burst) {
        m_burstMotion = m_model.burstMotion();
        m_burst = new PrizeBurst(s.theme, s.clock, *rarity, this, s.changes);
        // The reveal card standing over the burst hides it there: the burst's frames leave the card
        // and all it holds alone.
        m_burst->setCovered([this] {
            if (!m_reveal || !m_burst || !m_reveal->isVisible() || Transition::of(m_reveal))
                return QRegion();
            return m_reveal->opaqueArea().translated(m_reveal->geometry().topLeft() - m_burst->geometry().topLeft());
        });
        // What spreads beyond the stage is drawn by a twin on the window, over the sheet around the
        // stage; it follows the stage wherever the sheet and the window move it.
        if (QWidget* top = window(); top != this) {
            m_spill = new PrizeBurst(s.theme, s.clock, *rarity, top, s.changes);
            for (QWidget* up = parentWidget(); up; up = up->parentWidget())
                up->installEventFilter(this);
        }
    }
    if (revealing && !m_reveal)
        m_reveal = new PrizeReveal(s, *m_model.prize(), [this] { m_model.closePrize(); }, this);
    placeOverlays();
    if (m_burst && m_burst->isHidden())
        m_burst->enter(m_burstMotion);
    if (m_spill && m_spill->isHidden() && isVisibleTo(window()))
        m_spill->enter(m_burstMotion);
    if (m_reveal && m_reveal->isHidden() && !Transition::of(m_reveal))
        Transition::enter(m_reveal, WheelStageModel::revealScale, WheelStageModel::prizeMotion(), Transition::Look::still);
}

QSize WheelStage::minimumSizeHint() const
{
    // Not the long badge's: given less room, the header trades it for the short one.
    const int header = m_switch->sizeHint().width() + 14 + m_shortBadge->sizeHint().width() + 4;
    return {std::max(leastWidth, header), QWidget::minimumSizeHint().height()};
}

void WheelStage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The word "points" goes first when the header runs short of room.
    const int room = width() - m_switch->sizeHint().width() - 14 - 4;
    const bool says = m_badge->sizeHint().width() <= room;
    m_badge->setVisible(says);
    m_shortBadge->setVisible(!says);
    placeOverlays();
}

void WheelStage::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    placeOverlays();
}

bool WheelStage::eventFilter(QObject* watched, QEvent* event)
{
    // An ancestor moved or changed size: the burst's part on the window follows the stage.
    if (m_spill && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeOverlays();
    return QWidget::eventFilter(watched, event);
}

QRect WheelStage::burstFrame() const
{
    const QPoint centre = m_play->geometry().topLeft() + QPoint(m_play->width() / 2, playHeight / 2);
    return {centre - QPoint(burstSize.width() / 2, burstSize.height() / 2), burstSize};
}

void WheelStage::placeOverlays()
{
    // Laid out anew, or moved on its window, with its model or its words changed: the burst's kept
    // picture of the stage is no longer what lies beneath it.
    if (s.changes)
        s.changes->changed(*this);
    m_nook->setGeometry(rect());
    const QRect play = m_play->geometry();
    m_wheel->move(play.left() + (play.width() - m_wheel->width()) / 2, play.top() - (m_wheel->height() - playHeight));
    const QRect frame = burstFrame();
    const QPoint centre = frame.topLeft() + QPoint(burstSize.width() / 2, burstSize.height() / 2);
    if (m_burst) {
        m_burst->setGeometry(frame);
        m_burst->raise();
    }
    if (m_spill && m_spill->parentWidget() == window()) {
        const QRect outside(mapTo(window(), frame.topLeft()), frame.size());
        m_spill->setGeometry(outside);
        m_spill->setMask(QRegion(m_spill->rect())
                         - QRegion(QRect(mapTo(window(), QPoint()) - outside.topLeft(), size())));
        m_spill->raise();
    }
    if (m_reveal) {
        const QSize size = m_reveal->sizeHint().boundedTo(QSize(width() + 60, 520)).expandedTo(QSize(0, 0));
        m_reveal->setGeometry(QRect(centre - QPoint(size.width() / 2, size.height() / 2), size));
        m_reveal->raise();
    }
    // The burst lies over the play area only: the header, the button and the footer stay over it.
    for (QWidget* above : {static_cast<QWidget*>(m_switch), static_cast<QWidget*>(m_badge),
                           static_cast<QWidget*>(m_shortBadge), static_cast<QWidget*>(m_spin),
                           static_cast<QWidget*>(m_hint), static_cast<QWidget*>(m_meter), static_cast<QWidget*>(m_dartsNote)})
        above->raise();
}
