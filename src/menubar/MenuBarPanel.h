#pragma once
#include <QWidget>

class MenuBarView;

// The borderless window under the tray item: on top, shown activated, and gone (faded over
// 0.12 s) when it loses the focus, on Escape, or when the item asks. Each opening makes a new one.
class MenuBarPanel final : public QWidget {
    Q_OBJECT
public:
    explicit MenuBarPanel(MenuBarView* content);

    // Shows it with its top-left corner at `topLeft` and gives it the focus.
    void open(QPoint topLeft);
    // Fades it out, then deletes it; a second call during the fade does nothing.
    void close();
    bool isClosing() const { return m_closing; }
    MenuBarView* content() const { return m_content; }

    static constexpr int fadeMs = 120;

signals:
    void closing();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MenuBarView* m_content;
    bool m_closing = false;
    bool m_wasActive = false;
};
