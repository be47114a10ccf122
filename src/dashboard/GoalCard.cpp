#include "dashboard/GoalCard.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "ui/Bar.h"
#include "ui/Chip.h"
#include "ui/DetailRow.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"
#include "ui/Ring.h"
#include "ui/TextLine.h"
#include "ui/ToolTip.h"

GoalCard::GoalCard(const Theme& theme, HeaderCardServices services, qint64 goal, QWidget* parent)
    : ThemedWidget(theme, parent), s(services), m_goal(std::max<qint64>(goal, 1))
{
    const Fmt fmt = s.fmt();
    auto* content = new QWidget;
    auto* chip = new Chip(theme, s.shown(fmt.compact(m_goal)), QStringLiteral("target"), Chip::Style::accent, content);
    chip->setToolTip(ToolTip::plain(s.say("the same goal for everyone, so points stay fair")));
    QLayout* head = HeaderCard::header(theme, &Palette::accent, s.say("Daily goal"), s.texts.language(), chip, content);
    m_ringLabel = new TextLine(theme, {}, Fonts::ui(13, QFont::Medium, Fonts::Design::monospaced), &Palette::text);
    m_ringLabel->setAlignment(Qt::AlignCenter);
    m_ring = new Ring(theme, 0, &Palette::accent, 7, 66, m_ringLabel, content);
    m_today = new DetailRow(theme, s.say("Today"), std::nullopt, {}, &Palette::tertiary, content);
    m_week = new DetailRow(theme, s.say("This week"), QString(), {}, &Palette::accent, content);
    m_weekBar = new ProgressBar(theme, 0, &Palette::accent, content);
    m_weekBar->setFixedHeight(5);
    HeaderCard::ringCard(this, theme, content, head, m_ring, {m_today, m_week, m_weekBar});
    connect(&s.history.store(), &KeyStore::changed, this, &GoalCard::refresh);
    refresh();
}

void GoalCard::refresh()
{
    m_figures = HeaderFigures::goal(s.history.store().todayTotal(), s.history.weekTotal(), m_goal, s.fmt(),
                                    [this](const Phrase& p) { return s.say(p); });
    m_ring->setProgress(m_figures.dayProgress);
    m_ringLabel->setText(s.shown(m_figures.ringLabel));
    m_today->set(std::nullopt, s.shown(m_figures.todayValue));
    m_week->set(s.shown(m_figures.weekNote), s.shown(m_figures.weekValue));
    m_weekBar->setFraction(m_figures.weekProgress);
}
