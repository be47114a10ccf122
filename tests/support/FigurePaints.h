#pragma once
// The paint events a widget and everything under it get, one of them (a figure) counted apart:
// whether a frame of the figure repaints the figure alone.
#include <QEvent>
#include <QWidget>

namespace testsupport {

class FigurePaints : public QObject {
public:
    FigurePaints(QWidget& root, const QObject& figure) : m_figure(&figure)
    {
        root.installEventFilter(this);
        for (QWidget* widget : root.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }

    int figures = 0;
    int others = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++(watched == m_figure ? figures : others);
        return false;
    }

private:
    const QObject* m_figure;
};

} // namespace testsupport
