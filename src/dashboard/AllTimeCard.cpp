#include "dashboard/AllTimeCard.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "ui/Chip.h"
#include "ui/DetailRow.h"
#include "ui/Fonts.h"
#include "ui/MiniBars.h"
#include "ui/Palette.h"
#include "ui/Ring.h"
#include "ui/TextLine.h"

AllTimeCard::AllTimeCard(const Theme& theme, HeaderCardServices services, QWidget* parent)
    : ThemedWidget(theme, parent), s(services)
{
    auto* content = new QWidget;
    m_streak = new Chip(theme, {}, QStringLiteral("flame.fill"), Chip::Style::accent, content);
    QLayout* head = HeaderCard::header(theme, &Palette::highlight, s.say("All time"), s.texts.language(), m_streak,
                                       content);
    m_ringLabel = new TextLine(theme, {}, Fonts::ui(13, QFont::Medium, Fonts::Design::monospaced), &Palette::text);
    m_ringLabel->setAlignment(Qt::AlignCenter);
    m_ringLabel->setFixedWidth(int(ringSize - 2 * ringLabelPadding));
    auto* ring = new Ring(theme, 1, &Palette::highlight, 7, ringSize, m_ringLabel, content);
    m_best = new DetailRow(theme, s.say("Best"), std::nullopt, {}, &Palette::accent, content);
    m_average = new DetailRow(theme, s.say("Last 14 days"), std::nullopt, {}, &Palette::text, content);
    m_bars = new MiniBars(theme, {}, &Palette::highlight, 16, content);
    HeaderCard::ringCard(this, theme, content, head, ring, {m_best, m_average, m_bars});
    connect(&s.history.store(), &KeyStore::changed, this, &AllTimeCard::refresh);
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
    m_figures = HeaderFigures::allTime(s.history.lastDays(14), s.history.bestDay(), s.history.streak(),
                                       s.history.allTimeTotal(), s.history.todayDate().date().year(), s.fmt(),
                                       [this](const Phrase& p) { return s.say(p); });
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
