#pragma once
#include "dashboard/DayRow.h"
#include "text/InterfaceText.h"
#include "ui/Chip.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QImage>
#include <QPointer>

class KeyHistory;
class PillButton;
class QVBoxLayout;
class TextLine;

// Every row of the day history in one pass: dates, chips and cells. The picture is kept and only
// drawn again when the rows, the width or the theme change, so the hover band moving beneath it
// costs nothing but a copy.
class DayRowsDrawing final : public ThemedWidget {
public:
    DayRowsDrawing(const Theme& theme, InterfaceText texts, QWidget* parent = nullptr);

    // Drawn again only when they differ; a day of another year than `thisYear` is dated with its year.
    void setRows(const QList<DayRow>& rows, int thisYear);
    // The widths of the figure columns, left to right; columns not given are DayRow::columnWidth wide.
    void setColumnWidths(const QList<qreal>& widths);
    const QList<DayRow>& rows() const { return m_rows; }
    int drawings() const { return m_drawings; }  // how often the rows were drawn

    // One chip at `x`, centred on the line `y`; gives the width it took.
    static qreal chip(QPainter& painter, const Theme& theme, const QString& label, const std::optional<QString>& icon,
                      Chip::Style style, qreal x, qreal y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void draw(QPainter& painter) const;

    InterfaceText m_texts;
    QList<DayRow> m_rows;
    QList<qreal> m_columnWidths;
    int m_thisYear = 0;
    QImage m_picture;
    bool m_stale = true;
    int m_drawings = 0;
};

// The rows of the day history with the band under the pointer, a layer of its own beneath them.
class DayRows final : public ThemedWidget {
public:
    using Row = DayRow;

    DayRows(const Theme& theme, InterfaceText texts, QWidget* parent = nullptr);

    void setRows(const QList<DayRow>& rows, int thisYear);
    // The widths of the figure columns, left to right; columns not given are DayRow::columnWidth wide.
    void setColumnWidths(const QList<qreal>& widths);
    std::optional<int> hovered() const { return m_hovered; }
    int hoverWrites() const { return m_hoverWrites; }
    DayRowsDrawing* drawing() const { return m_drawing; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setHovered(std::optional<int> row);
    void placeBand();

    QWidget* m_band;
    DayRowsDrawing* m_drawing;
    std::optional<int> m_hovered;
    int m_hoverWrites = 0;
};

// The card that lists every recorded day, newest first: 30 at first, 30 more at each press of its
// button. It reads the store again whenever the store changes.
class DayTable final : public ThemedWidget {
public:
    DayTable(const Theme& theme, const KeyHistory& history, InterfaceText texts, PressSound::Player sound,
             bool showsTitle, QWidget* parent = nullptr);

    void refresh();
    const DayTableModel& model() const { return m_model; }
    const DayTableModel::Built& built() const { return m_built; }
    DayRows* rows() const { return m_rows; }
    PillButton* moreButton() const { return m_more; }
    TextLine* countLine() const { return m_count; }

private:
    const KeyHistory& m_history;
    InterfaceText m_texts;
    PressSound::Player m_sound;
    DayTableModel m_model;
    DayTableModel::Built m_built;
    QVBoxLayout* m_column = nullptr;
    QList<qreal> m_columnWidths;  // the figure columns: wider where a language's heading needs it
    TextLine* m_count = nullptr;
    QWidget* m_body = nullptr;
    DayRows* m_rows = nullptr;
    QWidget* m_moreArea = nullptr;
    PillButton* m_more = nullptr;
};
