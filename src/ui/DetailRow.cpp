#include "ui/DetailRow.h"

#include "ui/Fonts.h"
#include "ui/Palette.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>

namespace {
constexpr qreal minimumScale = 0.8;  // how far title and value shrink before they are cut
}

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
    m_title->setMinimumScale(minimumScale);
    m_value->setMinimumScale(minimumScale);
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
    m_hasNote = note.has_value();
    m_value->setText(value);
    fit();
}

void DetailRow::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    fit();
}

void DetailRow::fit()
{
    // The three at their natural widths, with the row's spacing around each and around the stretch.
    const int all = m_title->sizeHint().width() + m_note->sizeHint().width() + m_value->sizeHint().width() + 4 * 6 + 2;
    m_note->setVisible(m_hasNote && all <= width());
}

QString DetailRow::title() const
{
    return m_title->text();
}

std::optional<QString> DetailRow::note() const
{
    if (!m_hasNote)
        return std::nullopt;
    return m_note->text().mid(2);
}

QString DetailRow::value() const
{
    return m_value->text();
}
