#include "dashboard/HeaderView.h"

#include "dashboard/DashboardHeader.h"
#include "dashboard/HintBubble.h"
#include "dashboard/SettingsCard.h"
#include "dashboard/ShushMenu.h"
#include "dashboard/SpeechBubble.h"
#include "dashboard/StatusLine.h"
#include "dashboard/TirednessMeter.h"
#include "dashboard/UpdateCallout.h"
#include "dashboard/VantelButton.h"
#include "friends/FriendsState.h"
#include "friends/HelloRecord.h"
#include "games/HideAndSeek.h"
#include "mascot/MascotView.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/ModalPresenter.h"
#include "ui/RightClickMenu.h"
#include "ui/Settings.h"
#include "ui/ToolTip.h"

#include <QEnterEvent>
#include <QVariantAnimation>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The capsule that tells until when the mascot is silent; a click lets it talk again. A stock
// button drawn by the kit's style as its quiet pill.
class SilenceCapsule final : public QPushButton {
public:
    SilenceCapsule(const Theme& theme, PressSound::Player sound, QWidget* parent)
        : QPushButton(parent), m_sound(Chime::tap, std::move(sound))
    {
        KitStyle::dress(this, theme, KitStyle::Kind::quietPill);
        KitStyle::setSymbol(this, QStringLiteral("speaker.slash.fill"));
        setFont(Fonts::ui(11.5, QFont::Medium));
        setCursor(Qt::PointingHandCursor);
        kitButton(this, m_sound);
    }
    QSize sizeHint() const override { return KitStyle::quietPillSize(font(), text()); }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    PressSound m_sound;
};

// The mascot's place: the live figure under its lamp draws here, and the whole area takes the
// pointer and the clicks (the figure itself lets them through).
class MascotArea final : public QWidget {
public:
    explicit MascotArea(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(HeaderView::areaSize);
        setAttribute(Qt::WA_Hover);
        setObjectName(QStringLiteral("home"));
    }
};

QString runColor(const QColor& color)
{
    return color.name(QColor::HexRgb);
}

} // namespace

