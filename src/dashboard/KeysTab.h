#pragma once
#include "dashboard/KeyRanking.h"
#include "dashboard/KeyReplay.h"
#include "dashboard/KeysFigures.h"
#include "ui/PressSound.h"
#include "ui/ThemedWidget.h"

#include <QPointer>

class AppInfo;
class ChipPicker;
class Fmt;
class HideAndSeek;
class KeyboardHeatmap;
class KeyboardReplayBar;
class KeyNames;
class KeyStore;
class ModalPresenter;
class QHBoxLayout;
class SectionHeader;
class StatCell;
class Translations;
class Words;
namespace platform {
class Clock;
class Defaults;
class KeyLayout;
}

// The dashboard's "Keys" tab: for a range of days, the keyboard heatmap with its hour-by-hour
// replay (today and yesterday), four figures, the most and least used keys and the shortcuts,
// which open the apps, all keys and all shortcuts as modal cards. It reads the store and writes
// nothing but "tracksApps" (through the apps card). Its choices start afresh each time it is built.
class KeysTab final : public ThemedWidget {
public:
    struct Services {
        KeyStore& store;
        platform::Defaults& defaults;
        const platform::Clock& clock;
        Translations& translations;
        Words& words;
        const AppInfo& apps;                          // the apps' names and icons; outlives the tab
        const KeyNames* names = nullptr;              // none: keys named without a layout
        const platform::KeyLayout* layout = nullptr;  // none: the ANSI board
        ModalPresenter* modals = nullptr;
        HideAndSeek* game = nullptr;
        PressSound::Player sound;
        KeyReplay::Later later;  // the replay's steps and the heatmap's hide delay; timers when empty
    };
    KeysTab(const Theme& theme, Services services, QWidget* parent = nullptr);
    ~KeysTab() override;

    int range() const { return m_range; }
    void setRange(int range);
    KeyReplay& replay() { return m_replay; }
    KeyRanking::Order order() const { return m_order; }
    bool isCompact() const { return m_compact; }

    // What the views show, for tests.
    QString subtitle() const;
    const KeysFigures::Stats& stats() const { return m_stats; }
    KeyboardHeatmap* heatmap() const { return m_heatmap; }
    KeyboardReplayBar* replayBar() const { return m_replayBar; }
    bool replayEnabled() const;
    QString shortcutsSubtitle() const { return m_shortcutsSubtitle; }
    // The side cards' buttons.
    void openApps();
    void openAllKeys();
    void openAllShortcuts();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString say(const class Phrase& phrase) const;
    QString shown(const QString& text) const;  // as the window shows it: lower case
    struct KeyViewTexts viewTexts() const;
    void reread();
    void showFrame();
    void buildSide();
    void chooseRow();
    void followNook();

    Services m_s;
    std::unique_ptr<platform::KeyLayout> m_noLayout;
    std::unique_ptr<KeyNames> m_ownNames;
    const KeyNames* m_names;
    std::unique_ptr<Fmt> m_fmt;
    int m_range = 1;
    KeyRanking::Order m_order = KeyRanking::Order::most;
    KeyReplay m_replay;
    KeysFigures::Data m_data;
    KeysFigures::Stats m_stats;
    QString m_shortcutsSubtitle;
    bool m_compact = false;

    SectionHeader* m_header;
    ChipPicker* m_ranges;
    QWidget* m_heatCard;
    KeyboardReplayBar* m_replayBar;
    KeyboardHeatmap* m_heatmap;
    QList<StatCell*> m_cells;
    QHBoxLayout* m_row;
    QWidget* m_side = nullptr;
};
