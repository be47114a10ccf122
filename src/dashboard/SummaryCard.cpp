#include "dashboard/SummaryCard.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "activity/Typing.h"
#include "dashboard/BestDays.h"
#include "platform/Clock.h"
#include "ui/Card.h"
#include "ui/Fonts.h"
#include "ui/HoverCard.h"
#include "ui/HoverLayer.h"
#include "ui/OverviewCell.h"
#include "ui/Palette.h"
#include "ui/TextLine.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

// The rate and its unit on one baseline: "42" large, "/min" small after it.
class RateValue final : public ThemedWidget {
public:
    RateValue(const Theme& theme, QString unit, QWidget* parent = nullptr)
        : ThemedWidget(theme, parent), m_unit(std::move(unit)),
          m_numberFont(Fonts::ui(32, QFont::Medium, Fonts::Design::monospaced)),
          m_unitFont(Fonts::ui(13, QFont::Normal, Fonts::Design::monospaced))
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    void setNumber(const QString& number)
    {
        if (number == m_number)
            return;
        m_number = number;
        updateGeometry();
        update();
    }
    QString text() const { return m_number + m_unit; }
    QSize sizeHint() const override
    {
        return {int(std::ceil(TextFit::width(m_numberFont, m_number) + spacing + TextFit::width(m_unitFont, m_unit))),
                int(TextFit::lineHeight(m_numberFont))};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const qreal natural = sizeHint().width();
        const qreal scale = natural > width() ? std::max(OverviewCell::valueMinimumScale, width() / natural) : 1.0;
        QFont number = m_numberFont, unit = m_unitFont;
        number.setPointSizeF(number.pointSizeF() * scale);
        unit.setPointSizeF(unit.pointSizeF() * scale);
        const QFontMetricsF metrics(number);
        const qreal baseline = (height() - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
        painter.setFont(number);
        painter.setPen(color(&Palette::text));
        painter.drawText(QPointF(0, baseline), m_number);
        painter.setFont(unit);
        painter.setPen(color(&Palette::tertiary));
        painter.drawText(QPointF(metrics.horizontalAdvance(m_number) + spacing * scale, baseline), m_unit);
    }

private:
    static constexpr qreal spacing = 5;
    QString m_number, m_unit;
    QFont m_numberFont, m_unitFont;
};

namespace {
QWidget* divider(const Theme& theme, QWidget* parent)
{
    class Divider final : public ThemedWidget {
    public:
        using ThemedWidget::ThemedWidget;

    protected:
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), role(&Palette::border)); }
    };
    auto* line = new Divider(theme, parent);
    line->setFixedWidth(1);
    line->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return line;
}

TextLine* bigValue(const Theme& theme, ThemeColor color)
{
    auto* value = new TextLine(theme, {}, Fonts::ui(32, QFont::Medium, Fonts::Design::monospaced), color);
    value->setMinimumScale(OverviewCell::valueMinimumScale);
    return value;
}

TextRuns* detailLine(const Theme& theme)
{
    return new TextRuns(theme, {}, OverviewCell::detailFont(), OverviewCell::detailMinimumScale);
}
} // namespace

SummaryCard::SummaryCard(const Theme& theme, HeaderCardServices services, QWidget* parent)
    : ThemedWidget(theme, parent), s(services)
{
    const Language language = s.texts.language();
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_todayValue = bigValue(theme, &Palette::accent);
    m_todayDetail = detailLine(theme);
    m_today = new OverviewCell(theme, s.say("Today"), language, QStringLiteral("keyboard"), &Palette::accent,
                               m_todayValue, m_todayDetail, content);
    m_today->setObjectName(QStringLiteral("today"));
    m_today->installEventFilter(this);
    m_rateValue = new RateValue(theme, s.say("/min"));
    m_rateDetail = detailLine(theme);
    auto* rate = new OverviewCell(theme, s.say("Right now"), language, QStringLiteral("bolt"), &Palette::tertiary,
                                  m_rateValue, m_rateDetail, content);
    m_activeValue = bigValue(theme, &Palette::text);
    m_activeDetail = detailLine(theme);
    auto* active = new OverviewCell(theme, s.say("Active time"), language, QStringLiteral("timer"),
                                    &Palette::tertiary, m_activeValue, m_activeDetail, content);
    m_cells = {m_today, rate, active};
    row->addWidget(m_today, 1);
    row->addWidget(divider(theme, content));
    row->addWidget(rate, 1);
    row->addWidget(divider(theme, content));
    row->addWidget(active, 1);

    auto* card = new Card(theme, 0, std::nullopt, content, this);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    connect(&s.history.store(), &KeyStore::changed, this, &SummaryCard::refresh);
    refresh();
}

