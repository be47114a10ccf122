#pragma once
class QString;
class QWidget;

// Where the duel views get the darts game of a duel: kept outside the view that shows it, so that
// a throw under way survives the view.
class DuelBoards {
public:
    virtual ~DuelBoards() = default;
    // The game of the duel, drawn in `parent`.
    virtual QWidget* duelBoard(const QString& duelId, QWidget* parent) = 0;
};
