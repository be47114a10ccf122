#pragma once
#include "catalog/Entrance.h"
#include "friends-screen/ScreenServices.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>

#include <optional>

class ChooseButton;
class ComposerModel;
class PressMotion;

// A way in the user has, in the way-in step's grid: its symbol in its rarity colour and its title
// on a rounded card. The chosen one is marked and carries the choose button at its trailing end.
class EntranceCell final : public QAbstractButton {
public:
    EntranceCell(const ScreenServices& services, Entrance entrance, bool chosen, std::function<void()> choose,
                 QWidget* parent = nullptr);
    Entrance entrance() const { return m_entrance; }
    bool chosen() const { return m_chosen; }
    ChooseButton* chooseButton() const { return m_choose; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const ScreenServices& s;
    Entrance m_entrance;
    bool m_chosen;
    QString m_title;
    PressSound m_sound;
    PressMotion* m_press;
    ChooseButton* m_choose = nullptr;
};

// The "Arrival" step: how the mascot arrives on the friend's screen. The ways in the user has, the
// chosen one marked, then a faint chip for each one still in the market, and where those come
// from. A tap stores the way in at once, for every friend; the choose button goes back a step.
class EntrancePicker final : public ThemedWidget {
public:
    EntrancePicker(const ScreenServices& services, ComposerModel& model, QWidget* parent = nullptr);
    // The grid's cells as shown: the ways in the user has, then the locked chips.
    QList<QWidget*> cells() const;
    QList<EntranceCell*> usable() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    void fill();
    const ScreenServices& s;
    ComposerModel& m_model;
    QWidget* m_grid = nullptr;
    QList<QWidget*> m_cells;
    class QVBoxLayout* m_column = nullptr;
    QString m_shownFor;  // the stored way in and owned ids the grid was built for
};
