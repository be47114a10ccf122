#pragma once
#include "text/Language.h"
#include "ui/ThemedWidget.h"

#include <QFont>

class CapsLabel;
class QHBoxLayout;
class TextLine;

// One line made of pieces of text in one font, each piece in its own colour: a change in green or
// red before its words. Plain text; when too wide it shrinks to a minimum scale, then is cut at
// the end.
class TextRuns final : public ThemedWidget {
public:
    struct Run {
        QString text;
        ThemeColor color;
    };

    TextRuns(const Theme& theme, QList<Run> runs, QFont font, qreal minimumScale = 1.0, QWidget* parent = nullptr);

    void setRuns(QList<Run> runs);
    const QList<Run>& runs() const { return m_runs; }
    QString text() const;
    bool fits() const;  // the whole text shows at the current width

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Run> m_runs;
    QFont m_font;
    qreal m_minimumScale;
};

// A labelled number cell of the dashboard's header row: the caption in capitals with a tinted
// symbol at the far end, the value (one line, shrinking to half before it is cut) and the detail
// line under it. It fills the room its row gives it, 22 px inside every edge.
class OverviewCell final : public ThemedWidget {
public:
    static constexpr int padding = 22, spacing = 10;
    static constexpr qreal valueMinimumScale = 0.5, detailMinimumScale = 0.8;

    OverviewCell(const Theme& theme, const QString& label, Language language, const QString& icon,
                 ThemeColor iconColor, QWidget* value, QWidget* detail, QWidget* parent = nullptr);

    QWidget* value() const { return m_value; }
    QWidget* detail() const { return m_detail; }
    // The narrowest the cell shows its caption whole in beside its symbol.
    int leastWidth() const;

    // The detail font: 13 px regular; its pieces default to the secondary colour.
    static QFont detailFont();

private:
    CapsLabel* m_caption;
    QHBoxLayout* m_header;
    QWidget* m_symbol;
    QWidget* m_value;
    QWidget* m_detail;
};
