#pragma once

namespace motion {

// A scope in which layer changes happen together: either at once (actions disabled), or each
// animating over a duration, linearly, from what is on screen when it is made. Scopes nest; the
// innermost decides. Outside any scope a change takes effect at once. One stack per thread.
class Transaction {
public:
    // Changes take effect at once.
    Transaction();
    // Changes animate over `duration` seconds (0 or less: at once).
    explicit Transaction(double duration);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    double duration() const { return m_duration; }
    bool animates() const { return m_duration > 0; }

    static const Transaction* current();

private:
    double m_duration = 0;
    Transaction* m_outer = nullptr;
};

} // namespace motion
