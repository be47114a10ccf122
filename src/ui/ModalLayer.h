#pragma once
#include <QString>

#include <optional>

// The modal layer's decisions, apart from its drawing: which layer takes clicks, where Escape
// goes, how the card changes and what a theme change does to the card's content.
class ModalLayer {
public:
    // How the layer moves from one card to the next.
    enum class Change {
        none,     // nothing shown before or after
        open,     // a card comes in over a clear window
        replace,  // another title: the old card goes out while the new one comes in
        swap,     // the same title: the new card takes the old one's place without moving
        close,    // the card goes out
    };
    // What becomes of a key press while the layer listens.
    enum class Key {
        passOn,     // not for us: delivered as usual
        toPopup,    // a menu or picker opened from the card is up: it gets the key, the card stays
        toInner,    // a layer within the card (a prize over the wheel) is up: it gets the key and closes
        closeCard,  // Escape closes the card, with its sound
    };
    // The property that marks a widget within the card as such a layer while it is shown.
    static constexpr const char* takesEscape = "takesEscape";

    explicit ModalLayer(QString paletteId) : m_paletteId(std::move(paletteId)) {}

    // A new card (its title) or none was stored.
    Change cardChanged(const std::optional<QString>& title);
    bool cardOpen() const { return m_title.has_value(); }

    // The dimmed backdrop takes clicks, and Escape is watched, exactly while a card is open; the
    // toast never takes a click.
    bool takesClicks() const { return cardOpen(); }
    bool watchesEscape() const { return cardOpen(); }

    // `popupOpen`: a popup window of the program is up; `meantForPopup`: the key was sent to it;
    // `innerOpen`: a layer within the card takes Escape. The innermost thing shown closes first.
    Key key(int key, bool popupOpen, bool meantForPopup, bool innerOpen = false) const;

    // The theme changed to this palette: true when the card's content must be built anew in the new
    // colours. A light/dark switch keeps the palette and only repaints.
    bool themeChanged(const QString& paletteId, bool rebuildsItself);

private:
    QString m_paletteId;
    std::optional<QString> m_title;
};
