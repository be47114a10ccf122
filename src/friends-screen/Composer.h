#pragma once
#include "friends-screen/ComposerModel.h"
#include "friends-screen/ScreenServices.h"
#include "ui/ThemedWidget.h"

#include <QPushButton>

class FriendPanelState;
class MovingValue;
class PreviewColumn;
class QBoxLayout;
class SymbolSwap;
class QLabel;
class QVBoxLayout;

// What a composer is built on, out of the friends screen's services.
ComposerModel::Services composerServices(const ScreenServices& services);

// The hello / gift switch of the friend panel's header: two segments on a track, the chosen one a
// raised pill. A click writes the mode into the panel's state and does nothing else.
class ModePicker final : public ThemedWidget {
public:
    ModePicker(const Theme& theme, InterfaceText texts, FriendPanelState& panel, PressSound::Player sound,
               QWidget* parent = nullptr);
    QAbstractButton* segment(composer::Mode mode) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FriendPanelState& m_panel;
    QAbstractButton* m_hello;
    QAbstractButton* m_gift;
};

// One tab of the composer's row of steps, the kit style's step tab: an optional symbol and the
// title, a soft capsule while its step is open (on), the step's current choice as its hover help.
// A press asks for its step; the row is made anew with the step open.
class StepTab final : public QPushButton {
public:
    StepTab(const Theme& theme, QString title, std::optional<QString> icon, std::optional<QString> detail,
            bool current, PressSound::Player sound, QWidget* parent = nullptr);
    bool current() const { return isChecked(); }
    QSize sizeHint() const override;

protected:
    void nextCheckState() override {}  // the open step says which is on

private:
    bool m_icon;
    PressSound m_press;
};

// The "Send" tab of the friend panel: the preview column, the row of step tabs, the problem of the
// last send, the open step and, at the trailing end of the bottom row, the points and the send
// button. It shows the composer's model and writes only through it. The panel tells the model when
// it comes on screen (`ComposerModel::appeared`), whichever tab is open.
class Composer final : public ThemedWidget {
public:
    Composer(const ScreenServices& services, ComposerModel& model, QWidget* parent = nullptr);

    ComposerModel& model() const { return m_model; }
    // The step tabs as shown now, in order (the divider not counted).
    QList<StepTab*> stepTabs() const;
    bool stepIcons() const { return m_icons; }  // the row fits with its symbols
    QAbstractButton* sendButton() const { return m_send; }
    // Where the open step's view goes, and the view there now (none before the first).
    QWidget* stepArea() const { return m_stepArea; }
    QWidget* stepView() const { return m_stepView; }
    PreviewColumn* preview() const { return m_previewColumn; }
    QWidget* problemLine() const { return m_problem; }
    // The send button's symbol, replaced with a spring when the mode or the send's state changes,
    // and the points beside it, rolling to each new number.
    SymbolSwap* sendSymbol() const;
    MovingValue* pointsRoll() const;
    // The open step's view fading in after a change of mode, 0 to 1.
    MovingValue* stepFade() const { return m_stepFade; }
    // The open step's view for a mode, made anew.
    QWidget* makeStepView(composer::Step step, composer::Mode mode);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void fillSteps();
    void showStep();
    const ScreenServices& s;
    ComposerModel& m_model;
    QWidget* m_preview = nullptr;
    QWidget* m_steps = nullptr;
    QBoxLayout* m_stepRow = nullptr;
    QWidget* m_problem = nullptr;
    QWidget* m_stepArea = nullptr;
    QWidget* m_stepView = nullptr;
    PreviewColumn* m_previewColumn = nullptr;
    MovingValue* m_stepFade = nullptr;
    std::optional<std::pair<composer::Step, composer::Mode>> m_shownStep;
    QWidget* m_points = nullptr;
    QAbstractButton* m_send = nullptr;
    bool m_icons = true;
};
