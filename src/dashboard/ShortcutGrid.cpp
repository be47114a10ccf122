#include "dashboard/ShortcutGrid.h"

#include "activity/KeyNames.h"
#include "activity/Shortcut.h"
#include "dashboard/KeyChip.h"
#include "dashboard/KeyRanking.h"
#include "text/Fmt.h"
#include "text/Phrase.h"
#include "ui/Bar.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/PlainText.h"
#include "ui/RankedRow.h"
#include "ui/TextLine.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

QString KeyViewTexts::say(const Phrase& phrase) const
{
    return render ? render(phrase) : phrase.written();
}

QString KeyViewTexts::shown(const QString& text) const
{
    return lower ? lower(text) : text;
}

QString KeyViewTexts::compact(qint64 count) const
{
    return shown(fmt.compact(count));
}

QString KeyViewTexts::keyLabel(qint64 code) const
{
    return shown(names.shortLabel(int(code)));
}

namespace {

QWidget* chips(const Theme& theme, qint64 code, qreal size, int spacing, const KeyViewTexts& texts)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    for (const QString& part : Shortcut::parts(int(code), texts.names))
        row->addWidget(new KeyChip(theme, texts.shown(part), size), 0, Qt::AlignVCenter);
    row->addStretch(1);
    return line;
}

// One card of the grid on the page's background, outlined.
class ShortcutCard final : public ThemedWidget {
public:
    ShortcutCard(const Theme& theme, qint64 code, qint64 count, qint64 total, qint64 top, const KeyViewTexts& texts)
        : ThemedWidget(theme)
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(14, 14, 14, 14);
        column->setSpacing(10);
        auto* head = new QHBoxLayout;
        head->setSpacing(4);
        for (const QString& part : Shortcut::parts(int(code), texts.names))
            head->addWidget(new KeyChip(theme, texts.shown(part), 24), 0, Qt::AlignVCenter);
        head->addStretch(1);
        head->addSpacing(6);
        // The count is never cut: the chips give way to it.
        auto* figure = new TextLine(theme, texts.compact(count), Fonts::ui(14, QFont::Medium, Fonts::Design::monospaced),
                                    &Palette::text);
        figure->setMinimumWidth(figure->sizeHint().width());
        figure->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        head->addWidget(figure);
        column->addLayout(head);
        const auto meaning = Shortcut::meaning(int(code), texts.names, texts.render);
        const QString line = meaning ? *meaning : texts.say(Phrase::of(texts.fmt.share(count, total), " of shortcuts"));
        auto* meaningLine = new TextLine(theme, line, Fonts::ui(12), &Palette::secondary);
        meaningLine->setObjectName(QStringLiteral("meaning"));
        column->addWidget(meaningLine);
        auto* bar = new Bar(theme, double(count) / double(top), &Palette::accent, 4);
        bar->setFixedHeight(4);
        column->addWidget(bar);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ContinuousCorners::rect(rect(), 10), role(&Palette::background));
        painter.strokePath(ContinuousCorners::insideStroke(rect(), 10), QPen(role(&Palette::border), 1));
    }
};

// The note of an empty grid or list: a sentence, wrapped rather than cut where a language runs long.
QWidget* emptyText(const Theme& theme, const QString& text, qreal size)
{
    auto* label = new PlainText(theme, text, Fonts::ui(size), &Palette::tertiary, true);
    label->setObjectName(QStringLiteral("empty"));
    return label;
}

} // namespace

ShortcutGrid::ShortcutGrid(const Theme& theme, const QHash<qint64, qint64>& counts, int limit, int columns,
                           const KeyViewTexts& texts, QWidget* parent)
    : ThemedWidget(theme, parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    const QList<KeyRanking::Entry> shown = KeyRanking::ranked(counts, KeyRanking::Order::most, std::max(0, limit));
    if (shown.isEmpty()) {
        grid->addWidget(emptyText(theme, texts.say(
            "No shortcuts yet \u2014 Ctrl+C, Ctrl+V and friends show up here as you use them."), 13), 0, 0);
        return;
    }
    columns = std::max(1, columns);
    const qint64 total = KeyRanking::total(counts);
    const qint64 top = std::max<qint64>(1, shown.first().second);
    const auto rows = KeyRanking::gridRows(shown, columns);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c < rows[r].size()) {
                const auto& [code, count] = rows[r][c];
                grid->addWidget(new ShortcutCard(theme, code, count, total, top, texts), r, c);
            } else {
                auto* filler = new QWidget;  // keeps the short row's cards as wide as the others
                filler->setObjectName(QStringLiteral("filler"));
                filler->setFixedHeight(1);
                grid->addWidget(filler, r, c, Qt::AlignTop);
            }
        }
    }
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
}

ShortcutList::ShortcutList(const Theme& theme, const QHash<qint64, qint64>& counts, int limit,
                           const KeyViewTexts& texts, QWidget* parent)
    : ThemedWidget(theme, parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    const QList<KeyRanking::Entry> shown = KeyRanking::ranked(counts, KeyRanking::Order::most, std::max(0, limit));
    if (shown.isEmpty())
        column->addWidget(emptyText(
            theme, texts.say("None yet \u2014 Ctrl+C, Ctrl+V and friends show up here as you use them."), 12.5));
    const qint64 total = KeyRanking::total(counts);
    QStringList figures;
    for (const auto& entry : shown)
        figures << texts.compact(entry.second);
    const RankedColumns widths = RankedRow::columnsFor(figures);
    for (int i = 0; i < shown.size(); ++i) {
        const auto& [code, count] = shown[i];
        auto* middle = new TextLine(theme, Shortcut::meaning(int(code), texts.names, texts.render).value_or(QString()),
                                    Fonts::ui(12), &Palette::secondary);
        middle->setMinimumScale(0.85);
        auto* row = new RankedRow(theme, i + 1, figures[i], std::nullopt, chips(theme, code, 22, 3, texts), middle,
                                  widths);
        // Formatted numbers only: nothing here goes through the translation tables.
        row->setToolTip(texts.fmt.integer(count) + QStringLiteral(" \u00B7 ") + texts.fmt.share(count, total));
        column->addWidget(row);
    }
    column->addStretch(1);
}
