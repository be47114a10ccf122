#include "dashboard/PermissionBanner.h"

#include "text/InterfaceText.h"
#include "ui/Buttons.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"
#include "ui/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel* plainLabel(const Theme& theme, const QString& text, const QFont& font, ThemeColor color, QWidget* parent)
{
    return new PlainText(theme, text, font, color, true, parent);
}

} // namespace

PermissionBanner::PermissionBanner(const Theme& theme, const Permission& permission, const InterfaceText& texts,
                                   PressSound::Player sound, QWidget* parent)
    : ThemedWidget(theme, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 18, 18, 18);
    row->setSpacing(16);
    row->addWidget(new SymbolIcon(theme, QStringLiteral("lock.shield"), 22, &Palette::accent, this), 0,
                   Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(plainLabel(theme, texts("Input access permission needed"), Fonts::ui(14, QFont::DemiBold),
                                 &Palette::text, this));
    column->addWidget(plainLabel(theme, texts("Add yourself to the input group and log in again. Counting starts on its "
                                       "own once it's allowed."),
                                 Fonts::ui(12.5), &Palette::secondary, this));
    m_help = plainLabel(theme, QString(), Fonts::ui(12.5), &Palette::text, this);
    m_help->setTextInteractionFlags(Qt::TextSelectableByMouse);  // a command the user may copy
    m_help->hide();
    column->addWidget(m_help);
    row->addLayout(column, 1);

    m_button = new PillButton(theme, texts("Show how to allow it"), true, Chime::press, std::move(sound), this);
    row->addWidget(m_button, 0, Qt::AlignVCenter);

    if (permission.onHelp)
        permission.onHelp(this, [this](const QString& explanation) { showHelp(explanation); });
    connect(m_button, &QAbstractButton::clicked, this, [ask = permission.ask] { ask(); });
}

QString PermissionBanner::help() const
{
    return m_help->text();
}

void PermissionBanner::showHelp(const QString& explanation)
{
    m_help->setText(explanation);
    m_help->setVisible(!explanation.isEmpty());
}

void PermissionBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    painter.fillPath(ContinuousCorners::rect(frame, 12), role(&Palette::accentSoft));
    QColor rim = role(&Palette::accent);
    rim.setAlphaF(0.25);
    painter.strokePath(ContinuousCorners::insideStroke(frame, 12), QPen(rim, 1));
}
