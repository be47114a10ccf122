#pragma once
#include "ui/ContinuousCorners.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

class BareButton;
class QAbstractButton;
class QScrollArea;
class QVBoxLayout;
class TextLine;

// The frame of one modal card: the title, the close button, a hairline and the caller's content,
// on a card-coloured shape with 16 px continuous corners. Its width is fixed; its height is that of
// its rows. Held to a smaller room (a narrow or low window), it narrows to the room's width and the
// content scrolls under the title row, so the close button stays in sight. The host draws its
// shadow and handles its coming and going.
class ModalCard final : public ThemedWidget {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 16;
    static constexpr int contentInset = 22;

    // `title` and `closeHelp` are shown as they come, as plain text.
    ModalCard(const Theme& theme, const QString& title, qreal width, const QString& closeHelp,
              PressSound::Player sound, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // Takes the content, replacing (and deleting) the one before.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    QAbstractButton* closeButton() const;
    bool isHoveringClose() const { return m_hoveringClose; }

    QSize sizeHint() const override;
    // The most the card may take; an empty room leaves it its own width.
    void holdTo(QSize room);
    QScrollArea* scroller() const { return m_scroller; }

signals:
    void closeClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;  // a click on the card never reaches the backdrop
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ownWidth() const;

    qreal m_width;
    TextLine* m_heading;
    QSize m_room;
    QVBoxLayout* m_contentBox;
    QWidget* m_body = nullptr;  // events reach the filter while the card is being built
    QScrollArea* m_scroller = nullptr;
    QWidget* m_content = nullptr;
    BareButton* m_close;
    class CloseMark* m_mark;
    bool m_hoveringClose = false;
    ShapeCache m_shape;
};
