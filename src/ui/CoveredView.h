#pragma once
#include <QObject>
#include <QRegion>

#include <functional>

class QPainter;
class QWidget;

// A view beneath the modal layer that repaints often and draws the whole of its square itself,
// opaque (a live figure on its ground). While a card stands open the layer leaves the part of the
// view it dims to the view, and hands it what the layer draws there (the dimming, the card's
// shadow) to lay over its own frames: a frame then repaints the view alone, not every widget from
// the window down through the layer.
class CoveredView {
public:
    struct Cover {
        // Paints what lies over the view in `area`, in the view's coordinates.
        std::function<void(QPainter& painter, const QRect& area)> paint;
        // Where the view still draws, in its coordinates: the rest lies under the card, which hides
        // it whole.
        QRegion drawn;
    };

    CoveredView();
    virtual ~CoveredView();
    CoveredView(const CoveredView&) = delete;
    CoveredView& operator=(const CoveredView&) = delete;

    virtual QWidget& coveredWidget() = 0;
    // Whether it draws the whole of its square now; it tells by `changed` when that changes.
    virtual bool drawsWhole() const = 0;
    // A cover to lay over its frames from now on; none (no paint) once nothing lies over it any
    // more. The view is masked to what it still draws, or unmasked once nothing lies over it, and
    // repaints; its frames lay cover().paint over themselves.
    void setCover(Cover cover);
    const Cover& cover() const { return m_cover; }

protected:
    // Something of the view or over it changed in a way the layer cannot see (whether it draws its
    // whole square, a sibling's mask): the layer over its window looks again.
    void changed();
    // What the view stands on came or went, drawsWhole() having been `had` before: with a ground the
    // view is opaque; one left without sheds its cover, and the layer looks again.
    void groundSet(bool had);

private:
    Cover m_cover;
};

// Tells the layer over one window when a view on it changes in a way the layer cannot see. Kept by
// the window itself, made at the first ask and gone with it; the views are the window's own
// widgets, so a view's going is seen by the layer that covered it.
class CoveredViews final : public QObject {
    Q_OBJECT
public:
    // The one of `window`, a top-level widget.
    static CoveredViews& of(QWidget* window);

signals:
    void changed();

private:
    explicit CoveredViews(QWidget* window);
};
