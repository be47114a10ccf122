#pragma once
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QAbstractButton>
#include <QFont>

class InterfaceText;
class Updates;

// The accent bubble that tells of a newer version, hanging over the settings button with its tail
// pointing down at it; a click checks again and opens the release's page. Shows nothing and takes
// no room while no update is known.
class UpdateCallout final : public QAbstractButton {
public:
    // `anchor` is the button it points at, a sibling or a descendant of `parent`'s.
    UpdateCallout(const Theme& theme, Updates* updates, const InterfaceText& texts, PressSound::Player sound,
                  QWidget* anchor, QWidget* parent);

    QSize sizeHint() const override;
    // Where it sits for an anchor at `anchor` (in the parent's coordinates): the tail's tip on the
    // anchor's top edge, 13 px in from the callout's right end.
    static QPoint placeFor(const QRect& anchor, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void place();

    const Theme& m_theme;
    Updates* m_updates;
    const InterfaceText& m_texts;
    PressSound m_sound;
    QWidget* m_anchor;
    QFont m_font;
    QFont m_mono;
    QString m_ready;
    QString m_install;
};
