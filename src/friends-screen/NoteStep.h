#pragma once
#include "catalog/Note.h"
#include "friends-screen/StepLists.h"

#include <QWidget>

#include <functional>
#include <optional>

class StepCell;
struct ScreenServices;

// The message step: "say nothing", the notes the user may send, then, faint, the notes still to
// buy, in two columns, with a line under them on where the faint ones come from. A cell writes the
// pick through `pick`; with `choose`, the picked cell carries the choose button that runs it.
class NoteStep final : public QWidget {
public:
    NoteStep(const ScreenServices& services, Note::Kind kind, std::optional<Note> picked,
             std::function<void(std::optional<Note>)> pick, std::function<void()> choose, QWidget* parent = nullptr);

    const QList<steps::NoteCell>& cells() const { return m_cells; }
    // The cells in order: "say nothing" and the sayable notes (StepCell), then the faint notes.
    const QList<StepCell*>& buttons() const { return m_buttons; }
    QWidget* hint() const { return m_hint; }

private:
    QList<steps::NoteCell> m_cells;
    QList<StepCell*> m_buttons;
    QWidget* m_hint = nullptr;
};
