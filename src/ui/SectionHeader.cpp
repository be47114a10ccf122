#include "ui/SectionHeader.h"

#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SectionHeader::SectionHeader(const Theme& theme, const QString& title, const QString& subtitle, QWidget* trailing,
                             QWidget* parent)
    : ThemedWidget(theme, parent),
      m_title(new TextLine(theme, title, Fonts::ui(16, QFont::DemiBold), &Palette::text)),
      m_subtitle(new TextLine(theme, subtitle, Fonts::ui(13), &Palette::secondary))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(5);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    row->addLayout(titles);
    row->addStretch(1);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignBottom);
    row->setAlignment(titles, Qt::AlignBottom);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SectionHeader::setTitle(const QString& title)
{
    m_title->setText(title);
}

void SectionHeader::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
}
