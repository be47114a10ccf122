#pragma once
#include "mascot/MascotState.h"

class DayCommit;
class Muting;
class WorkSession;

// The mascot's condition as the model's state shows it now: celebrating, sulking, resting or as
// tired as the user.
class ModelMascot {
public:
    ModelMascot(const WorkSession& session, const DayCommit& commit, const Muting& muting)
        : m_session(session), m_commit(commit), m_muting(muting) {}

    MascotState at(const QDateTime& now, int streak) const;

private:
    const WorkSession& m_session;
    const DayCommit& m_commit;
    const Muting& m_muting;
};
