#pragma once
#include <QObject>
#include <QPointer>

class QWidget;

// The keyboard while a modal card is up: Tab and Shift+Tab go round the card's controls (round
// those of a layer shown within it, while one is), never out to the dimmed window beneath; the
// control the keyboard was on as the card came up gets it back as the card goes. Menus and
// popovers opened over the card are windows of their own, whose Tab stays in them by itself.
class ModalFocus final : public QObject {
public:
    explicit ModalFocus(QObject* parent = nullptr) : QObject(parent) {}
    ~ModalFocus() override;

    // A card is up (or another took its place): the keyboard's place beneath it, as it first came
    // up, is kept.
    void hold(QWidget* card);
    // A card goes for another: the keyboard leaves it for the next one, not for the window beneath.
    void leave(QWidget& card);
    // The card goes: the keyboard goes back to its place beneath, if that is still there to take it.
    void release();

    // A shown widget of the card that takes Escape for itself (a prize over the wheel), if any.
    static QWidget* innerLayer(QWidget& card);
    // Moves the focus to the next (or previous) control of `scope` that Tab reaches, going round;
    // false when it has none.
    static bool cycle(QWidget& scope, bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* scope() const;

    QPointer<QWidget> m_card;
    QPointer<QWidget> m_before;
    bool m_watching = false;
};
