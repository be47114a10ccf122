#include "dashboard/BestDays.h"

#include "text/Phrase.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Hairline.h"
#include "ui/Palette.h"
#include "ui/TextLine.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

BestDays::DayBar::DayBar(const Theme& theme, double fraction, bool first, QWidget* parent)
    : ThemedWidget(theme, parent), m_fraction(fraction), m_first(first)
{
    setFixedSize(int(HeaderFigures::barWidth), 5);
}

void BestDays::DayBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::capsule(QRectF(rect())), role(&Palette::accentSoft));
    if (!m_first)
        painter.setOpacity(0.45);
    painter.fillPath(ContinuousCorners::capsule(QRectF(0, 0, filledWidth(), height())), role(&Palette::accent));
}

BestDays::BestDays(const Theme& theme, const HeaderFigures::BestDays& figures, const HeaderFigures::Say& say,
                   QWidget* parent)
    : ThemedWidget(theme, parent), m_figures(figures)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(new TextLine(theme, say("Your best days"), Fonts::ui(13, QFont::DemiBold), &Palette::text, this));

    auto* top = new QGridLayout;
    top->setHorizontalSpacing(10);
    top->setVerticalSpacing(7);
    const QFont mono11 = Fonts::ui(11, QFont::Medium, Fonts::Design::monospaced);
    for (int i = 0; i < m_figures.rows.size(); ++i) {
        const HeaderFigures::BestRow& row = m_figures.rows[i];
        top->addWidget(new TextLine(theme, row.rank, mono11, row.first ? &Palette::accent : &Palette::tertiary, this),
                       i, 0);
        auto* date = new TextLine(theme, row.date, Fonts::ui(12.5, row.first ? QFont::DemiBold : QFont::Normal),
                                  row.isToday ? &Palette::accent : &Palette::text, this);
        date->setObjectName(QStringLiteral("date%1").arg(i));
        date->setMinimumWidth(date->sizeHint().width());  // never cut
        top->addWidget(date, i, 1);
        top->addWidget(new DayBar(theme, row.fraction, row.first, this), i, 2, Qt::AlignVCenter);
        auto* presses = new TextLine(theme, row.presses, Fonts::ui(12, QFont::Medium, Fonts::Design::monospaced),
                                     row.first ? &Palette::accent : &Palette::secondary, this);
        presses->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        top->addWidget(presses, i, 3, Qt::AlignRight);
    }
    auto* records = new QVBoxLayout;
    records->setSpacing(10);
    records->addLayout(top);
    if (!m_figures.records.isEmpty()) {
        auto* line = new Hairline(theme, this);
        line->setObjectName(QStringLiteral("hairline"));
        records->addWidget(line);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(6);
        for (int i = 0; i < m_figures.records.size(); ++i) {
            const HeaderFigures::RecordRow& record = m_figures.records[i];
            grid->addWidget(new TextLine(theme, record.label, Fonts::ui(12), &Palette::secondary, this), i, 0);
            grid->addWidget(new TextLine(theme, record.value, Fonts::ui(12, QFont::Medium, Fonts::Design::monospaced),
                                         &Palette::text, this),
                            i, 1);
            auto* date = new TextLine(theme, record.date, Fonts::ui(11.5), &Palette::tertiary, this);
            date->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(date, i, 2, Qt::AlignRight);
        }
        records->addLayout(grid);
    }
    column->addLayout(records);
    if (m_figures.footnote) {
        auto* note = new TextLine(theme, say("compared with yesterday at the same time of day"), Fonts::ui(11),
                                  &Palette::tertiary, this);
        note->setObjectName(QStringLiteral("footnote"));
        column->addWidget(note);
    }
}
