#pragma once
#include "ui/ThemedWidget.h"

#include <QFont>

// A caption over a figure with an optional remark: beside the figure on a shared baseline when
// both fit the width, else under it on one line.
class StatCell final : public ThemedWidget {
public:
    StatCell(const Theme& theme, QString label, QString value, std::optional<QString> detail, ThemeColor color,
             QWidget* parent = nullptr);

    void setValue(const QString& value, const std::optional<QString>& detail);

    // Whether figure and detail stand side by side in `width`.
    bool detailBeside(qreal width) const;
    // The height of a cell whose detail has gone under its figure: every stat row is this tall.
    static qreal tallestHeight();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal besideWidth() const;

    QString m_label, m_value;
    std::optional<QString> m_detail;
    ThemeColor m_color;
};

// A row of stat cells side by side, 16 px apart, all starting at the top; every row is as tall as
// the tallest shape a cell can take, so rows line up whatever their cells show.
class StatRow final : public QWidget {
public:
    explicit StatRow(const QList<QWidget*>& cells, QWidget* parent = nullptr);
};
