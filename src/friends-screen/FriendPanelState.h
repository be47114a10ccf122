#pragma once
#include "friends-screen/ComposerKinds.h"

#include <QObject>

// What the friend panel and its composer share, kept for the life of the friends tab so that it
// carries over from friend to friend: the open tab, what is composed, and whether a hello or gift
// has been begun. The panel opens on "Stats" and in hello mode.
class FriendPanelState final : public QObject {
    Q_OBJECT
public:
    using Tab = PanelTab;
    using Mode = composer::Mode;

    explicit FriendPanelState(QObject* parent = nullptr) : QObject(parent) {}

    Tab tab() const { return m_tab; }
    Mode mode() const { return m_mode; }
    // A hello with a note, or a gift with a costume, is under way; the composer keeps it in step.
    bool drafting() const { return m_drafting; }

    void setTab(Tab tab)
    {
        if (tab == m_tab)
            return;
        m_tab = tab;
        emit changed();
    }
    // Writing the mode it holds changes nothing.
    void setMode(Mode mode)
    {
        if (mode == m_mode)
            return;
        m_mode = mode;
        emit modeChanged();
        emit changed();
    }
    void setDrafting(bool drafting)
    {
        if (drafting == m_drafting)
            return;
        m_drafting = drafting;
        emit changed();
    }

signals:
    void changed();
    void modeChanged();  // before the `changed()` of the same write

private:
    Tab m_tab = Tab::day;
    Mode m_mode = Mode::hello;
    bool m_drafting = false;
};
