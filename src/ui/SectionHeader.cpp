#include "ui/SectionHeader.h"

#include "ui/Fonts.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SectionHeader::SectionHeader(const Theme& theme, const QString& title, const QString& subtitle, QWidget* trailing,
                             QWidget* parent)
    : ThemedWidget(theme, parent),
      m_title(new TextLine(theme, title, Fonts::ui(16, QFont::DemiBold), &Palette::text)),
      m_subtitle(new TextLine(theme, subtitle, Fonts::ui(13), &Palette::secondary)), m_trailing(trailing)
{
    auto* row = new QHBoxLayout(this);
    m_row = row;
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

bool SectionHeader::isStacked() const
{
    return m_row->direction() == QBoxLayout::TopToBottom;
}

void SectionHeader::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    follow(width());
}

void SectionHeader::follow(int width)
{
    if (!m_trailing)
        return;
    // Decided by the width alone, so that the change of shape never asks for another.
    const int titles = std::max(m_title->sizeHint().width(), m_subtitle->sizeHint().width());
    const int trailing = m_trailing->sizeHint().expandedTo(m_trailing->minimumSize()).width();
    const bool stacked = titles + m_row->spacing() + trailing > width;
    if (stacked == isStacked())
        return;
    m_row->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_row->setAlignment(m_trailing, stacked ? Qt::AlignLeading : Qt::AlignBottom);
    updateGeometry();
}

void SectionHeader::setTitle(const QString& title)
{
    m_title->setText(title);
    follow(width());
}

void SectionHeader::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
    follow(width());
}
