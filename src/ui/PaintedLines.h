#pragma once
#include <QStringList>

// A view that lays out and paints lines of text itself, not through labels: which of its lines do
// not show whole at its present size, so that the views' cut-text checks see them too.
class PaintedLines {
public:
    virtual QStringList cutLines() const = 0;

protected:
    ~PaintedLines() = default;
};
