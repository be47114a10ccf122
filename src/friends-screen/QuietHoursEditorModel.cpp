#include "friends-screen/QuietHoursEditorModel.h"

#include "platform/DefaultsKey.h"

const QList<QuietHoursEditorModel::Preset>& QuietHoursEditorModel::presets()
{
    static const QList<Preset> all{{1320, 480}, {1380, 420}, {0, 480}, {60, 540}};
    return all;
}

QString QuietHoursEditorModel::Preset::label() const
{
    return QString::number(start / 60) + QChar(0x2013) + QString::number(end / 60);
}

QuietHoursEditorModel::QuietHoursEditorModel(int start, int end, platform::Defaults& defaults, Save save,
                                             QObject* parent)
    : QObject(parent), m_start(start), m_end(end), m_defaults(defaults), m_save(std::move(save))
{
}

int QuietHoursEditorModel::lastStart() const
{
    return m_defaults.get(platform::keys::friendsQuietLastStart);
}

int QuietHoursEditorModel::lastEnd() const
{
    return m_defaults.get(platform::keys::friendsQuietLastEnd);
}

void QuietHoursEditorModel::set(int start, int end, const Motion& motion)
{
    if (start == m_start && end == m_end)
        return;
    const bool wasOn = isOn();
    m_motion = (start != end) != wasOn ? onOffMotion() : motion;
    m_start = start;
    m_end = end;
    emit changed();
}

void QuietHoursEditorModel::switchTo(bool on)
{
    if (on) {
        const int start = lastStart(), end = lastEnd();
        set(start, start != end ? end : (start + 600) % 1440, springMotion());
    } else {
        m_defaults.set(platform::keys::friendsQuietLastStart, m_start);
        m_defaults.set(platform::keys::friendsQuietLastEnd, m_end);
        set(m_start, m_start, springMotion());
    }
    saveNow();
}

void QuietHoursEditorModel::choose(const Preset& preset)
{
    set(preset.start, preset.end, springMotion());
    saveNow();
}

void QuietHoursEditorModel::setStart(int start)
{
    set(start, m_end, Motion::instant());
}

void QuietHoursEditorModel::setEnd(int end)
{
    set(m_start, end, Motion::instant());
}

void QuietHoursEditorModel::released()
{
    saveNow();
}