HeaderView::HeaderView(const DashboardServices& services, ModalPresenter* modals, QWidget* parent)
    : QWidget(parent), s(services), m_texts(services.defaults, services.translations, services.words),
      m_modals(modals)
{
    if (s.makeHeader)
        m_header = s.makeHeader(this);
    if (m_header)
        m_header->setModals(modals);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, topSpace, 0, 14);
    auto* row = new QHBoxLayout;
    m_row = row;
    followDirection();
    row->setSpacing(14);
    outer->addLayout(row);

    // The area overhangs the row by 14 above and below and sits 7 higher: it is placed by hand
    // over a slot of its width, and drawn over its neighbours so its bubbles cover them.
    m_areaSlot = new QWidget(this);
    m_areaSlot->setFixedSize(areaSize.width(), areaSize.height() - 28);
    row->addWidget(m_areaSlot, 0, Qt::AlignVCenter);
    m_area = new MascotArea(this);
    m_area->installEventFilter(this);
    if (s.makeMascot) {
        m_mascot = s.makeMascot(m_area);
        m_mascot->move(0, 0);
        // The dashboard's own colour lies under the header: standing on it, the figure's frames
        // repaint nothing of the window beneath.
        m_mascot->setGround([&theme = s.theme] { return theme.color(theme.palette().background); });
    }

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* first = new QHBoxLayout;
    first->setSpacing(14);
    m_heading = new QLabel(this);
    m_heading->setTextFormat(Qt::RichText);  // three runs; the name in it is escaped
    m_heading->setFont(Fonts::ui(26, QFont::DemiBold));
    first->addWidget(m_heading, 0, Qt::AlignVCenter);
    m_meter = new TirednessMeter(s.theme, s.tiredness, s.defaults.get(platform::keys::breakMinutes), m_texts, this);
    // On the dashboard's own colour too: its moves repaint the meter alone, under a card as well.
    m_meter->setGround([&theme = s.theme] { return theme.color(theme.palette().background); });
    first->addWidget(m_meter, 0, Qt::AlignVCenter);
    first->addStretch(1);
    column->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(10);
    m_status = new StatusLine(s.theme, Fonts::ui(13), this);
    second->addWidget(m_status, 0, Qt::AlignVCenter);
    m_statusWas = new StatusLine(s.theme, Fonts::ui(13), this);
    m_statusWas->hide();
    m_statusFade = new QVariantAnimation(this);
    m_statusFade->setStartValue(0.0);
    m_statusFade->setEndValue(1.0);
    m_statusFade->setDuration(300);
    m_statusFade->setEasingCurve(Eased::inOut());
    connect(m_statusFade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_status->setOpacity(value.toReal());
        m_statusWas->setOpacity(1 - value.toReal());
    });
    connect(m_statusFade, &QAbstractAnimation::finished, this, [this] {
        m_statusWas->hide();
        m_status->setOpacity(1);
    });
    m_capsule = new SilenceCapsule(s.theme, s.sound, this);
    connect(m_capsule, &QAbstractButton::clicked, this, [this] {
        s.header.endMute();
        if (s.sound)
            s.sound(Chime::switchOn);
    });
    second->addWidget(m_capsule, 0, Qt::AlignVCenter);
    second->addStretch(1);
    column->addLayout(second);
    row->addLayout(column, 1);

    m_copy = new PillButton(s.theme, PillButton::Symbol{QStringLiteral("square.and.arrow.up")}, Chime::tap, s.sound, this);
    m_copy->setToolTip(ToolTip::plain(m_texts("copy a picture of today to the clipboard")));
    connect(m_copy, &QAbstractButton::clicked, this, [this] {
        if (s.copyCard && s.copyCard(state()) && m_modals)
            m_modals->show(m_texts("Today's card copied — paste it anywhere"));
    });
    row->addWidget(m_copy, 0, Qt::AlignVCenter);

    m_silence = new PillButton(s.theme, PillButton::Symbol{QStringLiteral("speaker.wave.2")}, Chime::tap, s.sound, this);
    const QString name = HeaderLooks::mascotName(s.settings.mascot());
    m_menu = new ShushMenu(s.silenceMenu(name, this), m_texts, this, &s.theme);
    connect(m_silence, &QAbstractButton::clicked, this,
            [this] { m_menu->popup(m_silence->mapToGlobal(QPoint(0, m_silence->height() + 4))); });
    row->addWidget(m_silence, 0, Qt::AlignVCenter);

    if (s.inventory) {
        auto* points = new VantelButton({s.theme, m_texts, *s.inventory, s.store, s.sound}, this);
        points->setObjectName(QStringLiteral("points"));
        connect(points, &QAbstractButton::clicked, this, [this] {
            if (m_modals && s.yourMascot)
                m_modals->setModal(VantelButton::card(m_texts.rendered(s.yourMascot->title), s.yourMascot->make));
        });
        row->addWidget(points, 0, Qt::AlignVCenter);
    }

    m_settings = new PillButton(s.theme, PillButton::Symbol{QStringLiteral("gearshape")}, Chime::tap, s.sound, this);
    m_settings->setObjectName(QStringLiteral("gear"));
    m_settings->setToolTip(ToolTip::plain(m_texts("settings (Ctrl+,)")));
    connect(m_settings, &QAbstractButton::clicked, this, &HeaderView::settingsClicked);
    row->addWidget(m_settings, 0, Qt::AlignVCenter);
    // The badge lies over the gear, whose clicks pass through it; the update callout hangs above it.
    if (s.settingsCard.badge)
        s.settingsCard.badge(m_settings);
    if (s.game) {
        s.game->frames().tag(HidingPlace::home, m_area);
        s.game->frames().tag(HidingPlace::gear, m_settings);
    }
    new UpdateCallout(s.theme, s.updates, m_texts, s.sound, m_settings, this);

    // The game's item: a round starts only while the mascot is home and nothing runs; once today's
    // round is used up the item says so, greyed, until local midnight.
    m_rightClick = new RightClickMenu(
        *m_area,
        [this] {
            const bool played = s.game && s.game->playedToday();
            const auto item = HeaderLooks::gameItem(played, s.friends && s.friends->trip(), round().phase);
            return QList<RightClickMenu::Item>{
                {m_texts.rendered(item.title), QStringLiteral("eye.slash"), item.enabled && s.game, [this] {
                     if (!s.game)
                         return;
                     if (const QString line = s.game->startLine(); !line.isEmpty() && m_header)
                         m_header->say(line);
                     s.game->start();
                 }}};
        },
        s.defaults, &s.theme);

    if (m_header) {
        connect(m_header, &DashboardHeader::speechChanged, this, &HeaderView::showBubble);
        connect(m_header, &DashboardHeader::hintChanged, this, &HeaderView::showBubble);
    }
    auto again = [this] { refresh(); };
    s.header.changes(this, again);
    connect(&s.defaults, &platform::Defaults::changed, this, again);
    if (s.game)
        connect(s.game, &HideAndSeek::changed, this, again);
    if (s.friends) {
        connect(s.friends, &FriendsState::tripChanged, this, again);
        connect(s.friends, &FriendsState::waitingChanged, this, again);
    }
    refresh();
    if (m_header)
        m_header->watch();
}

