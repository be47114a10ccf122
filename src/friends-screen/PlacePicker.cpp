#include "friends-screen/PlacePicker.h"

#include "friends-screen/ComposerModel.h"
#include "friends-screen/ScreenParts.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/MotionViews.h"
#include "ui/ToolTip.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The spring of every change of place.
Motion placeSpring()
{
    return Motion::spring(0.25, 1);
}

} // namespace

// ---- PlaceMark

PlaceMark::PlaceMark(const Theme& theme, Visitor::Place place, PressSound::Player sound, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_place(place), m_sound(Chime::tap, std::move(sound)),
      m_press(new PressMotion(this)), m_chosen(new MovingValue(0, [this] { update(); }, this))
{
    setCursor(Qt::PointingHandCursor);
    kitButton(this, m_sound);  // named after its help, the place's title
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

void PlaceMark::setDiameter(double d)
{
    m_d = d;
    update();
}

double PlaceMark::side() const
{
    return m_d * (1 + 0.4 * m_chosen->value());
}

bool PlaceMark::hitButton(const QPoint& pos) const
{
    const QPointF c = QRectF(rect()).center();
    return std::hypot(pos.x() + 0.5 - c.x(), pos.y() + 0.5 - c.y()) <= side() / 2 + 8;
}

void PlaceMark::paintEvent(QPaintEvent*)
{
    const Palette& palette = m_theme.palette();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal amount = m_chosen->value();
    const qreal s = side();
    const QPointF c = QRectF(rect()).center();
    const QRectF frame(c.x() - s / 2, c.y() - s / 2, s, s);
    m_press->apply(painter, frame);
    const QColor fill =
        m_press->darkened(blended(m_theme.color(palette.card), m_theme.color(palette.accent), amount));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(frame);
    QColor ring = m_theme.color(palette.border);
    ring.setAlphaF(ring.alphaF() * (1 - amount));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ring, 1.5));
    painter.drawEllipse(frame.adjusted(0.75, 0.75, -0.75, -0.75));
    if (amount > 0) {
        const qreal symbol = 0.65 * m_d;
        painter.setOpacity(amount);
        painter.drawImage(QRectF(c.x() - symbol / 2, c.y() - symbol / 2, symbol, symbol),
                          Icons::render(QStringLiteral("face.smiling.inverse"), QSizeF(symbol, symbol), Qt::white,
                                        devicePixelRatioF()));
    }
}

// ---- PlaceScreen

PlaceScreen::PlaceScreen(const Theme& theme, PressSound::Player sound, QWidget* parent) : ThemedWidget(theme, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (int i = 0; i < int(Visitor::placeNames.size()); ++i)
        m_marks.append(new PlaceMark(theme, Visitor::Place(i), sound, this));
}

placedrawing::Drawing PlaceScreen::drawing() const
{
    return placedrawing::Drawing::of(placedrawing::Drawing::fitting(QSizeF(size())).width());
}

void PlaceScreen::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    placeMarks();
}

void PlaceScreen::placeMarks()
{
    const placedrawing::Drawing drawing = this->drawing();
    // Each mark's frame holds it at its largest and the 8 pt beyond it that still takes clicks.
    const int frame = int(std::ceil(1.4 * drawing.d + 16));
    for (PlaceMark* mark : m_marks) {
        const QPointF c = drawing.centre(mark->place());
        mark->setDiameter(drawing.d);
        mark->setGeometry(int(std::lround(c.x() - frame / 2.0)), int(std::lround(c.y() - frame / 2.0)), frame, frame);
    }
}

void PlaceScreen::paintEvent(QPaintEvent*)
{
    const placedrawing::Drawing drawing = this->drawing();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF screen(0, 0, drawing.w, drawing.h);
    painter.fillPath(ContinuousCorners::rect(screen, drawing.r), role(&Palette::background));
    painter.strokePath(ContinuousCorners::insideStroke(screen, drawing.r, 1.5), QPen(role(&Palette::border), 1.5));
    // The menu-bar strip follows the screen's rounded top; its lower corners are square.
    painter.fillPath(ContinuousCorners::rect(QRectF(0, 0, drawing.w, drawing.bar),
                                             ContinuousCorners::Radii{drawing.r, drawing.r, 0, 0}),
                     role(&Palette::track));
}

// ---- PlacePicker

PlacePicker::PlacePicker(const ScreenServices& s, ComposerModel& model, QWidget* parent)
    : ThemedWidget(s.theme, parent), m_model(model), m_screen(new PlaceScreen(s.theme, s.sound, this)),
      m_caption(new PlainText(s.theme, QString(), Fonts::ui(12, QFont::Medium), &Palette::accent, true, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(new PlainText(s.theme, s.texts.rendered(Phrase("Where it pops up on their screen")),
                                    Fonts::ui(12.5, QFont::DemiBold), &Palette::text, true, this));
    column->addWidget(m_screen, 1);
    column->addWidget(m_caption);
    for (PlaceMark* mark : m_screen->marks()) {
        mark->setToolTip(ToolTip::plain(model.placeTitle(mark->place())));
        const Visitor::Place place = mark->place();
        connect(mark, &QAbstractButton::clicked, this, [this, place] { m_model.setPlace(place); });
    }
    // Shown as it stands, without a spring.
    for (PlaceMark* mark : m_screen->marks())
        mark->chosen()->moveTo(mark->place() == model.place() ? 1 : 0, Motion::instant());
    connect(&model, &ComposerModel::changed, this, &PlacePicker::follow);
    follow();
}

QString PlacePicker::caption() const
{
    return m_caption->text();
}

void PlacePicker::follow()
{
    const Visitor::Place place = m_model.place();
    m_caption->setText(m_model.placeTitle(place));
    for (PlaceMark* mark : m_screen->marks()) {
        const qreal target = mark->place() == place ? 1 : 0;
        if (mark->chosen()->target() != target)
            mark->chosen()->moveTo(target, onScreen(mark, placeSpring()));
    }
}
