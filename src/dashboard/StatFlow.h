#pragma once
#include <QList>
#include <QWidget>

class QGridLayout;

// The figures under the activity chart, 16 px apart, sharing the width: all in one row while each
// has the width its lines take, else in rows of half of them, or of a third, as a narrow window or
// a longer language needs.
class StatFlow final : public QWidget {
public:
    static constexpr int spacing = 16;

    explicit StatFlow(QWidget* parent = nullptr);

    // The cells shown, in their order; the ones shown before go.
    void setCells(const QList<QWidget*>& cells);
    int columns() const { return m_columns; }
    // The most cells in a row of `width` that each have the width they need.
    int columnsFor(int width) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    void arrange(int columns);
    static int need(const QWidget& cell);

    QList<QWidget*> m_cells;
    QGridLayout* m_grid = nullptr;
    int m_columns = 0;
};
