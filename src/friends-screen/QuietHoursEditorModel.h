#pragma once
#include "ui/Motion.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace platform {
class Defaults;
}

// The quiet hours editor's decisions: the span being edited, the switch, the presets and what is
// remembered while quiet hours are off. Every change is saved at once through `save`.
class QuietHoursEditorModel final : public QObject {
    Q_OBJECT
public:
    struct Preset {
        int start;
        int end;
        QString label() const;  // "22–8": hours only, never translated
    };
    static const QList<Preset>& presets();

    using Save = std::function<void(int start, int end)>;
    // Starts from the client's span; the remembered span lives in the user defaults.
    QuietHoursEditorModel(int start, int end, platform::Defaults& defaults, Save save, QObject* parent = nullptr);

    int start() const { return m_start; }
    int end() const { return m_end; }
    bool isOn() const { return m_start != m_end; }
    bool selected(const Preset& preset) const { return isOn() && m_start == preset.start && m_end == preset.end; }

    // The switch: on brings back the remembered span (ten hours from its start when its ends are
    // equal); off remembers the span and closes it on its start.
    void switchTo(bool on);
    void choose(const Preset& preset);
    // A handle dragged: no save until the drag ends.
    void setStart(int start);
    void setEnd(int end);
    void released();

    int lastStart() const;
    int lastEnd() const;

    // How the dial moves to the latest change: the switch and the presets with a firm spring, but
    // eased out quickly whenever quiet hours turn on or off; a dragged handle follows at once.
    const Motion& motion() const { return m_motion; }
    static Motion springMotion() { return Motion::spring(0.35, 1); }
    static Motion onOffMotion() { return Motion::easeOut(0.2); }

signals:
    void changed();

private:
    void set(int start, int end, const Motion& motion);
    void saveNow() { m_save(m_start, m_end); }

    int m_start;
    int m_end;
    platform::Defaults& m_defaults;
    Save m_save;
    Motion m_motion;
};
