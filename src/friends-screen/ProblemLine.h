#pragma once
#include "ui/ThemedWidget.h"

#include "ui/WrappedLines.h"

#include <QFont>

// An error: the alert symbol and the text, on one line or wrapped onto up to `lines`.
class ProblemLine final : public ThemedWidget {
public:
    ProblemLine(const Theme& theme, const QString& text, QWidget* parent = nullptr, int lines = 1);
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    // The lines shown at a width.
    QStringList shownLines(int width) const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return m_lines > 1; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    int m_lines;
};
