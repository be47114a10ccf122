#pragma once
#include "catalog/Costume.h"
#include "catalog/Rarity.h"
#include "economy-screen/CardServices.h"
#include "ui/KeptPicture.h"
#include "ui/Motion.h"
#include "ui/PaintedLines.h"
#include "ui/ThemedWidget.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class TextLine;
class QAbstractButton;

// A small capsule naming a rarity in its colour.
class RarityTag final : public ThemedWidget {
public:
    RarityTag(const CardServices& services, Rarity rarity, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    Rarity m_rarity;
};

// The list in which the user picks the mascot's character: the owned ones, then the locked ones,
// dimmed and grey, with what they cost.
class CharacterPicker final : public QWidget {
public:
    CharacterPicker(const CardServices& services, std::function<void()> done, QWidget* parent = nullptr);

private:
    void choose(MascotCharacter character);
    const CardServices& s;
    std::function<void()> m_done;
};

// The list in which the user picks what the mascot wears in one slot, "Nothing" first.
class SlotPicker final : public QWidget {
public:
    SlotPicker(const CardServices& services, Costume::Slot slot, std::function<void()> done, QWidget* parent = nullptr);

private:
    const CardServices& s;
};

// The card under the mascot: today's points and how near the next spin is. The line under the bar
// wraps onto a second line where a language needs it.
class NextSpinView final : public ThemedWidget, public PaintedLines {
public:
    explicit NextSpinView(const CardServices& services, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {300, heightForWidth(300)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QStringList cutLines() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the card is drawn from: its three lines, how far the bar is filled and its colours.
    struct Look {
        QString title, total, status;
        double fraction = 0;
        std::array<QRgb, 6> colours{};  // ground, border, label, figure and bar, track, status
        bool operator==(const Look&) const = default;
    };
    void paintLook(QPainter& painter, const Look& look) const;
    QString status() const;
    static constexpr int statusLines = 2;

    const CardServices& s;
    KeptPicture<Look> m_look;  // a prize's burst over it repaints it at every frame
};

// The left column of the card: the mascot on its lit stage, its name, kind and rarity, the
// buttons of the character and the five costume slots, each opening its picker, and the spin
// counter at the foot. On the ways-in shelf the stage shows the chosen way in instead.
class MascotStage final : public QWidget {
public:
    MascotStage(const CardServices& services, bool showsWay, QWidget* parent = nullptr);
    ~MascotStage() override;

    // The way in and the live mascot trade places with this fade.
    static Motion swapMotion() { return Motion::easeOut(0.2); }
    void setShowsWay(bool showsWay);
    bool showsWay() const { return m_showsWay; }
    QWidget* mascotLayer() const { return m_mascotLayer; }
    QWidget* wayLayer() const { return m_wayLayer; }
    // Plays the chosen way in on the desktop, as a friend's mascot arrives; one at a time. The
    // button is there only where a visit can be shown.
    void watch();
    bool watching() const;
    QAbstractButton* watchButton() const;
    // The key of the open picker ("who", or a slot's raw value); none when every picker is closed.
    const std::optional<QString>& open() const { return m_open; }
    // A press of the button with this key: opens its picker, or closes it when it is open.
    void toggle(const QString& key);
    QString tooltip(const QString& key) const;
    QList<QAbstractButton*> buttons() const { return m_buttons; }
    QWidget* picker() const;

private:
    void refresh();
    void closePicker();

    const CardServices& s;
    bool m_showsWay = false;
    std::optional<QString> m_open;
    QWidget* m_floor = nullptr;
    QWidget* m_mascot = nullptr;
    QWidget* m_portrait = nullptr;
    QWidget* m_mascotLayer = nullptr;
    QWidget* m_wayLayer = nullptr;
    // The preview on the desktop, closed at once when the stage goes.
    ShowcaseModel* m_preview = nullptr;
    QAbstractButton* m_watch = nullptr;
    TextLine* m_name = nullptr;
    TextLine* m_kind = nullptr;
    QWidget* m_tagRow = nullptr;
    QPointer<RarityTag> m_tag;
    QList<QAbstractButton*> m_buttons;
    QPointer<QFrame> m_popup;
    QObject* m_shownPopup = nullptr;  // the picker shown last, only compared: it may be half gone
};
