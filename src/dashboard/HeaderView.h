#pragma once
#include "dashboard/DashboardServices.h"
#include "dashboard/HeaderLooks.h"
#include "ui/InterfaceText.h"

#include <QPointer>
#include <QWidget>

class DashboardHeader;
class IconPill;
class ModalPresenter;
class QAbstractButton;
class QLabel;
class QMenu;
class RightClickMenu;
class TextLine;
class TirednessMeter;

// The mascot header row: the mascot's area with its bubbles, the heading with the user's name, the
// tiredness capsule, the status line with the silence capsule, and the copy, silence, points and
// settings buttons. It decides nothing itself: the looks come from HeaderLooks and every action
// goes to the header's mind or the model.
class HeaderView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int mascotSize = 88;
    static constexpr int topSpace = 54;  // room for the bubbles over the mascot

    HeaderView(const DashboardServices& services, ModalPresenter* modals, QWidget* parent = nullptr);
    ~HeaderView() override;

    DashboardHeader* header() const { return m_header; }
    QWidget* mascotArea() const { return m_area; }
    QWidget* bubble() const { return m_bubble; }
    IconPill* silenceButton() const { return m_silence; }
    IconPill* settingsButton() const { return m_settings; }
    QMenu* silenceMenu() const;
    QString statusText() const;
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
    // Bubbles fade in and out only while the window can be seen.
    void setAnimated(bool animated) { m_animated = animated; }

signals:
    void settingsAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showBubble();
    void placeArea();
    void placeBubble();
    void settingsClicked();

    DashboardServices s;
    InterfaceText m_texts;
    QPointer<ModalPresenter> m_modals;
    DashboardHeader* m_header = nullptr;
    QWidget* m_area = nullptr;
    QWidget* m_areaSlot = nullptr;
    QWidget* m_bubble = nullptr;
    QLabel* m_heading = nullptr;
    TirednessMeter* m_meter = nullptr;
    TextLine* m_status = nullptr;
    QAbstractButton* m_capsule = nullptr;
    IconPill* m_copy = nullptr;
    IconPill* m_silence = nullptr;
    IconPill* m_settings = nullptr;
    QMenu* m_menu = nullptr;
    RightClickMenu* m_rightClick = nullptr;
    std::optional<QString> m_strip;
    QPoint m_bubbleOffset;  // from the mascot area's top left
    bool m_animated = true;
};
