#pragma once
#include "text/Language.h"
#include "ui/ThemedWidget.h"

// A caption in capital letters, spaced wide, in the interface language's case rules.
class CapsLabel final : public ThemedWidget {
public:
    // `language` is the interface language (Turkish capitals differ; joined scripts are not spaced).
    CapsLabel(const Theme& theme, const QString& text, Language language, QWidget* parent = nullptr);

    // Capital letters under the language's own rules (Turkish i becomes İ).
    static QString capitals(const QString& text, Language language);

    QString shownText() const { return m_text; }
    qreal tracking() const { return m_font.letterSpacing(); }
    bool fits() const;  // the whole text shows at the current width
    bool fitsIn(qreal width) const;  // the whole text would show `width` wide
    int leastWidth() const;  // the narrowest it shows whole in, shrunk as far as it may

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr qreal minimumScale = 0.8;  // shrinks this far before it is cut
    QString m_text;
    QFont m_font;
};