HeaderView::~HeaderView()
{
    // The mind and the widgets go before the texts and services they were built on.
    delete m_header;
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

QMenu* HeaderView::silenceMenu() const
{
    return m_menu;
}

QAbstractButton* HeaderView::capsule() const
{
    return m_capsule;
}

QString HeaderView::statusText() const
{
    return m_status->text();
}

bool HeaderView::statusFading() const
{
    return m_statusWas->isVisible();
}

QString HeaderView::headingText() const
{
    return m_heading->text();
}

MascotState HeaderView::state() const
{
    return s.header.state(s.clock.now());
}

HeaderLooks::Round HeaderView::round() const
{
    HeaderLooks::Round round;
    if (!s.game)
        return round;
    const HideAndSeek::Round& now = s.game->round();
    round.phase = HeaderLooks::Round::Phase(int(now.phase));
    round.count = now.count;
    round.left = now.left;
    if (now.spot) {
        QStringList pieces;
        for (const Phrase& piece : now.spot->name())
            pieces << m_texts.rendered(piece);
        round.spotName = pieces.join(QStringLiteral(" · "));
    }
    using Kind = HideAndSeek::Pay::Kind;
    switch (now.pay.kind) {
    case Kind::paid: round.pay = HeaderLooks::Round::Pay::paid; break;
    case Kind::already: round.pay = HeaderLooks::Round::Pay::already; break;
    case Kind::waiting: round.pay = HeaderLooks::Round::Pay::waiting; break;
    case Kind::none: round.pay = HeaderLooks::Round::Pay::none; break;
    }
    round.paid = int(now.pay.points);
    return round;
}

bool HeaderView::away() const
{
    return HeaderLooks::away(s.friends && s.friends->trip(), round().phase);
}

void HeaderView::setAppearsActive(bool active)
{
    if (m_header)
        m_header->setAppearsActive(active);
}

void HeaderView::refresh()
{
    const QDateTime now = s.clock.now();
    const MascotState state = this->state();
    const QString name = HeaderLooks::mascotName(s.settings.mascot());
    const Language language = m_texts.language();

    // The heading: the product, a dot, the user's name.
    const Palette& palette = s.theme.palette();
    const QString user = HeaderLooks::headingName(s.defaults.get(platform::keys::userName), s.settings.defaultUserName());
    m_heading->setText(QStringLiteral("<span style=\"color:%1\">%2</span><span style=\"color:%3\"> · </span>"
                                      "<span style=\"color:%4; font-weight:500\">%5</span>")
                           .arg(runColor(s.theme.color(palette.text)), m_texts.lower(QStringLiteral("Vantel")),
                                runColor(s.theme.color(palette.tertiary)), runColor(s.theme.color(palette.secondary)),
                                m_texts.lower(user).toHtmlEscaped()));

    // The status line: the trip's line, the strip, or the mascot's own sentence; else the privacy line.
    const auto strip = HeaderLooks::strip(round());
    m_strip = strip ? std::optional(m_texts.rendered(*strip)) : std::nullopt;
    std::optional<QString> trip;
    if (s.friends && s.friends->trip())
        trip = s.friends->trip()->line;
    const auto own = state.line(name, s.defaults, s.translations, s.words);
    const auto status = HeaderLooks::status(trip, m_strip, own);
    QString shown = status ? *status : m_texts.rendered(HeaderLooks::privacyLine());
    if (status && language == Language::turkish)
        shown = namesDotted(shown);
    const bool weary = state.mood == MascotState::Mood::tired || state.mood == MascotState::Mood::exhausted;
    // The game's countdown changes every second: it does not fade.
    showStatus(m_texts.lower(shown), status && weary ? ThemeColor(&Palette::accent) : ThemeColor(&Palette::secondary),
               !m_strip);

    // The silence capsule and the silence button.
    const auto mutedUntil = s.header.mutedUntil();
    const bool silenced = HeaderLooks::silenced(mutedUntil, now);
    if (silenced) {
        QStringList parts;
        for (const Phrase& part : HeaderLooks::capsule(HeaderLooks::shortTime(*mutedUntil, language),
                                                               s.friends ? int(s.friends->waiting().size()) : 0))
            parts << m_texts(part);
        m_capsule->setText(parts.join(QStringLiteral(" · ")));
        m_capsule->setToolTip(ToolTip::plain(m_texts(Phrase::of("let ", name, " talk again"))));
        m_capsule->updateGeometry();
    }
    m_capsule->setVisible(silenced);
    const auto look = HeaderLooks::silenceButton(silenced, s.defaults.get(platform::keys::notificationsOff),
                                                 s.defaults.get(platform::keys::typingSounds), name);
    m_silence->setSymbol(look.symbol, look.accentIcon ? ThemeColor(&Palette::accent) : ThemeColor(&Palette::text),
                         look.dot);
    m_silence->setToolTip(ToolTip::plain(m_texts(look.help)));
    if (m_mascot) {
        m_mascot->setAway(away());
        m_mascot->setEyesShut(HeaderLooks::eyesShut(s.friends && s.friends->trip(), round().phase));
    }
    if (m_header)
        m_header->look();
}

void HeaderView::showBubble()
{
    // A line comes on a spring of 0.35 s and goes easing out over 0.25 s; the hint comes on one of
    // 0.3 s and goes over 0.15 s, or at once when the mascot is clicked.
    const bool animate = m_animated && isVisible() && !m_instant;
    if (HeaderBubble* old = std::exchange(m_bubble, nullptr)) {
        if (animate)
            connect(old->goOut(dynamic_cast<SpeechBubble*>(old) ? 250 : 150), &QAbstractAnimation::finished, old,
                    &QObject::deleteLater);
        else
            delete old;
    }
    if (!m_header)
        return;
    const bool turkish = Language::mascot(s.defaults) == Language::turkish;
    qreal response = 0.35;
    if (const auto& speech = m_header->speech()) {
        // Its tail points back at the mascot: on its right in a right-to-left language.
        m_bubble = new SpeechBubble(s.theme, speech->text, isRightToLeft(), turkish, this);
        m_bubbleOffset = QPoint(70, -32) - QPoint(int(SpeechBubble::margin), int(SpeechBubble::margin));
    } else if (m_header->showsHint()) {
        const auto hint = HeaderLooks::hint(state());
        m_bubble = new HintBubble(s.theme, m_texts(hint.text), hint.symbol, this);
        m_bubbleOffset = QPoint(62, -34) - QPoint(int(HintBubble::margin), int(HintBubble::margin));
        response = 0.3;
    }
    if (!m_bubble)
        return;
    m_bubble->resize(m_bubble->sizeHint());
    placeBubble();
    if (animate) {
        m_bubble->setPresence(0);
        m_bubble->comeIn(response, 0.65);
    }
    m_bubble->show();
}

void HeaderView::showStatus(const QString& text, const ThemeColor& color, bool fades)
{
    if (text != m_status->text() && fades && m_animated && isVisible() && !m_status->text().isEmpty()) {
        m_statusWas->setText(m_status->text());
        m_statusWas->setTextColor(m_statusColor);
        m_statusWas->setGeometry(m_status->geometry());
        m_statusWas->show();
        m_statusFade->stop();
        m_statusFade->start();
    } else if (!fades) {
        m_statusFade->stop();
        m_statusWas->hide();
        m_status->setOpacity(1);
    }
    m_status->setText(text);
    m_status->setTextColor(color);
    m_statusColor = color;
}

void HeaderView::setAnimated(bool animated)
{
    m_animated = animated;
    m_meter->setAnimated(animated);
    if (!animated && m_statusFade->state() == QAbstractAnimation::Running)
        m_statusFade->setCurrentTime(m_statusFade->duration());  // lands on the new line
}

void HeaderView::placeBubble()
{
    if (!m_bubble)
        return;
    // Beside the mascot on the side the text reads towards: mirrored in a right-to-left language.
    QPoint at = m_area->pos() + m_bubbleOffset;
    if (isRightToLeft())
        at.setX(m_area->x() + m_area->width() - m_bubbleOffset.x() - m_bubble->width());
    m_bubble->move(at);
    m_bubble->raise();
}

void HeaderView::placeArea()
{
    const QPoint slot = m_areaSlot->geometry().topLeft();
    m_area->move(slot.x(), slot.y() - 14 - 7);
    m_area->raise();
    placeBubble();
}

void HeaderView::followDirection()
{
    // A layout keeps its margins where they were set: the mascot's 30 go to the side it stands on.
    m_row->setContentsMargins(isRightToLeft() ? 0 : 30, 0, isRightToLeft() ? 30 : 0, 0);
}

void HeaderView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && m_row) {
        followDirection();
        placeArea();
    }
}

void HeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeArea();
}

bool HeaderView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area && m_header) {
        switch (event->type()) {
        case QEvent::Enter:
            m_header->pointerOver(true);
            break;
        case QEvent::Leave:
            m_header->pointerOver(false);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
                && m_area->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                m_instant = true;  // a click takes the hint away without a fade
                m_header->mascotClicked(state(), away());
                m_instant = false;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HeaderView::settingsClicked()
{
    if (!m_modals)
        return;
    m_modals->setModal(settingsCard(s, m_modals));
}
