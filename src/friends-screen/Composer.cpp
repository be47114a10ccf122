#include "friends-screen/Composer.h"

#include "friends-screen/ComposerPreview.h"
#include "friends-screen/EntrancePicker.h"
#include "friends-screen/FriendPanelState.h"
#include "friends-screen/PlacePicker.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/StepArea.h"
#include "text/Fmt.h"
#include "ui/Coin.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/KitStyle.h"
#include "ui/MotionViews.h"
#include "ui/ScrollBars.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

using Mode = composer::Mode;
using Step = composer::Step;

int ceilWidth(const QFont& font, const QString& text)
{
    return int(std::ceil(TextFit::width(font, text)));
}

// The spring with which a change of mode or place, and all that follows from it, moves.
Motion composerSpring()
{
    return Motion::spring(0.25, 1);
}

// One segment of the mode picker, the kit style's segment kind: symbol and title, a raised card pill
// while chosen. It is on while the panel's mode is its own; a press asks for its mode and leaves
// the state to the panel.
class ModeSegment final : public QPushButton {
public:
    ModeSegment(const Theme& theme, const FriendPanelState& panel, Mode mode, QString title, QString symbol,
                PressSound::Player player, QWidget* parent)
        : QPushButton(parent), m_panel(panel), m_mode(mode), m_sound(Chime::flip, std::move(player))
    {
        KitStyle::dress(this, theme, KitStyle::Kind::segment);
        KitStyle::setSymbol(this, symbol);
        setText(title);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        kitButton(this, m_sound);
        follow();
    }
    // Shows whether its mode is the panel's.
    void follow() { setChecked(m_panel.mode() == m_mode); }
    QSize sizeHint() const override
    {
        const QFont semibold = Fonts::ui(12.5, QFont::DemiBold);
        return {12 + 13 + 5 + ceilWidth(semibold, text()) + 12, int(TextFit::lineHeight(semibold)) + 12};
    }

protected:
    void nextCheckState() override {}  // the panel's mode says which is on

private:
    const FriendPanelState& m_panel;
    Mode m_mode;
    PressSound m_sound;
};

// The send button, the kit style's send kind: symbol and label in white on the accent capsule and,
// for a hello, the price chip; faint while it cannot be pressed.
class SendButton final : public QPushButton {
public:
    SendButton(const Theme& theme, PressSound::Player player, QWidget* parent)
        : QPushButton(parent), m_sound(Chime::press, std::move(player)),
          m_symbol(new SymbolSwap(QString(), [this] { update(); }, this))
    {
        KitStyle::dress(this, theme, KitStyle::Kind::send);
        setCursor(Qt::PointingHandCursor);
        kitButton(this, m_sound);
    }
    void present(const QString& label, const QString& symbol, bool price)
    {
        setText(label);
        // The first symbol is shown as it is; a new one takes over with the composer's spring.
        m_symbol->setSymbol(symbol, m_symbol->symbol().isEmpty() ? Motion::instant() : onScreen(this, composerSpring()));
        m_price = price;
        KitStyle::setPriced(this, price);
    }
    SymbolSwap* symbol() const { return m_symbol; }
    // In a narrow column the label gives way first, cut with an ellipsis.
    QSize minimumSizeHint() const override { return KitStyle::sendSize(text(), m_price, true); }
    QSize sizeHint() const override { return KitStyle::sendSize(text(), m_price, false); }

private:
    PressSound m_sound;
    SymbolSwap* m_symbol;
    bool m_price = false;
};

// The wallet's points beside the send button: a coin and the number, which rolls to a new one,
// the old number leaving upwards as the new one comes up from below.
class PointsLabel final : public ThemedWidget {
public:
    PointsLabel(const Theme& theme, QWidget* parent)
        : ThemedWidget(theme, parent), m_roll(new MovingValue(1, [this] { update(); }, this))
    {
    }
    void setText(const QString& text)
    {
        if (text == m_text)
            return;
        const bool first = m_text.isEmpty();
        m_from = m_text;
        m_text = text;
        m_roll->moveTo(0, Motion::instant());
        m_roll->moveTo(1, first ? Motion::instant() : onScreen(this, composerSpring()));
        updateGeometry();
        update();
    }
    MovingValue* roll() const { return m_roll; }
    QSize sizeHint() const override
    {
        return {13 + 4 + std::max(ceilWidth(m_font, m_text), ceilWidth(m_font, m_from)) + 1, 20};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Coin::draw(painter, QRectF(0, (height() - 13) / 2.0, 13, 13), Coin::Metal::gold);
        painter.setClipRect(QRectF(17, 0, width() - 17, height()));
        const qreal t = m_roll->value();
        const QColor ink = role(&Palette::text);
        const qreal travel = height() * 0.6;
        if (t < 1 && !m_from.isEmpty()) {
            painter.setOpacity(1 - t);
            painter.setPen(ink);
            TextFit::draw(painter, QRectF(17, -travel * t, width() - 17, height()), m_from, m_font);
        }
        painter.setOpacity(t);
        painter.setPen(ink);
        TextFit::draw(painter, QRectF(17, travel * (1 - t), width() - 17, height()), m_text, m_font);
    }

private:
    QString m_text;
    QString m_from;
    QFont m_font = Fonts::ui(13, QFont::DemiBold, Fonts::Design::monospaced);
    MovingValue* m_roll;
};

