#include "friends-screen/CapsuleField.h"

#include "ui/SymbolIcon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

CapsuleField::CapsuleField(const Theme& theme, const std::optional<QString>& icon, const QString& placeholder,
                           const QFont& font, ThemeColor ring, QMargins padding, QWidget* parent)
    : ThemedWidget(theme, parent), m_edit(new QLineEdit(this)), m_ring(ring)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding);
    row->setSpacing(8);
    if (icon) {
        auto* symbol = new SymbolIcon(theme, *icon, 14, &Palette::secondary, this);
        row->addWidget(symbol);
    }
    m_edit->setFrame(false);
    m_edit->setFont(font);
    m_edit->setPlaceholderText(placeholder);
    m_edit->installEventFilter(this);
    row->addWidget(m_edit, 1);
    recolor();
    connect(&theme, &Theme::changed, this, &CapsuleField::recolor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CapsuleField::addTrailing(QWidget* widget)
{
    layout()->addWidget(widget);
}

void CapsuleField::setTextFont(const QFont& font)
{
    if (m_edit->font() != font)
        m_edit->setFont(font);
}

void CapsuleField::recolor()
{
    QPalette p = m_edit->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Text, role(&Palette::text));
    p.setColor(QPalette::PlaceholderText, role(&Palette::tertiary));
    p.setColor(QPalette::Highlight, role(&Palette::accent));
    m_edit->setPalette(p);
    update();
}

bool CapsuleField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && onEscape) {
        onEscape();
        return true;
    }
    return ThemedWidget::eventFilter(watched, event);
}

void CapsuleField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_shape.update(rect(), ShapeCache::capsule);
    painter.fillPath(m_shape.fill(), role(&Palette::background));
    QColor ring = color(m_ring);
    ring.setAlphaF(ring.alphaF() * m_ringOpacity);
    painter.setPen(QPen(ring, 1));
    painter.drawPath(m_shape.outline());
}
