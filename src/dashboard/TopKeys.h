#pragma once
#include "dashboard/KeyRanking.h"
#include "dashboard/ShortcutGrid.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

// A line 1 px wide in the border colour: the divider of the keys card and its capsule.
class BorderRule final : public ThemedWidget {
public:
    using ThemedWidget::ThemedWidget;
    QSize sizeHint() const override { return {1, 1}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Keys ranked busiest or quietest first: rank, the key as a chip, a bar against the busiest row
// shown, the count and its share of all presses.
class TopKeys final : public ThemedWidget {
public:
    TopKeys(const Theme& theme, const QHash<qint64, qint64>& counts, KeyRanking::Order order, qsizetype limit,
            const KeyViewTexts& texts, QWidget* parent = nullptr);
};

// The busiest keys beside the quietest of the rest, `limit` rows each, with a divider between.
class KeyExtremes final : public ThemedWidget {
public:
    KeyExtremes(const Theme& theme, const QHash<qint64, qint64>& counts, qsizetype limit, const KeyViewTexts& texts,
                QWidget* parent = nullptr);
};

// Every key of the range in the order the chips choose; the order lives in the host, so the list
// opens again as it was left.
class AllKeysList final : public ThemedWidget {
public:
    AllKeysList(const Theme& theme, const QHash<qint64, qint64>& counts, KeyRanking::Order& order,
                const KeyViewTexts& texts, PressSound::Player sound, QWidget* parent = nullptr);

private:
    void fill();

    QHash<qint64, qint64> m_counts;
    KeyRanking::Order& m_order;
    KeyViewTexts m_texts;
    class QScrollArea* m_scroll;
};
