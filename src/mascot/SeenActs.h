#pragma once
#include "catalog/MascotAct.h"

#include <QStringList>

#include <bitset>

namespace platform {
class Defaults;
}

// Every act ever started on this computer, shared by all the live mascots of the process (the
// composition root makes one), kept in the defaults as the string list "mascotSeenActs". Read on
// first use; names that are no act (from a newer version) are kept and written back.
class SeenActs {
public:
    explicit SeenActs(platform::Defaults& defaults) : m_defaults(defaults) {}

    bool contains(MascotAct act) const;
    // Adds the act; writes the whole list when it was not there yet.
    void add(MascotAct act);

private:
    void load() const;

    platform::Defaults& m_defaults;
    mutable bool m_loaded = false;
    mutable std::bitset<Mascot::actCount> m_acts;
    mutable QStringList m_others;
};
