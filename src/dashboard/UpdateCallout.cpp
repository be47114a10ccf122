#include "dashboard/UpdateCallout.h"

#include "text/InterfaceText.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/KitButton.h"
#include "ui/ToolTip.h"
#include "watchers/Updates.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr int calloutPadX = 11, padY = 6, calloutGap = 6, tailWidth = 10, tailHeight = 6, tailIn = 13, tailDown = 5;
constexpr qreal symbolSize = 12;
}

UpdateCallout::UpdateCallout(const Theme& theme, Updates* updates, const InterfaceText& texts, PressSound::Player sound,
                             QWidget* anchor, QWidget* parent)
    : QAbstractButton(parent), m_theme(theme), m_updates(updates), m_texts(texts), m_sound(Chime::tap, std::move(sound)),
      m_anchor(anchor), m_font(Fonts::ui(12, QFont::DemiBold)), m_mono(Fonts::ui(11, QFont::DemiBold, Fonts::Design::monospaced))
{
    // The bubble with its tail is a shape of its own, painted here; the rest is the kit's.
    kitButton(this, m_sound);
    setCursor(Qt::PointingHandCursor);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_updates)
            m_updates->check();
    });
    if (m_updates)
        connect(m_updates, &Updates::availableChanged, this, &UpdateCallout::follow);
    if (m_anchor)
        m_anchor->installEventFilter(this);
    follow();
}

void UpdateCallout::follow()
{
    const auto version = m_updates ? m_updates->available() : std::nullopt;
    if (!version) {
        hide();
        return;
    }
    // Announced, never installed here: the click opens the release's page and the package manager
    // does the rest.
    m_ready = m_texts("New version");
    m_install = m_texts("· see what's new");
    setText(*version);
    setAccessibleName(m_ready + QLatin1Char(' ') + *version + QLatin1Char(' ') + m_install);
    setToolTip(ToolTip::plain(m_texts(Phrase::of("Vantel ", *version, " is out: see what's new and update"))));
    resize(sizeHint());
    place();
    show();
    raise();
}

QSize UpdateCallout::sizeHint() const
{
    const QFontMetricsF sans(m_font), mono(m_mono);
    const qreal width = 2 * calloutPadX + symbolSize + calloutGap + sans.horizontalAdvance(m_ready) + calloutGap
                        + mono.horizontalAdvance(text()) + calloutGap + sans.horizontalAdvance(m_install);
    const qreal height = 2 * padY + std::max(sans.height(), symbolSize);
    return {int(std::ceil(width)), int(std::ceil(height)) + tailHeight};
}

QPoint UpdateCallout::placeFor(const QRect& anchor, QSize size)
{
    // The tail's tip lies (tailIn + tailWidth / 2) from the right end; it touches the anchor's centre top.
    const int tip = tailIn + tailWidth / 2;
    return {anchor.center().x() + tip - size.width(), anchor.top() - size.height() + tailHeight - tailDown};
}

void UpdateCallout::place()
{
    if (!m_anchor || !parentWidget())
        return;
    const QRect anchor(m_anchor->mapTo(parentWidget(), QPoint(0, 0)), m_anchor->size());
    move(placeFor(anchor, size()));
}

bool UpdateCallout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_anchor && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                                || event->type() == QEvent::Show))
        place();
    return QAbstractButton::eventFilter(watched, event);
}

void UpdateCallout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (isDown())
        painter.setOpacity(0.8);
    const QColor accent = m_theme.color(m_theme.palette().accent);
    const QRectF capsule(0, 0, width(), height() - tailHeight);
    QPainterPath shape;
    shape.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    // The tail: a downward point near the right end.
    const qreal right = capsule.right() - tailIn;
    QPainterPath tail;
    tail.moveTo(right - tailWidth, capsule.bottom() - tailDown + 0.5);
    tail.lineTo(right, capsule.bottom() - tailDown + 0.5);
    tail.lineTo(right - tailWidth / 2.0, capsule.bottom() - tailDown + tailHeight + tailDown);
    tail.closeSubpath();
    painter.fillPath(shape.united(tail), accent);

    qreal x = calloutPadX;
    const qreal middle = capsule.center().y();
    const QImage symbol = Icons::render(QStringLiteral("arrow.down.circle.fill"), QSizeF(symbolSize, symbolSize), Qt::white,
                                        devicePixelRatioF());
    painter.drawImage(QPointF(x, middle - symbolSize / 2), symbol);
    x += symbolSize + calloutGap;
    const auto write = [&](const QString& words, const QFont& font, qreal opacity) {
        const qreal w = QFontMetricsF(font).horizontalAdvance(words);
        painter.save();
        painter.setOpacity(painter.opacity() * opacity);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(x, capsule.top(), w + 1, capsule.height()), Qt::AlignLeft | Qt::AlignVCenter, words);
        painter.restore();
        x += w + calloutGap;
    };
    write(m_ready, m_font, 1);
    write(text(), m_mono, 0.85);
    write(m_install, m_font, 1);
}