// The thin upright line between the default step's tab and the others.
class StepDivider final : public ThemedWidget {
public:
    explicit StepDivider(const Theme& theme, QWidget* parent) : ThemedWidget(theme, parent) { setFixedSize(11, 16); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRectF(5, 0, 1, 16), role(&Palette::border));
    }
};

} // namespace

ComposerModel::Services composerServices(const ScreenServices& s)
{
    return {.friends = s.friends,
            .sending = s.sending,
            .visits = s.visits,
            .link = s.link,
            .social = s.social,
            .inventory = s.inventory,
            .texts = s.texts,
            .defaults = s.defaults,
            .clock = s.clock,
            .later = s.later,
            .sound = s.sound,
            .acts = s.acts,
            .modals = s.modals,
            .sendWord = s.sendWord,
            .settings = &s.settings};
}

// ---- ModePicker

ModePicker::ModePicker(const Theme& theme, InterfaceText texts, FriendPanelState& panel, PressSound::Player sound,
                       QWidget* parent)
    : ThemedWidget(theme, parent), m_panel(panel),
      m_hello(new ModeSegment(theme, panel, Mode::hello, texts.rendered(Phrase("Hello")),
                              QStringLiteral("hand.wave.fill"), sound, this)),
      m_gift(new ModeSegment(theme, panel, Mode::gift, texts.rendered(Phrase("Gift")), QStringLiteral("gift.fill"),
                             sound, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(2);
    row->addWidget(m_hello);
    row->addWidget(m_gift);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_hello, &QAbstractButton::clicked, this, [this] { m_panel.setMode(Mode::hello); });
    connect(m_gift, &QAbstractButton::clicked, this, [this] { m_panel.setMode(Mode::gift); });
    connect(&panel, &FriendPanelState::changed, this, [this] {
        update();
        static_cast<ModeSegment*>(m_hello)->follow();
        static_cast<ModeSegment*>(m_gift)->follow();
    });
}

QAbstractButton* ModePicker::segment(composer::Mode mode) const
{
    return mode == Mode::hello ? m_hello : m_gift;
}

void ModePicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::capsule(rect()), role(&Palette::track));
}

// ---- StepTab

StepTab::StepTab(const Theme& theme, QString title, std::optional<QString> icon, std::optional<QString> detail,
                 bool current, PressSound::Player sound, QWidget* parent)
    : QPushButton(parent), m_icon(icon.has_value()), m_press(Chime::flip, std::move(sound))
{
    KitStyle::dress(this, theme, KitStyle::Kind::stepTab);
    KitStyle::setSymbol(this, icon.value_or(QString()));
    setText(title);
    setCheckable(true);
    setChecked(current);
    setToolTip(ToolTip::plain(detail.value_or(QString())));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    kitButton(this, m_press);
}

QSize StepTab::sizeHint() const
{
    const QFont font = Fonts::ui(12.5, QFont::Medium);
    const int icon = m_icon ? 12 + 6 : 0;
    return {10 + icon + ceilWidth(font, text()) + 10, int(TextFit::lineHeight(font)) + 12};
}

// ---- Composer

Composer::Composer(const ScreenServices& services, ComposerModel& model, QWidget* parent)
    : ThemedWidget(services.theme, parent), s(services), m_model(model)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    m_previewColumn = new PreviewColumn(s, m_model, this);
    m_preview = m_previewColumn;
    m_preview->setFixedWidth(172);
    row->addWidget(m_preview, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    row->addLayout(column, 1);

    m_steps = new QWidget(this);
    m_stepRow = new QHBoxLayout(m_steps);
    m_stepRow->setContentsMargins(0, 0, 0, 0);
    m_stepRow->setSpacing(4);
    // The row takes the column's width, whatever its tabs would like: it chooses them to fit.
    m_stepRow->setSizeConstraint(QLayout::SetNoConstraint);
    m_steps->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    column->addWidget(m_steps);

    auto* problem = new ProblemLine(s.theme, QString(), this, 2);
    m_problem = problem;
    column->addWidget(m_problem);

    // The open step's view goes here.
    m_stepArea = new QWidget(this);
    m_stepArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* area = new QVBoxLayout(m_stepArea);
    area->setContentsMargins(0, 0, 0, 0);
    auto* fade = new QGraphicsOpacityEffect(m_stepArea);
    fade->setEnabled(false);
    m_stepArea->setGraphicsEffect(fade);
    m_stepFade = new MovingValue(1, [fade, this] {
        fade->setOpacity(m_stepFade->value());
        fade->setEnabled(m_stepFade->value() < 1);
    }, this);
    column->addWidget(m_stepArea, 1);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->setSpacing(10);
    footer->addStretch(1);
    auto* points = new PointsLabel(s.theme, this);
    points->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // the number is never cut
    m_points = points;
    footer->addWidget(m_points);
    auto* send = new SendButton(s.theme, s.sound, this);
    send->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // its label may give way
    m_send = send;
    footer->addWidget(m_send);
    column->addLayout(footer);
    connect(m_send, &QAbstractButton::clicked, &m_model, &ComposerModel::send);
    connect(&m_model, &ComposerModel::changed, this, &Composer::rebuild);
    rebuild();
}

