#include "ui/KitButton.h"

#include "ui/PlayOnPress.h"

#include <QAbstractButton>
#include <QEvent>
#include <QTextDocumentFragment>

namespace {

// Names a button after its tooltip while it has no text: when the tooltip changes and when the
// button shows (a text given since takes over then); a name given by hand is left as it is.
class NameFromHelp final : public QObject {
public:
    explicit NameFromHelp(QAbstractButton* button) : QObject(button), m_button(button)
    {
        button->installEventFilter(this);
        name();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_button && (event->type() == QEvent::ToolTipChange || event->type() == QEvent::Show))
            name();
        return false;
    }

private:
    void name()
    {
        const QString now = m_button->accessibleName();
        if (!now.isEmpty() && now != m_given)
            return;  // named by hand
        // A tooltip is rich text (ToolTip::plain wraps it); the name is what it reads as.
        const QString help = m_button->text().isEmpty()
                                 ? QTextDocumentFragment::fromHtml(m_button->toolTip()).toPlainText().simplified()
                                 : QString();
        if (help == now)
            return;
        m_given = help;
        m_button->setAccessibleName(help);
    }

    QAbstractButton* m_button;
    QString m_given;
};

} // namespace

void kitButton(QAbstractButton* button, PressSound& sound)
{
    button->setFocusPolicy(Qt::TabFocus);
    playOnPress(button, sound);
    new NameFromHelp(button);
}
