#pragma once
#include "economy/Costume.h"
#include "economy/MascotCharacter.h"
#include "friends-screen/ActionMenu.h"
#include "friends/Friends.h"
#include "ui/ContinuousCorners.h"
#include "ui/Motion.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QPointer>

#include <functional>

class PressMotion;
class QFrame;
class QLayout;
class QLineEdit;

// The small views the whole friends screen shares.

// Plays a button's sound the moment it is pressed down.
void playOnPress(QAbstractButton* button, PressSound& sound);

// Text in one font and colour of the theme, always plain (names and server texts are data, never
// markup), wrapped onto as many lines as it needs when asked.
class PlainText final : public QLabel {
public:
    PlainText(const Theme& theme, const QString& text, const QFont& font, ThemeColor color, bool wraps,
              QWidget* parent = nullptr);
    void setColor(ThemeColor color);

private:
    void recolor();
    const Theme& m_theme;
    ThemeColor m_color;
};

// A still mascot on a small lit stage: a soft round glow of the accent behind it and a shadow at
// its feet. The widget is the glow's square, 1.1 × size; the figure stands at its bottom.
class FriendsScreenStage final : public ThemedWidget {
public:
    FriendsScreenStage(const Theme& theme, MascotCharacter character, QList<Costume> costumes, qreal size,
                       QWidget* parent = nullptr);
    void setFigure(MascotCharacter character, QList<Costume> costumes);
    // The condition drawn (neutral calm at first) and a moment of an act: none for the resting
    // pose; no progress for the act's photo moment.
    void setPose(const MascotState& state, std::optional<MascotAct> act = std::nullopt,
                 std::optional<double> progress = std::nullopt);
    MascotCharacter character() const { return m_character; }
    const QList<Costume>& costumes() const { return m_costumes; }
    QRectF figureRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MascotCharacter m_character;
    QList<Costume> m_costumes;
    MascotState m_state;
    std::optional<MascotAct> m_act;
    std::optional<double> m_progress;
    qreal m_size;
};

