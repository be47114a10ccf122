#pragma once
#include "friends-screen/ComposerKinds.h"

#include <QWidget>

#include <optional>

class ComposerModel;
class QScrollArea;
struct ScreenServices;

// Where the composer shows its open step: the view of the step, built anew from the composer's
// state whenever it or the user's collection changes, in a scroll area that keeps its place.
class StepArea final : public QWidget {
public:
    StepArea(const ScreenServices& services, ComposerModel& model, QWidget* parent = nullptr);

    // The view of the open step; none for a step without one.
    QWidget* view() const;
    // Builds the view of the open step now, as a change of state would.
    void rebuild();

private:
    const ScreenServices& s;
    ComposerModel& m_model;
    QScrollArea* m_scroll;
};

// The view of one step of the composer in its mode, or none for a step it has no view for.
QWidget* stepView(const ScreenServices& services, ComposerModel& model, QWidget* parent);
