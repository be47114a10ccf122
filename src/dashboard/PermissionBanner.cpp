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

PermissionBanner::PermissionBanner(const Theme& theme, KeyAccessModel& access, const InterfaceText& texts,
                                   PressSound::Player sound, QWidget* parent)
    : ThemedWidget(theme, parent), m_texts(texts), m_access(access)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 18, 18, 18);
    row->setSpacing(16);
    row->addWidget(new SymbolIcon(theme, QStringLiteral("lock.shield"), 22, &Palette::accent, this), 0,
                   Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    m_title = plainLabel(theme, QString(), Fonts::ui(14, QFont::DemiBold), &Palette::text, this);
    column->addWidget(m_title);
    m_body = plainLabel(theme, QString(), Fonts::ui(12.5), &Palette::secondary, this);
    column->addWidget(m_body);
    m_time = plainLabel(theme, texts("Time at the computer and the reminders work all the same."), Fonts::ui(12.5),
                        &Palette::secondary, this);
    column->addWidget(m_time);
    m_help = plainLabel(theme, QString(), Fonts::ui(12.5), &Palette::text, this);
    m_help->setTextInteractionFlags(Qt::TextSelectableByMouse);  // a command the user may copy
    m_help->hide();
    column->addWidget(m_help);
    row->addLayout(column, 1);

    m_button = new PillButton(theme, texts("Show how to allow it"), true, Chime::press, std::move(sound), this);
    row->addWidget(m_button, 0, Qt::AlignVCenter);

    connect(&m_access, &KeyAccessModel::helpTold, this, &PermissionBanner::showHelp);
    connect(&m_access, &KeyAccessModel::changed, this, &PermissionBanner::showReach);
    connect(m_button, &QAbstractButton::clicked, &m_access, &KeyAccessModel::ask);
    showReach();
}

void PermissionBanner::showReach()
{
    switch (m_access.state().reach) {
    case Reach::nothing:
        m_title->setText(m_texts("Input access permission needed"));
        m_body->setText(
            m_texts("Add yourself to the input group and log in again. Counting starts on its own once it's allowed."));
        break;
    case Reach::someApps:
        m_title->setText(m_texts("Keys are counted in X11 apps only"));
        m_body->setText(m_texts("On Wayland, Vantel hears only the keys typed into apps that run through XWayland. Add "
                                "yourself to the input group and log in again to count every key."));
        break;
    case Reach::noKeyboard:
        m_title->setText(m_texts("No keyboard found"));
        m_body->setText(m_texts("Vantel sees no keyboard on this computer. Counting starts on its own once one is there."));
        break;
    }
    // With no keyboard there is nothing to allow.
    m_button->setVisible(m_access.state().reach != Reach::noKeyboard);
    m_time->setVisible(m_access.state().timeCounted);
}

QStringList PermissionBanner::lines() const
{
    QStringList shown;
    for (const QLabel* label : {m_title, m_body, m_time, m_help})
        if (!label->isHidden() && !label->text().isEmpty())
            shown << label->text();
    return shown;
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
