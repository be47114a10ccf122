#include "motion/Transaction.h"

namespace motion {

namespace {
thread_local Transaction* innermost = nullptr;
}

Transaction::Transaction() : m_outer(innermost)
{
    innermost = this;
}

Transaction::Transaction(double duration) : m_duration(duration), m_outer(innermost)
{
    innermost = this;
}

Transaction::~Transaction()
{
    innermost = m_outer;
}

const Transaction* Transaction::current()
{
    return innermost;
}

} // namespace motion
