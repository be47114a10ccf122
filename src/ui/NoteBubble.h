#pragma once
#include "catalog/Note.h"
#include "text/Language.h"
#include "ui/ContinuousCorners.h"
#include "ui/ThemedWidget.h"

class InterfaceText;

// One note of a hello or a gift as a rounded speech bubble: the composer's grid of notes is built
// from these. Its colours and line count are chosen by look(), which needs no widget.
class NoteBubble final : public ThemedWidget {
public:
    struct Look {
        Color accent;                // the palette's secondary for a built-in note, else its rarity's
        bool goldGradient = false;   // the legendary notes' fill, picked or not
        Color fill;                  // otherwise: accentSoft when picked, else the background
        Color border;
        qreal borderOpacity = 1;
        qreal borderWidth = 1;
        QFont::Weight weight = QFont::Medium;
        int maxLines = 3;
        bool operator==(const Look&) const = default;
    };
    static Look look(Note note, bool picked, bool oneLine, const Palette& palette);

    static constexpr qreal fontSize = 12.5;
    static constexpr qreal radius = 11;
    static constexpr qreal leading = 11;   // the inset before the text; after it, this and `room`
    static constexpr qreal vertical = 7;   // above and below

    // `room` keeps space free at the trailing end inside the bubble; the text is the note's in
    // `language`, rendered through the interface translations.
    NoteBubble(const Theme& theme, const InterfaceText& texts, Note note, Language language, bool picked = false,
               bool oneLine = false, qreal room = 0, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    bool hasHeightForWidth() const override { return !m_oneLine; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF textRect(const QRectF& bounds) const;
    QString shownText(qreal width) const;  // wrapped into the lines there is room for

    Note m_note;
    Language m_language;
    bool m_picked;
    bool m_oneLine;
    qreal m_room;
    QString m_text;
    QFont m_font;
    ShapeCache m_shape;
};
