#include "ui/DetailRow.h"

#include "ui/Fonts.h"
#include "ui/Palette.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>

DetailRow::DetailRow(const Theme& theme, const QString& title, const std::optional<QString>& note,
                     const QString& value, ThemeColor valueColor, QWidget* parent)
    : ThemedWidget(theme, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_title = new TextLine(theme, title, Fonts::ui(13.5, QFont::Medium), &Palette::text, this);
    m_note = new TextLine(theme, {}, Fonts::ui(11.5, QFont::Normal, Fonts::Design::monospaced), &Palette::tertiary,
                          this);
    m_value = new TextLine(theme, {}, Fonts::ui(12.5, QFont::Normal, Fonts::Design::monospaced), valueColor, this);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Centred on one middle, lines of these sizes sit within a pixel of a shared baseline.
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    row->addWidget(m_note, 0, Qt::AlignVCenter);
    row->addSpacing(8 - 6);
    row->addStretch(1);
    row->addWidget(m_value, 0, Qt::AlignVCenter);
    set(note, value);
}

void DetailRow::set(const std::optional<QString>& note, const QString& value)
{
    m_note->setText(note ? QStringLiteral("\u00B7 ") + *note : QString());
    m_note->setVisible(note.has_value());
    m_value->setText(value);
}

QString DetailRow::title() const
{
    return m_title->text();
}

std::optional<QString> DetailRow::note() const
{
    if (m_note->isHidden())
        return std::nullopt;
    return m_note->text().mid(2);
}

QString DetailRow::value() const
{
    return m_value->text();
}
