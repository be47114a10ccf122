#include "dashboard/TopKeys.h"

#include "activity/KeyNames.h"
#include "dashboard/KeyChip.h"
#include "text/Fmt.h"
#include "text/Phrase.h"
#include "ui/Bar.h"
#include "ui/ChipPicker.h"
#include "ui/Fonts.h"
#include "ui/RankedRow.h"
#include "ui/TextLine.h"
#include "ui/ScrollBars.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QWidget* nothingYet(const Theme& theme, const KeyViewTexts& texts)
{
    auto* line = new TextLine(theme, texts.say("Nothing yet \u2014 start typing."), Fonts::ui(13), &Palette::tertiary);
    line->setObjectName(QStringLiteral("empty"));
    return line;
}

// One row of a column of the keys card: rank, chip, count; hovering tells name, presses and share.
QWidget* extremeRow(const Theme& theme, int rank, const KeyRanking::Entry& entry, qint64 total,
                    const KeyViewTexts& texts)
{
    auto* row = new QWidget;
    row->setFixedHeight(24);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(7);
    auto* place = new TextLine(theme, QString::number(rank), Fonts::ui(11, QFont::Normal, Fonts::Design::monospaced),
                               &Palette::tertiary);
    place->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place->setFixedWidth(12);
    line->addWidget(place);
    line->addWidget(new KeyChip(theme, texts.keyLabel(entry.first), 22), 0, Qt::AlignVCenter);
    line->addStretch(1);
    line->addSpacing(4);
    line->addWidget(new TextLine(theme, texts.compact(entry.second),
                                 Fonts::ui(12.5, QFont::Medium, Fonts::Design::monospaced), &Palette::text));
    // A key's name comes from the layout ("<", "&"): escaped, so the tooltip never reads it as markup.
    const QString help = texts.shown(texts.names.name(int(entry.first))) + QStringLiteral(" \u00B7 ")
                         + texts.fmt.integer(entry.second) + QStringLiteral(" \u00B7 ")
                         + texts.fmt.share(entry.second, total);
    row->setToolTip(QStringLiteral("<p style='white-space:pre'>") + help.toHtmlEscaped() + QStringLiteral("</p>"));
    return row;
}

QWidget* extremeColumn(const Theme& theme, const QList<KeyRanking::Entry>& rows, qint64 total,
                       const KeyViewTexts& texts)
{
    auto* column = new QWidget;
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(3);
    if (rows.isEmpty()) {
        auto* dash = new TextLine(theme, QStringLiteral("\u2014"), Fonts::ui(12.5, QFont::Normal, Fonts::Design::monospaced),
                                  &Palette::tertiary);
        dash->setObjectName(QStringLiteral("dash"));
        dash->setFixedHeight(24);
        stack->addWidget(dash);
    }
    for (int i = 0; i < rows.size(); ++i)
        stack->addWidget(extremeRow(theme, i + 1, rows[i], total, texts));
    stack->addStretch(1);
    return column;
}

} // namespace

void BorderRule::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), role(&Palette::border));
}

TopKeys::TopKeys(const Theme& theme, const QHash<qint64, qint64>& counts, KeyRanking::Order order, qsizetype limit,
                 const KeyViewTexts& texts, QWidget* parent)
    : ThemedWidget(theme, parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    const QList<KeyRanking::Entry> rows = KeyRanking::ranked(counts, order, std::max<qsizetype>(0, limit));
    if (rows.isEmpty())
        column->addWidget(nothingYet(theme, texts));
    const qint64 total = KeyRanking::total(counts);
    const qint64 peak = KeyRanking::peak(rows);
    QStringList figures;
    QStringList shares;
    for (const auto& [code, count] : rows) {
        figures << texts.compact(count);
        shares << texts.fmt.share(count, total);
    }
    const RankedColumns widths = RankedRow::columnsFor(figures, shares);
    for (int i = 0; i < rows.size(); ++i) {
        auto* bar = new Bar(theme, double(rows[i].second) / double(peak), &Palette::accent, 4);
        bar->setFixedHeight(4);
        auto* chip = new KeyChip(theme, texts.keyLabel(rows[i].first), 24);
        column->addWidget(new RankedRow(theme, i + 1, figures[i], shares[i], chip, bar, widths));
    }
    column->addStretch(1);
}

KeyExtremes::KeyExtremes(const Theme& theme, const QHash<qint64, qint64>& counts, qsizetype limit,
                         const KeyViewTexts& texts, QWidget* parent)
    : ThemedWidget(theme, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (counts.isEmpty()) {
        row->addWidget(nothingYet(theme, texts), 0, Qt::AlignTop);
        return;
    }
    const KeyRanking::Extremes columns = KeyRanking::extremes(counts, limit);
    const qint64 total = KeyRanking::total(counts);
    row->addWidget(extremeColumn(theme, columns.most, total, texts), 1);
    row->addSpacing(10);
    row->addWidget(new BorderRule(theme));
    row->addSpacing(10);
    row->addWidget(extremeColumn(theme, columns.least, total, texts), 1);
}

AllKeysList::AllKeysList(const Theme& theme, const QHash<qint64, qint64>& counts, KeyRanking::Order& order,
                         const KeyViewTexts& texts, PressSound::Player sound, QWidget* parent)
    : ThemedWidget(theme, parent), m_counts(counts), m_order(order), m_texts(texts)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* picker = new ChipPicker(theme,
                                  {{texts.say("Most used"), int(KeyRanking::Order::most)},
                                   {texts.say("Least used"), int(KeyRanking::Order::least)}},
                                  int(order), {}, std::nullopt, false, std::move(sound));
    connect(picker, &ChipPicker::selected, this, [this](const QVariant& value) {
        m_order = KeyRanking::Order(value.toInt());
        fill();
    });
    column->addWidget(picker, 0, Qt::AlignLeft);
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("keys"));
    m_scroll->setFixedHeight(440);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBars::follow(*m_scroll, theme);
    column->addWidget(m_scroll);
    fill();
}

void AllKeysList::fill()
{
    auto* holder = new QWidget;
    auto* pad = new QVBoxLayout(holder);
    pad->setContentsMargins(0, 0, 12, 0);
    pad->addWidget(new TopKeys(theme(), m_counts, m_order, m_counts.size(), m_texts));
    ScrollBars::holdSeeThrough(*m_scroll, holder);
}
