#pragma once
#include "catalog/Costume.h"
#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "catalog/Note.h"
#include "friends-screen/PickerRules.h"
#include "friends-screen/ScreenServices.h"
#include "ui/PreviewBubble.h"
#include "ui/ThemedWidget.h"

#include <QDateTime>

#include <optional>

class ComposerModel;
class MascotActBus;
class MascotOnStage;
class StageMascots;
class FriendHours;
class MovingValue;
class QVariantAnimation;
class RoundButton;

// A costume in a round frame, worn by a character (a lamp as its symbol), glowing and ringed in
// its rarity colour.
class GiftPreview final : public ThemedWidget {
public:
    GiftPreview(const Theme& theme, Costume costume, MascotCharacter on, qreal size, QWidget* parent = nullptr);
    Costume costume() const { return m_costume; }
    MascotCharacter on() const { return m_on; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Costume m_costume;
    MascotCharacter m_on;
    qreal m_size;
};

// The user's mascot on a little glowing floor, playing its cue's act whenever the cue's take moves
// on; a stage that has just appeared counts its last take as 0, so it starts still.
class PlayingStage final : public ThemedWidget {
public:
    struct Cue {
        MascotAct act;
        int take = 0;
    };
    static constexpr qreal figure = 92;  // the mascot's square, standing at the bottom

    // With `mascots` the figure is live; without, a still drawing plays the act. A live one also
    // follows the acts asked of the user's mascots on `acts`.
    PlayingStage(const Theme& theme, StageMascots* mascots, MascotActBus* acts, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {120, 120}; }
    void set(MascotCharacter character, QList<Costume> costumes, std::optional<Cue> cue);
    // The act under way and how far it has got, 0 to 1; none while the mascot stands.
    std::optional<MascotAct> playing() const;
    QVariantAnimation* act() const { return m_act; }
    int lastTake() const { return m_lastTake; }
    MascotOnStage* live() const { return m_live; }  // none: the still drawing

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MascotCharacter m_character = MascotCharacter::razare;
    QList<Costume> m_costumes;
    std::optional<MascotAct> m_playing;
    int m_lastTake = 0;
    QVariantAnimation* m_act;
    MascotOnStage* m_live = nullptr;
};

// The composer's stage: the mascot doing what is composed, the gift beside it, the note over it,
// and the two round controls, play it again and watch it on this computer's screen.
class PreviewStage final : public ThemedWidget {
public:
    PreviewStage(const ScreenServices& services, ComposerModel& model, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {172, 150}; }
    PlayingStage* stage() const { return m_stage; }
    RoundButton* replayButton() const { return m_replay; }
    RoundButton* watchButton() const { return m_watch; }
    GiftPreview* gift() const { return m_gift; }      // none without a gift
    PreviewBubble* bubble() const { return m_bubble; }  // none without a note
    // The mascot's way to the left beside a gift, 0 to 24 pt, springing with each change of mode.
    MovingValue* aside() const { return m_aside; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void arrange();
    const ScreenServices& s;
    ComposerModel& m_model;
    PlayingStage* m_stage;
    RoundButton* m_replay;
    RoundButton* m_watch;
    QWidget* m_giftBox = nullptr;
    GiftPreview* m_gift = nullptr;
    PreviewBubble* m_bubble = nullptr;
    MovingValue* m_aside;
    std::optional<Costume> m_shownGift;
    MascotCharacter m_shownOn = MascotCharacter::razare;
    std::optional<Note> m_shownNote;
};

// One row of what has gone between the user and the friend: the direction disc, the title, the
// hellos and gifts, and how long ago the newest was.
class ExchangeSummary final : public ThemedWidget {
public:
    ExchangeSummary(const ScreenServices& services, const QString& icon, ThemeColor color, const QString& title,
                    QWidget* parent = nullptr);
    void set(const exchanges::Figures& figures);
    QString countsText() const;  // "3 · 1": hellos, then gifts
    QString lastText() const { return m_last; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ScreenServices& s;
    QString m_icon;
    ThemeColor m_color;
    QString m_title;
    QString m_hellos;
    QString m_gifts;
    QString m_last;
};

// The composer's preview column: the stage, then "From you" and "From them".
class PreviewColumn final : public ThemedWidget {
public:
    PreviewColumn(const ScreenServices& services, ComposerModel& model, QWidget* parent = nullptr);
    PreviewStage* stage() const { return m_stage; }
    ExchangeSummary* fromYou() const { return m_mine; }
    ExchangeSummary* fromThem() const { return m_theirs; }
    FriendHours* hours() const { return m_hours; }  // none without a friend

private:
    void follow();
    const ScreenServices& s;
    ComposerModel& m_model;
    PreviewStage* m_stage;
    ExchangeSummary* m_mine;
    ExchangeSummary* m_theirs;
    FriendHours* m_hours = nullptr;
};
