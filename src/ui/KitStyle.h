#pragma once
#include <QProxyStyle>

#include <optional>

class QPushButton;
class Theme;

// The look of the kit's stock buttons. A button says which of the kit's buttons it is in its
// property "buttonKind" and is drawn here in the theme's colours; every other control (and every
// other part of a button) goes to the base style. The buttons keep what a QPushButton brings: the
// keyboard, the hit area, the accessible name from the text.
class KitStyle final : public QProxyStyle {
public:
    enum class Kind {
        pill,           // a capsule: card fill, border outline, text colour
        prominentPill,  // a capsule: accent fill, white text
        row,            // a list row holding its content, lit with accentSoft under the pointer
        bare,           // no chrome: the content the button holds is all it shows
        chip,           // a segment of a picker: its text, on an accentSoft capsule while chosen (on)
        round,          // a disc holding a symbol (RoundButton), sinking while pressed
        more,           // the 28-point "more" disc: card at 90 %, border ring, an ellipsis
        big,            // a screen's large accent capsule with its shadow (BigButton)
        smallPill,      // a small card capsule ringed in border: a leading symbol and its text, tertiary
                        // while disabled
        softPill,       // a small accentSoft capsule ringed in accent: a leading symbol and its text in accent
        softDisc,       // a small accentSoft disc ringed in accent, holding a symbol in accent
        smallDisc,      // a small card disc ringed in border, holding a symbol in the text colour
        pick,           // an accent capsule: white bold text and an arrow pointing the way it reads
        locked,         // a faint card with a dashed edge, holding content: something not owned yet
        quietPill,      // a card capsule ringed in border: a leading symbol and its text in secondary, in
                        // the button's font, fading a little while pressed
        menuPill,       // a card capsule ringed in border holding content (a menu's choice), track while
                        // pressed
        segment,        // a segment of a two-way switch on a track: a symbol and its text, a raised card
                        // capsule while chosen (on)
        send,           // an accent capsule: a symbol that may be changing (a SymbolSwap child) and a white
                        // text cut at its end, and a price chip when it costs (setPriced)
        stepTab,        // a tab of a row of steps: an optional symbol and its text, an accentSoft capsule
                        // while its step is open (on)
        panelTab,       // a tab of a panel's bar: its symbol and text, bolder and underlined in accent while
                        // open (on), an accent dot after the text while it has news (setDot)
        preset,         // a capsule holding a short figure, ringed in border, taking on the accent and white
                        // as it is selected: its one MovingValue child, 0 to 1, says how far
        bareSymbol,     // a symbol alone, 2 points in from each side, in accent (tertiary while faint,
                        // setFaint), shrinking while pressed
    };

    // The theme's style: made the first time a button asks and owned by the theme, which outlives
    // every widget drawn in it.
    static KitStyle* of(const Theme& theme);
    // Makes `button` a kit button of `kind`: drawn by the theme's style, repainted when the theme
    // changes, never a dialog's default. What every kit button shares besides comes with kitButton.
    static void dress(QPushButton* button, const Theme& theme, Kind kind);
    static std::optional<Kind> kindOf(const QWidget* widget);

    // A pill's measures in its font: the side of a symbol in it, the gap after a leading one, and
    // the size of the pill around a text or one symbol.
    static qreal pillSymbolSide(const QFont& font);
    static constexpr qreal pillLeadingGap = 6;
    static QSize pillSize(const QFont& font, const QString& text, bool symbolOnly, bool leading);
    // A squeezed chip's text shrinks to no less than this of its size.
    static constexpr qreal chipMinimumScale = 0.8;
    // The symbol of a kind that shows one (the small pills and discs).
    static void setSymbol(QPushButton* button, const QString& symbol);
    // The small kinds' measures: their one font, the size of each around its text, a disc's side.
    static QFont smallFont();
    static QSize smallPillSize(const QString& text);
    static QSize softPillSize(const QString& text);
    static constexpr int discSide = 22;
    static QFont pickFont();
    static QSize pickSize(const QString& text);
    static QSize quietPillSize(const QFont& font, const QString& text);
    // A send capsule's price chip, and its size around a text: its least gives the whole text up.
    static void setPriced(QPushButton* button, bool priced);
    static QSize sendSize(const QString& text, bool priced, bool least);
    // A panel tab's dot, its fonts open or shut, and its measures.
    static void setDot(QPushButton* button, bool dot);
    static QFont panelTabSymbolFont(bool open);
    static QFont panelTabTitleFont(bool open);
    // A bare symbol in tertiary rather than accent: it cannot be used yet.
    static void setFaint(QPushButton* button, bool faint);
    static constexpr qreal panelTabPadX = 10, panelTabPadY = 8, panelTabGap = 6, panelTabDot = 5,
                           panelTabUnderline = 2;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    explicit KitStyle(const Theme& theme);
    void drawPill(const QStyleOption& option, QPainter& painter, const QWidget& widget, bool prominent) const;
    void drawChip(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawRound(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawMore(QPainter& painter, const QWidget& widget) const;
    void drawBig(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawSmallPill(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawSoftPill(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawDisc(const QStyleOption& option, QPainter& painter, const QWidget& widget, bool soft) const;
    void drawPick(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawLocked(const QStyleOption& option, QPainter& painter) const;
    void drawQuietPill(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawMenuPill(const QStyleOption& option, QPainter& painter) const;
    void drawSegment(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawSend(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawStepTab(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawPanelTab(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawPreset(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;
    void drawBareSymbol(const QStyleOption& option, QPainter& painter, const QWidget& widget) const;

    const Theme& m_theme;
};
