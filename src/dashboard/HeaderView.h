#pragma once
#include "dashboard/DashboardServices.h"
#include "mascot/HeaderLooks.h"
#include "text/InterfaceText.h"
#include "ui/ThemedWidget.h"

#include <QPointer>
#include <QWidget>

class DashboardHeader;
class HeaderBubble;
class PillButton;
class MascotView;
class ModalPresenter;
class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QMenu;
class QVariantAnimation;
class RightClickMenu;
class StatusLine;
class TirednessMeter;

// The mascot header row: the mascot's area with its bubbles, the heading with the user's name, the
// tiredness capsule, the status line with the silence capsule, and the copy, silence, points and
// settings buttons. It decides nothing itself: the looks come from HeaderLooks and every action
// goes to the header's mind or the model.
class HeaderView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int mascotSize = 88;
    static constexpr QSize areaSize{132, 106};  // the mascot under its lamp, the mascot's square at (44, 18)
    static constexpr int topSpace = 54;  // room for the bubbles over the mascot

    HeaderView(const DashboardServices& services, ModalPresenter* modals, QWidget* parent = nullptr);
    ~HeaderView() override;

    DashboardHeader* header() const { return m_header; }
    QWidget* mascotArea() const { return m_area; }
    MascotView* mascot() const { return m_mascot; }
    HeaderBubble* bubble() const { return m_bubble; }
    PillButton* copyButton() const { return m_copy; }
    PillButton* silenceButton() const { return m_silence; }
    PillButton* settingsButton() const { return m_settings; }
    QMenu* silenceMenu() const;
    QString statusText() const;
    const StatusLine* statusLine() const { return m_status; }
    // The previous status line is still fading out.
    bool statusFading() const;
    QString headingText() const;
    QAbstractButton* capsule() const;
    TirednessMeter* meter() const { return m_meter; }

    // The window is shown as the active one: the mascot's loop runs and the cues are heard.
    void setAppearsActive(bool active);
    // What the frame hands the row, worked out afresh.
    HeaderLooks::Round round() const;
    bool away() const;
    MascotState state() const;

    // Rebuilds the row's changing parts from the current values.
    void refresh();
    // Bubbles, the status line and the capsule move only while the window can be seen.
    void setAnimated(bool animated);

signals:
    void settingsAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showBubble();
    void placeArea();
    void placeBubble();
    void followDirection();
    void settingsClicked();
    void showStatus(const QString& text, const ThemeColor& color, bool fades);

    DashboardServices s;
    InterfaceText m_texts;
    QPointer<ModalPresenter> m_modals;
    DashboardHeader* m_header = nullptr;
    QWidget* m_area = nullptr;
    QWidget* m_areaSlot = nullptr;
    MascotView* m_mascot = nullptr;
    HeaderBubble* m_bubble = nullptr;
    QLabel* m_heading = nullptr;
    TirednessMeter* m_meter = nullptr;
    StatusLine* m_status = nullptr;
    StatusLine* m_statusWas = nullptr;  // the line that fades out as the new one fades in
    QVariantAnimation* m_statusFade = nullptr;
    ThemeColor m_statusColor{&Palette::secondary};
    QAbstractButton* m_capsule = nullptr;
    PillButton* m_copy = nullptr;
    PillButton* m_silence = nullptr;
    PillButton* m_settings = nullptr;
    QMenu* m_menu = nullptr;
    RightClickMenu* m_rightClick = nullptr;
    std::optional<QString> m_strip;
    QPoint m_bubbleOffset;  // from the mascot area's top left
    QHBoxLayout* m_row = nullptr;  // the mascot, the heading and the buttons
    bool m_animated = true;
    bool m_instant = false;  // the change under way shows at once
};
