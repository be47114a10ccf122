#include "dashboard/AllTimeCard.h"

#include "activity/KeyStore.h"
#include "ui/Card.h"
#include "ui/Chip.h"
#include "ui/DetailRow.h"
#include "ui/Fonts.h"
#include "ui/MiniBars.h"
#include "ui/Palette.h"
#include "ui/Ring.h"
#include "ui/TextLine.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

AllTimeCard::AllTimeCard(const Theme& theme, HeaderCardServices services, QWidget* parent)
    : ThemedWidget(theme, parent), s(services)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    m_streak = new Chip(theme, {}, QStringLiteral("flame.fill"), Chip::Style::accent, content);
    column->addLayout(HeaderCard::header(theme, &Palette::highlight, s.say("All time"), s.texts.language(), m_streak,
                                         content));

    auto* row = new QHBoxLayout;
    row->setSpacing(18);
    m_ringLabel = new TextLine(theme, {}, Fonts::ui(13, QFont::Medium, Fonts::Design::monospaced), &Palette::text);
    m_ringLabel->setAlignment(Qt::AlignCenter);
    m_ringLabel->setFixedWidth(int(ringSize - 2 * ringLabelPadding));
    row->addWidget(new Ring(theme, 1, &Palette::highlight, 7, ringSize, m_ringLabel, content), 0, Qt::AlignVCenter);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(10);
    m_best = new DetailRow(theme, s.say("Best"), std::nullopt, {}, &Palette::accent, content);
    m_average = new DetailRow(theme, s.say("Last 14 days"), std::nullopt, {}, &Palette::text, content);
    m_bars = new MiniBars(theme, {}, &Palette::highlight, 16, content);
    rows->addWidget(m_best);
    rows->addWidget(m_average);
    rows->addWidget(m_bars);
    row->addLayout(rows, 1);
    column->addLayout(row);
    column->addStretch(1);

    auto* card = new Card(theme, 22, std::nullopt, content, this);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    connect(&s.store, &KeyStore::changed, this, &AllTimeCard::refresh);
    refresh();
}

qsizetype AllTimeCard::firstFitting(const QStringList& texts, const QFont& font, qreal room)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (TextFit::width(font, texts[i]) <= room)
            return i;
    return texts.size() - 1;
}

QString AllTimeCard::ringText() const
{
    return m_ringLabel->text();
}

void AllTimeCard::refresh()
{
    m_figures = HeaderFigures::allTime(s.store.lastDays(14), s.store.bestDay(), s.store.streak(),
                                       s.store.allTimeTotal(), s.fmt(), [this](const Phrase& p) { return s.say(p); });
    // Compact with a fraction digit when it fits the ring, else without, shrinking if it must.
    QStringList labels;
    for (const QString& label : m_figures.ringLabels)
        labels << s.shown(label);
    const qsizetype chosen = firstFitting(labels, m_ringLabel->textFont(), m_ringLabel->width());
    m_ringLabel->setMinimumScale(chosen == 0 ? 1.0 : ringLabelMinimumScale);
    m_ringLabel->setText(labels.value(chosen));
    m_best->set(m_figures.bestNote ? std::optional(s.shown(*m_figures.bestNote)) : std::nullopt, m_figures.bestValue);
    m_average->set(std::nullopt, m_figures.average);
    m_bars->setValues(m_figures.bars);
    m_streak->setText(m_figures.streakChip.value_or(QString()));
    m_streak->setVisible(m_figures.streakChip.has_value());
}
