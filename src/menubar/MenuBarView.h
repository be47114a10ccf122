#pragma once
#include "menubar/MenuBarViewModel.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <functional>

class FocusRing;
class InterfaceText;
class QLabel;
class QVBoxLayout;
class TextLine;
class Translations;
class Words;
class ShushMenuModel;

// The drop-down panel's content: the live mascot and today's presses on top, the mascot's status
// line, the hours, active time and the daily goal, then the rows. Built once per opening; every
// figure and check mark is read again from its view-model whenever the models change.
class MenuBarView final : public ThemedWidget {
public:
    struct Services {
        // The panel's view-model, wired by whoever builds the panel; the view takes it as its child.
        MenuBarViewModel* model;
        const InterfaceText& texts;
        PressSound::Player sound;
        // The live mascot of the panel (46 points, no lamp); none in views built alone.
        std::function<QWidget*(QWidget* parent)> makeMascot;
        // The mascot's one-sentence status for a name; none when there is nothing to say.
        std::function<std::optional<QString>(const QString& name)> statusLine;
        // The silence menu for the row, filled when it opens; none in views built alone.
        std::function<void(QWidget* anchor, const QString& name)> openSilenceMenu;
        // Connects `changed`, for the receiver's life, to the changes of the app's state the panel
        // shows (its switches, the silence, the permission, the mascot's status); none: the panel
        // follows the day's presses, the settings and the updates only.
        std::function<void(QObject* receiver, std::function<void()> changed)> onChange = {};
        // Lays the attention mark over the settings row's trailing end while a permission the app
        // needs is off; none in views built alone.
        std::function<void(QWidget* row)> markSettingsRow = {};
    };

    static constexpr int panelWidth = 300;

    MenuBarView(const Theme& theme, Services services, QWidget* parent = nullptr);
    ~MenuBarView() override;

    // Reads everything again and shows it.
    void refresh();
    MenuBarViewModel& viewModel() { return *m_model; }
    // The ring around the control Tab reached.
    FocusRing* focusRing() const { return m_ring; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class RowLabel;
    struct Row;

    Services s;
    MenuBarViewModel* m_model;
    TextLine* m_presses = nullptr;
    TextLine* m_pace = nullptr;
    QLabel* m_status = nullptr;
    class HourlyChart* m_chart = nullptr;
    TextLine* m_active = nullptr;
    TextLine* m_goal = nullptr;
    class ProgressBar* m_bar = nullptr;
    QWidget* m_permission = nullptr;
    QList<Row*> m_rows;
    FocusRing* m_ring = nullptr;
};
