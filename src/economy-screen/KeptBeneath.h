#pragma once
#include <QImage>
#include <QObject>
#include <QRegion>

#include <utility>

class QPainter;
class QWidget;

// The card's views say here when they change: a view wholly under an opaque layer (the prize's
// burst keeping a picture of what lies beneath it) is not repainted by its window, which drops
// its updates there, so the layer over it is told instead. Kept by the card and handed to its views
// with the card's services.
class ViewChanges final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // `view` changed in `area`, in its own coordinates.
    void changed(const QWidget& view, const QRegion& area);
    // The whole of `view` changed.
    void changed(const QWidget& view);

signals:
    void viewChanged(const QWidget* view, const QRegion& area);
};

// A picture of what lies beneath one widget, in its coordinates and at its device pixel ratio,
// drawn by the views there themselves from the window down, leaving out the widget and all that
// stands over it. Kept until a part of it is told stale, and drawn again there only.
class KeptBeneath {
public:
    explicit KeptBeneath(QWidget& over) : m_over(over) {}

    // What lies beneath changed in `area` (the widget's coordinates).
    void stale(const QRegion& area) { m_fresh -= area; }
    void staleAll() { m_fresh = QRegion(); }
    // Lays what lies beneath down in `region`, drawing the stale parts of it again first: onto the
    // window, over the window's ground, as the window lays its views down; else (a picture taken of
    // the widget) drawn anew, over what the painter's device holds.
    void paint(QPainter& painter, const QRegion& region, qreal ratio, bool onWindow);
    // The picture as the window has it beneath, over the window's ground, drawn again first where
    // it is stale within `region`: for a widget laying it down itself.
    const QImage& picture(const QRegion& region, qreal ratio);
    // While the views beneath draw themselves into the picture.
    bool taking() const { return m_taking; }
    // Where the picture was drawn again since last asked, in its pixels: what is made from it is
    // stale there.
    QRegion takeRedrawn() { return std::exchange(m_redrawn, QRegion()); }

private:
    // Draws what lies beneath in `area` over what `picture` holds there.
    void take(QImage& picture, const QRegion& area);

    QWidget& m_over;
    QImage m_picture;
    QRegion m_fresh;  // the parts of the picture that show what lies beneath now
    QRegion m_redrawn;
    bool m_taking = false;
};
