#include "mascot/SeenActs.h"

#include "platform/DefaultsKey.h"

bool SeenActs::contains(MascotAct act) const
{
    load();
    return m_acts.test(size_t(act));
}

void SeenActs::add(MascotAct act)
{
    load();
    if (m_acts.test(size_t(act)))
        return;
    m_acts.set(size_t(act));
    QVariantList list;
    for (const MascotAct each : Mascot::allActs())
        if (m_acts.test(size_t(each)))
            list.append(Mascot::rawValue(each));
    for (const QString& other : m_others)
        list.append(other);
    m_defaults.set(platform::keys::mascotSeenActs, list);
}

void SeenActs::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    // A list of another type, or entries that are not strings, read as nothing seen.
    for (const QVariant& entry : m_defaults.get(platform::keys::mascotSeenActs)) {
        if (entry.typeId() != QMetaType::QString)
            continue;
        const QString raw = entry.toString();
        if (const auto act = Mascot::actFromRaw(raw))
            m_acts.set(size_t(*act));
        else if (!m_others.contains(raw))
            m_others.append(raw);
    }
}
