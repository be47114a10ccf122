#pragma once
#include "dashboard/ActivityBucket.h"
#include "dashboard/ActivityTabLook.h"
#include "platform/AppAliases.h"
#include "text/InterfaceText.h"
#include "text/Phrase.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

class ActivityChart;
class AppInfo;
class Fmt;
class ChipPicker;
class KeyHistory;
class ModalPresenter;
class SectionHeader;
class StatFlow;
namespace platform {
class Clock;
}

// The dashboard's "Activity" tab: for yesterday, today, the last 7 or 30 days or the last twelve
// months, a bar chart of presses, clicks, pointer movement and time at the computer with each
// bar's numbers on hover, above a row of figures. It reads the store and writes nothing; its range
// starts at today each time it is built. Launched with "--typing" it opens the typing-speed card
// 1.5 s after it is shown.
class ActivityTab final : public ThemedWidget {
public:
    using Later = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
    struct Services {
        const KeyHistory& history;
        const platform::Clock& clock;
        // Outlives the tab (the window's), so a card the tab opens may keep using it.
        const InterfaceText& texts;
        const AppInfo& apps;  // the apps' names and icons; outlives the tab
        ModalPresenter* modals = nullptr;
        PressSound::Player sound;
        QStringList arguments;  // the process's command line
        Later later;            // the "--typing" wait; a timer when empty
    };
    static constexpr std::chrono::milliseconds typingDelay{1500};
    static constexpr qreal typingCardWidth = 600;

    ActivityTab(const Theme& theme, Services services, QWidget* parent = nullptr);
    ~ActivityTab() override;

    int range() const { return m_range; }
    void setRange(int range);

    // A bucket's apps for its tooltip: those with any presses, clicks or seconds, never our own,
    // the most presses first, then the most seconds, then by id (capitals before small letters).
    // An empty `ownAppId` drops nothing.
    static QList<ActivityBucket::AppSlice> apps(const QList<ActivityBucket::AppSlice>& entries,
                                                const QString& ownAppId = platform::ownAppId());
    // The caption of how many days the store holds, today's included once it has a record.
    static QString recorded(const KeyHistory& history, const InterfaceText& texts);
    static Phrase recorded(qsizetype days);

    // Opens the "Typing speed" card; nothing without a modal layer.
    static void openTypingCard(ModalPresenter* modals, const Theme& theme, const KeyHistory& history,
                               const InterfaceText& texts);

    // What the tab shows, for tests.
    ActivityChart* chart() const { return m_chart; }
    const QList<ActivityTabLook::Cell>& cells() const { return m_cells; }
    QList<QWidget*> cellWidgets() const { return m_cellWidgets; }
    QString title() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString say(const Phrase& phrase) const { return m_s.texts(phrase); }
    void reread();
    void rebuildCells(const DayRecord& day);

    Services m_s;
    std::unique_ptr<Fmt> m_fmt;  // the favourite-app cell keeps it
    int m_range = 1;
    SectionHeader* m_header = nullptr;
    ChipPicker* m_picker = nullptr;
    ActivityChart* m_chart = nullptr;
    StatFlow* m_row = nullptr;
    QList<ActivityTabLook::Cell> m_cells;
    QList<QWidget*> m_cellWidgets;
};
