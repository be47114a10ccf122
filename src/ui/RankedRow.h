#pragma once
#include "ui/ThemedWidget.h"

class TextLine;

// The widths of a ranked list's count and share columns: the usual ones, or wider where a
// language's compact figures ("18,2 тыс.", "100,0 %") need it, the same for every row of a list.
struct RankedColumns {
    int count = 44;
    int share = 40;
};

// One line of a ranked list, 24 px high: place, what is ranked, a middle part (usually a bar)
// taking the width left, the count in compact form and, when given, the share.
class RankedRow final : public ThemedWidget {
public:
    // `count` is the figure as shown, usually the compact form.
    RankedRow(const Theme& theme, int rank, const QString& count, std::optional<QString> share, QWidget* label,
              QWidget* middle, RankedColumns columns = {}, QWidget* parent = nullptr);

    // The columns that show every one of a list's counts and shares whole.
    static RankedColumns columnsFor(const QStringList& counts, const QStringList& shares = {});

    QString countText() const;
    bool hasShare() const { return m_share != nullptr; }
    QWidget* middle() const { return m_middle; }

    static constexpr int rowHeight = 24, rankWidth = 18, labelWidth = 100, countWidth = 44, shareWidth = 40,
                         spacing = 8;

private:
    TextLine* m_count;
    TextLine* m_share = nullptr;
    QWidget* m_middle;
};

// Tells its content how many rows of a fixed height fit into the height it is given, and rebuilds
// the content whenever that number changes.
class FittingRows final : public QWidget {
public:
    using Builder = std::function<QWidget*(int rows)>;

    FittingRows(qreal rowHeight, qreal spacing, Builder content, QWidget* parent = nullptr);

    // At least one row; one too when the height or the row pitch make no sense.
    static int rowCount(qreal height, qreal rowHeight, qreal spacing);
    int rows() const { return m_rows; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild(int rows);

    qreal m_rowHeight, m_spacing;
    Builder m_content;
    QWidget* m_shown = nullptr;
    int m_rows = 0;
};
