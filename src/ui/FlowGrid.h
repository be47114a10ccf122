#pragma once
#include <QLayout>
#include <QList>

// Cells in rows of equal columns, filled row by row from the leading edge: as many columns as fit
// at the minimum column width (never fewer than one), or a fixed count. The columns share the
// width; a row is as tall as its tallest cell at its column's width. Cells are stretched to their
// column, or left at their own width at the column's leading edge.
class FlowGrid final : public QLayout {
public:
    struct Spec {
        int minimumColumn = 0;   // adaptive columns at least this wide
        int columns = 0;         // a fixed number of columns; 0: adaptive
        int columnSpacing = 0;
        int rowSpacing = 0;
        bool stretch = true;     // cells take their column's width
    };

    explicit FlowGrid(Spec spec, QWidget* parent = nullptr);
    ~FlowGrid() override;

    const Spec& spec() const { return m_spec; }
    // How many columns a width holds.
    static int columnsFor(const Spec& spec, int width);
    // The width of each of `columns` columns across `width`.
    static qreal columnWidth(const Spec& spec, int width, int columns);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the cells out across `rect` (placing them when `place`); returns the height used.
    int arrange(const QRect& rect, bool place) const;

    Spec m_spec;
    QList<QLayoutItem*> m_items;
};