SummaryCard::~SummaryCard()
{
    delete m_layer;
}

void SummaryCard::refresh()
{
    const DayRecord today = s.history.store().today();
    const double soFar = s.history.yesterdayUntilNow(s.clock.now());
    const auto say = [this](const Phrase& p) { return s.say(p); };
    m_figures = HeaderFigures::summary(today, soFar, s.history.yesterday().total(), s.history.store().keysPerMinute(), s.fmt(), say);
    m_todayValue->setText(m_figures.todayValue);
    QList<TextRuns::Run> runs;
    if (m_figures.change)
        runs << TextRuns::Run{*m_figures.change + u' ', m_figures.changeColor};
    runs << TextRuns::Run{m_figures.todayDetail, &Palette::secondary};
    m_todayDetail->setRuns(runs);
    m_rateValue->setNumber(m_figures.rateValue);
    m_rateDetail->setRuns({{m_figures.rateDetail, &Palette::secondary}});
    m_activeValue->setText(m_figures.activeValue);
    m_activeDetail->setRuns({{m_figures.activeDetail, &Palette::secondary}});
    if (m_hovering) {  // an open card shows the days as they stand now
        setHovering(false);
        setHovering(m_today->underMouse());
    }
}

int SummaryCard::leastWidth() const
{
    // The three cells share the row evenly, between their two dividers.
    int widest = 0;
    for (const OverviewCell* cell : m_cells)
        widest = std::max(widest, cell->leastWidth());
    return 3 * widest + 2;
}

QString SummaryCard::todayText() const
{
    return m_todayValue->text() + u'|' + m_todayDetail->text();
}

QString SummaryCard::rateText() const
{
    return m_rateValue->text() + u'|' + m_rateDetail->text();
}

QString SummaryCard::activeText() const
{
    return m_activeValue->text() + u'|' + m_activeDetail->text();
}

bool SummaryCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_today) {
        if (event->type() == QEvent::Enter)
            setHovering(true);
        else if (event->type() == QEvent::Leave)
            setHovering(false);
        else if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && m_hovering && m_layer)
            m_layer->showAt(QPoint(bestDaysIndent, m_today->height() + bestDaysGap));
    }
    return ThemedWidget::eventFilter(watched, event);
}

void SummaryCard::setHovering(bool hovering)
{
    // Only a store with a day of presses has best days to show.
    hovering = hovering && s.history.bestDay().has_value();
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    if (!hovering) {
        if (m_layer)
            m_layer->hideCard();
        return;
    }
    delete m_layer;
    const auto say = [this](const Phrase& p) { return s.say(p); };
    auto figures = HeaderFigures::bestDays(
        s.history.history(), s.history.store().todayKey(), s.history.todayDate().date().year(), m_figures.comparesWithYesterday,
        Typing::unit(s.texts.defaults(), s.texts.translations(), s.texts.words()), s.fmt(), say);
    for (HeaderFigures::BestRow& row : figures.rows)
        row.date = s.shown(row.date);
    for (HeaderFigures::RecordRow& record : figures.records) {
        record.value = s.shown(record.value);
        record.date = s.shown(record.date);
    }
    m_bestDays = new BestDays(theme(), figures, say);
    m_layer = new HoverLayer(new HoverCard(theme(), m_bestDays), m_today);
    // Under the cell, 12 px in: the card's top 6 px below the cell's bottom.
    m_layer->showAt(QPoint(bestDaysIndent, m_today->height() + bestDaysGap));
}