// The place of a friend not there yet: a dashed rounded outline with a question mark, standing on
// a faint shadow, in a square of `size`.
class FriendToBe final : public ThemedWidget {
public:
    FriendToBe(const Theme& theme, qreal size, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The outline's frame: 0.62 × 0.66 of the size, with 0.1 × size of room below it.
    QRectF outline() const;
    qreal cornerRadius() const { return m_size * 0.22; }
    qreal markSize() const { return m_size * 0.26; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_size;
};

// The screen's large button: white text, after a symbol when it has one, on an accent capsule
// with an accent shadow under it; faint and without shadow while disabled, a little smaller while
// pressed. The shadow has room of its own around the capsule (shadowRoom), outside the hit area.
class BigButton final : public QAbstractButton {
public:
    static constexpr QMargins shadowRoom{10, 6, 10, 14};
    BigButton(const Theme& theme, const QString& text, std::optional<Chime> sound, PressSound::Player player,
              QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Keeps the width of the widest of its labels, so that a change of label moves nothing.
    void fitLabels(const QStringList& labels);
    void setSymbol(const QString& symbol);
    const QString& symbol() const { return m_symbol; }
    std::optional<Chime> sound() const { return m_sound.sound(); }
    QRectF capsule() const;
    qreal pressScale() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    qreal labelWidth(const QString& text) const;
    const Theme& m_theme;
    QFont m_font;
    QString m_symbol;
    PressSound m_sound;
    MovingValue* m_press;
};

// A round icon button: white on an accent disc when filled, else secondary on a card disc with a
// border ring. Also the circular toggle of a card's header (on: accent symbol and ring).
class RoundButton final : public QAbstractButton {
public:
    enum class Look { filled, plain, header };
    RoundButton(const Theme& theme, const QString& icon, Look look, qreal size, const QString& help,
                PressSound::Player player, QWidget* parent = nullptr);
    void setIcon(const QString& icon);
    void setOn(bool on);  // a header button's state
    bool isOn() const { return m_on; }
    const QString& icon() const { return m_icon; }
    void setHelp(const QString& help);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    const Theme& m_theme;
    QString m_icon;
    Look m_look;
    qreal m_size;
    bool m_on = false;
    PressSound m_sound;
    PressMotion* m_press;
};

// A one-line error: the alert symbol and the text.
class ProblemLine final : public ThemedWidget {
public:
    ProblemLine(const Theme& theme, const QString& text, QWidget* parent = nullptr);
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
};

// A round portrait of a person's mascot in what they wear, with a presence dot when asked.
class Avatar final : public ThemedWidget {
public:
    Avatar(const Theme& theme, const Friends::Person& person, qreal size, bool showsPresence, const QString& hereHelp,
           const QString& awayHelp, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The presence dot's colour: green while they are here, amber while away, no dot once gone.
    static std::optional<Color> color(const Friends::Person::Presence& presence);
    using ThemedWidget::color;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Friends::Person::Presence::Where> dot() const;
    Friends::Person m_person;
    qreal m_size;
    bool m_showsPresence;
};

// The list a "more" button opens, drawn from its menu's rules (ActionMenu): one row per item,
// 250 points wide; an armed row reads "Sure? Click again".
class ActionList final : public ThemedWidget {
public:
    using Item = ActionMenu::Item;
    ActionList(const Theme& theme, QList<Item> items, QString sure, PressSound::Player player,
               std::function<void()> close, QWidget* parent = nullptr);

    ActionMenu& menu() { return m_menu; }
    // A click on a row: arms it, or closes the list and runs its action.
    void click(int row);
    std::optional<int> armed() const { return m_menu.armed(); }
    QString shownTitle(int row) const { return m_menu.title(row, m_sure); }
    QRectF rowRect(int row) const;
    QSize sizeHint() const override;
    // How far the latest arming has come, 0 to 1 (an ease-out of 0.15 s while on screen).
    MovingValue& arming() { return m_arming; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int rowAt(QPointF at) const;
    qreal rowHeight(int row) const;
    void follow(int row);
    QColor armedFill(int row) const;
    ActionMenu m_menu;
    QString m_sure;
    // Arming eases in: the armed row's fill comes up as the one armed before lets go of its own.
    MovingValue m_arming;
    std::optional<int> m_letGo;
};

// The circular "more" button of the friends screen: a click opens its items as an ActionList in
// a popup under it, another click or a click outside closes it. The items are asked for each time
// it opens, so their texts are in the language of the moment.
class MoreButton final : public QAbstractButton {
public:
    using Item = ActionMenu::Item;
    MoreButton(const Theme& theme, std::function<QList<Item>()> items, QString sure, PressSound::Player player,
               QWidget* parent = nullptr);
    void toggle();
    bool isOpen() const { return list() != nullptr; }
    ActionList* list() const;
    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
    std::function<QList<Item>()> m_items;
    QString m_sure;
    PressSound m_sound;
    PressSound::Player m_player;
    QPointer<QFrame> m_popup;
};

// Takes every item out of a layout; its widgets are hidden now and deleted later, since the
// button that asked for this may be among them.
void emptyLater(QLayout* layout);

// The friends tab's cards: the card fill on a rounded rectangle, a border line inside its edge.
void paintScreenCard(QWidget* widget, const Theme& theme);

// The arrows and page number under a paged list; `turn` is called with -1 or 1.
QWidget* pageControls(const Theme& theme, const PressSound::Player& player, int shown, int count,
                      const std::function<void(int)>& turn, QWidget* parent);

// Opens `content` in a popup attached under `anchor`, the dashboard's card colour behind it;
// closes on a click outside. The popup deletes itself when it closes.
QFrame* openPopover(const Theme& theme, QWidget* anchor, QWidget* content);

// A frameless text field on a capsule: an optional symbol before it, any widgets after it; Return
// and Escape reach the owner.
class CapsuleField final : public ThemedWidget {
public:
    CapsuleField(const Theme& theme, const std::optional<QString>& icon, const QString& placeholder, const QFont& font,
                 ThemeColor ring, QMargins padding, QWidget* parent = nullptr);
    QLineEdit* edit() const { return m_edit; }
    void addTrailing(QWidget* widget);
    void setTextFont(const QFont& font);
    void setRingOpacity(qreal opacity) { m_ringOpacity = opacity; update(); }
    std::function<void()> onEscape;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recolor();
    QLineEdit* m_edit;
    ThemeColor m_ring;
    qreal m_ringOpacity = 1;
    ShapeCache m_shape;
};
