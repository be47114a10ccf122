#pragma once
#include "ui/ThemedWidget.h"

// A caption in capital letters, spaced wide, in the interface language's case rules.
class CapsLabel final : public ThemedWidget {
public:
    // `language` is the interface language's code (Turkish capitals differ; joined scripts are
    // not spaced).
    CapsLabel(const Theme& theme, const QString& text, const QString& language, QWidget* parent = nullptr);

    QString shownText() const { return m_text; }
    qreal tracking() const { return m_font.letterSpacing(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
};