QList<StepTab*> Composer::stepTabs() const
{
    QList<StepTab*> tabs;
    for (int i = 0; i < m_stepRow->count(); ++i)
        if (auto* tab = dynamic_cast<StepTab*>(m_stepRow->itemAt(i)->widget()))
            tabs.append(tab);
    return tabs;
}

// The row of step tabs: with symbols when that row fits the column, else titles only.
void Composer::fillSteps()
{
    while (QLayoutItem* item = m_stepRow->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const Mode mode = m_model.mode();
    QList<Step> steps{ComposerModel::defaultStep(mode)};
    steps.append(ComposerModel::kept(mode));
    auto make = [&](bool icons) {
        QList<StepTab*> tabs;
        for (const Step step : steps) {
            auto* tab = new StepTab(s.theme, m_model.stepTitle(step),
                                    icons ? std::optional(ComposerModel::stepSymbol(step, mode)) : std::nullopt,
                                    m_model.stepDetail(step), step == m_model.current(), s.sound, m_steps);
            connect(tab, &QAbstractButton::clicked, &m_model, [model = &m_model, step] { model->go(step); });
            tabs.append(tab);
        }
        return tabs;
    };
    QList<StepTab*> tabs = make(true);
    int ideal = 11 + 4 * int(tabs.size());
    for (const StepTab* tab : tabs)
        ideal += tab->sizeHint().width();
    const int room = m_steps->width() > 0 ? m_steps->width() : width() - 196;
    m_icons = room <= 0 || ideal <= room;
    if (!m_icons) {
        qDeleteAll(tabs);
        tabs = make(false);
    }
    for (int i = 0; i < tabs.size(); ++i) {
        m_stepRow->addWidget(tabs[i]);
        if (i == 0)
            m_stepRow->addWidget(new StepDivider(s.theme, m_steps));
    }
    m_stepRow->addStretch(1);
}

SymbolSwap* Composer::sendSymbol() const
{
    return static_cast<SendButton*>(m_send)->symbol();
}

MovingValue* Composer::pointsRoll() const
{
    return static_cast<PointsLabel*>(m_points)->roll();
}

QWidget* Composer::makeStepView(Step step, [[maybe_unused]] Mode mode)
{
    switch (step) {
    case Step::way: return new EntrancePicker(s, m_model);
    case Step::place: return new PlacePicker(s, m_model);
    // The lists are built anew from the composer's state and the collection, and scroll by
    // themselves.
    case Step::pick:
    case Step::note: return new StepArea(s, m_model);
    }
    return new QWidget;
}

// Puts the open step's view in its place when the step or the mode has changed: the place filling
// the room, the lists in their own scroll view, the ways in in one that scrolls only what does not
// fit.
void Composer::showStep()
{
    const std::pair shown{m_model.current(), m_model.mode()};
    if (m_shownStep == shown)
        return;
    if (m_shownStep && m_shownStep->second != shown.second) {
        // Another mode: its step comes in with the mode's spring.
        m_stepFade->moveTo(0, Motion::instant());
        m_stepFade->moveTo(1, onScreen(this, composerSpring()));
    }
    m_shownStep = shown;
    QLayout* area = m_stepArea->layout();
    while (QLayoutItem* item = area->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    QWidget* view = makeStepView(shown.first, shown.second);
    m_stepView = view;
    if (shown.first != Step::way) {
        view->setParent(m_stepArea);
        area->addWidget(view);
        return;
    }
    auto* scroll = new QScrollArea(m_stepArea);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    ScrollBars::follow(*scroll, s.theme);
    auto* inside = new QWidget;
    auto* padded = new QVBoxLayout(inside);
    padded->setContentsMargins(0, 0, 8, 0);
    padded->addWidget(view);
    padded->addStretch(1);
    scroll->setWidget(inside);
    inside->setAutoFillBackground(false);  // the scroll view fills it; it lies on the card
    area->addWidget(scroll);
}

void Composer::rebuild()
{
    fillSteps();
    showStep();
    auto* problem = static_cast<ProblemLine*>(m_problem);
    problem->setText(m_model.problem().value_or(QString()));
    problem->setVisible(m_model.problem().has_value());
    const bool hello = m_model.mode() == Mode::hello;
    auto* points = static_cast<PointsLabel*>(m_points);
    points->setVisible(hello);
    points->setText(Fmt(s.defaults, s.texts.translations(), s.texts.words()).integer(m_model.points()));
    points->setToolTip(ToolTip::plain(s.texts.rendered(Phrase("your points"))));
    auto* send = static_cast<SendButton*>(m_send);
    send->present(m_model.sendLabel(), m_model.sendSymbol(), m_model.showsPrice());
    send->setEnabled(m_model.canSend());
    send->setToolTip(ToolTip::plain(m_model.sendHelp()));
}

void Composer::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    fillSteps();
}
