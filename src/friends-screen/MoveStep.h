#pragma once
#include "friends-screen/StepLists.h"

#include <QWidget>

class ComposerModel;
class StepCell;
struct ScreenServices;

// The move step of a hello: a chip for every move the user may send, then a locked chip for every
// move still to buy, in columns at least 150 points wide. A chip picks its move (the preview plays
// it again); the picked one carries the choose button that goes on to the message.
class MoveStep final : public QWidget {
public:
    MoveStep(const ScreenServices& services, ComposerModel& model, QWidget* parent = nullptr);

    const QList<steps::MoveCell>& cells() const { return m_cells; }
    // The chips in order: move chips (StepCell) first, then locked chips (LockedChip).
    const QList<QWidget*>& chips() const { return m_chips; }

private:
    QList<steps::MoveCell> m_cells;
    QList<QWidget*> m_chips;
};
