#include "friends-screen/SectionTitle.h"

#include "ui/CapsLabel.h"
#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>

SectionTitle::SectionTitle(const Theme& theme, Language language, const QString& title,
                           const std::optional<QString>& detail, QWidget* parent)
    : QWidget(parent), m_title(new CapsLabel(theme, title, language, this)),
      m_detail(new TextLine(theme, QString(), Fonts::ui(11), &Palette::tertiary, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The two fonts differ in size; sitting both on the bottom keeps their baselines close.
    row->addWidget(m_title, 0, Qt::AlignBottom);
    row->addWidget(m_detail, 1, Qt::AlignBottom);
    setDetail(detail);
}

void SectionTitle::setDetail(const std::optional<QString>& detail)
{
    m_detail->setText(detail.value_or(QString()));
    m_detail->setVisible(detail.has_value());
}

QString SectionTitle::title() const
{
    return m_title->shownText();
}

std::optional<QString> SectionTitle::detail() const
{
    if (m_detail->isHidden())
        return std::nullopt;
    return m_detail->text();
}
