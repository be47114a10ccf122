#pragma once
#include "friends/PersonRecord.h"
#include "games/DuelBoards.h"
#include "friends/ServerLink.h"
#include "games/DuelRecords.h"
#include "motion/Fade.h"
#include "text/InterfaceText.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class Duels;
class QGraphicsOpacityEffect;
class QLabel;
class QVBoxLayout;
namespace platform {
class Clock;
}

// What the duel views are built on.
struct DuelViewServices {
    const Theme& theme;
    InterfaceText texts;
    Duels& duels;
    const platform::Clock& clock;
    PressSound::Player sound;  // the buttons' press sounds and the whoosh of a challenge sent
    // The darts games of the duels; none: a plain frame stands in their place.
    DuelBoards* boards = nullptr;
};

// The small red capsule that marks a duel waiting on the user: "duel" for a challenge, "your
// turn" otherwise. Whoever shows it decides when.
class DuelWaiting final : public ThemedWidget {
    Q_OBJECT
public:
    DuelWaiting(const Theme& theme, const InterfaceText& texts, const duelrecords::Duel& duel,
                QWidget* parent = nullptr);
    const QString& label() const { return m_label; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    QFont m_font;
};

// The score table of one duel: a row per board with the user's points and the friend's, and the
// two totals.
class DuelScore final : public ThemedWidget {
    Q_OBJECT
public:
    DuelScore(const Theme& theme, const InterfaceText& texts, const duelrecords::Duel& duel, const QString& name,
              QWidget* parent = nullptr);
};

// The head-to-head card with one friend: the tally (when asked for), the latest past duels and the
// button that opens the rest.
class HeadToHead final : public ThemedWidget {
    Q_OBJECT
public:
    HeadToHead(const DuelViewServices& services, duelrecords::Record record, QString name,
               std::optional<QString> shown, bool withTally, QWidget* parent = nullptr);
    bool showsAll() const { return m_all; }
    // Opens or closes the duels past the first three: they unfold over 0.2 s, eased out.
    void toggle();
    // How far the duels past the first three are open, 0 to 1, on the panel's clock.
    double opened() const;
    // The tally of the record, big on the card, small under a duel's result.
    static QWidget* tally(const DuelViewServices& services, const duelrecords::Record& record, const QString& name,
                          bool big, QWidget* parent);

private:
    void build();
    void unfold();
    const DuelViewServices& s;
    duelrecords::Record m_record;
    QString m_name;
    std::optional<QString> m_shown;
    bool m_withTally;
    bool m_all = false;
    QWidget* m_extra = nullptr;  // the duels past the first three
    QGraphicsOpacityEffect* m_extraFade = nullptr;
    QLabel* m_more = nullptr;
    motion::Fade m_opening;
    QTimer m_frames;  // runs only while the list unfolds
};

// The "Darts" tab of a friend's panel: the duel card and the head-to-head record, or, while the
// duel is on, the game beside the score. It reads everything from the duels and loads them again
// each time it is shown and each time another friend is.
class DuelPanel final : public ThemedWidget {
    Q_OBJECT
public:
    DuelPanel(DuelViewServices services, friendsrecords::Person person, QWidget* parent = nullptr);

    const friendsrecords::Person& person() const { return m_person; }
    // Another friend: the load starts again, and a late reply for the one before is dropped.
    void setPerson(friendsrecords::Person person);
    bool isBusy() const { return m_busy; }
    const std::optional<QString>& problem() const { return m_problem; }

    // The action row's operations.
    void challenge();
    void answer(const duelrecords::Duel& duel, bool yes);

signals:
    void loaded();  // the duels and the record of the friend shown are in, or could not be had

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void load();
    void rebuild();
    void settled(const std::optional<ServerLink::Problem>& problem);
    QWidget* gameLayout(const duelrecords::Duel& duel);
    QWidget* cardLayout(const std::optional<duelrecords::Duel>& duel);
    QWidget* box(const std::optional<duelrecords::Duel>& duel);
    QWidget* result(const duelrecords::Duel& duel);
    QWidget* actions(const std::optional<duelrecords::Duel>& duel, bool asked);
    std::optional<duelrecords::Record> record() const;

    DuelViewServices s;
    friendsrecords::Person m_person;
    bool m_busy = false;
    std::optional<QString> m_problem;
    int m_generation = 0;  // grows with each load: a reply to an older one is dropped
    bool m_hidden = false;  // hidden since the last load: showing it again loads anew
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
};
