#include "settings/PermissionWarning.h"

#include "platform/Defaults.h"
#include "settings/SettingsBlocks.h"
#include "ui/AttentionBadge.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
const QColor orange(0xFF, 0x95, 0x00);
}

PermissionWarning::PermissionWarning(const Theme& theme, const QString& title, const QString& detail, QWidget* parent)
    : ThemedWidget(theme, parent)
{
    setObjectName(QStringLiteral("permissionWarning"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);
    row->addWidget(new AttentionBadge(20, this), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    m_title = new PlainText(theme, title, Fonts::ui(13.5, QFont::DemiBold), &Palette::text, true, this);
    m_detail = new PlainText(theme, detail, Fonts::ui(12), &Palette::secondary, true, this);
    column->addWidget(m_title);
    column->addWidget(m_detail);
    row->addLayout(column, 1);
}

QString PermissionWarning::title() const
{
    return m_title->text();
}

QString PermissionWarning::detail() const
{
    return m_detail->text();
}

void PermissionWarning::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = orange;
    fill.setAlphaF(0.12f);
    QColor edge = orange;
    edge.setAlphaF(0.35f);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

// ---- SettingsAttention

SettingsAttention::SettingsAttention(Sources sources, QWidget* over, Placement placement)
    : QWidget(over), m_sources(std::move(sources)), m_placement(placement)
{
    if (placement == Placement::trailingEnd)
        setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("attention"));
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new AttentionBadge(15, this));
    over->installEventFilter(this);
    connect(&m_sources.defaults, &platform::Defaults::changed, this, &SettingsAttention::refresh);
    connect(&m_sources.model, &SettingsPageModel::changed, this, &SettingsAttention::refresh);
    refresh();
}

void SettingsAttention::refresh()
{
    m_shown = MissingPermissions::of(m_sources.defaults, m_sources.model.facts()).count() > 0;
    const QString help = m_shown && m_sources.help ? m_sources.help() : QString();
    (m_placement == Placement::trailingEnd ? parentWidget() : static_cast<QWidget*>(this))->setToolTip(help);
    setVisible(m_shown);
    place();
}

void SettingsAttention::place()
{
    QWidget* over = parentWidget();
    const QSize size = sizeHint();
    const bool rtl = over->layoutDirection() == Qt::RightToLeft;
    if (m_placement == Placement::trailingEnd) {
        const int x = rtl ? rowPadding : over->width() - rowPadding - size.width();
        setGeometry(x, (over->height() - size.height()) / 2, size.width(), size.height());
    } else {
        setGeometry(over->width() - size.width(), 0, size.width(), size.height());
    }
    raise();
}

bool SettingsAttention::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}
