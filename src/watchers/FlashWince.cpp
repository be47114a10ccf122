// The flash guard's decisions: what a frame means and where a dip should be.
#include "watchers/FlashGuard.h"

#include "platform/ReferenceDate.h"

#include <algorithm>
#include <cmath>

namespace {

double winceSeconds(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

double eased(double x)
{
    return x * x * (3 - 2 * x);
}

} // namespace

FlashGuard::Wince::Wince() : lastFlash(ReferenceDate::distantPast()) {}

std::optional<FlashGuard::Wince::Step> FlashGuard::Wince::saw(double luma, const QDateTime& now, const Screen& screen)
{
    history.push_back({now, luma});
    // Keep back to the newest sample that is at least half a second old.
    for (size_t i = history.size(); i-- > 0;) {
        if (winceSeconds(history[i].at, now) >= 0.5) {
            history.erase(history.begin(), history.begin() + ptrdiff_t(i));
            break;
        }
    }

    if (dip && !dip->home) {
        if (luma < dip->dark) {
            dip->home = Home{dip->set, now};
            return step(now, screen());
        }
        return std::nullopt;
    }

    double base = luma;
    if (history.size() > 1) {
        base = history.front().level;
        for (size_t i = 0; i + 1 < history.size(); ++i)
            base = std::min(base, history[i].level);
    }
    if (luma < 0.7)
        return std::nullopt;
    const double rise = luma - base;
    if (rise < 0.4)
        return std::nullopt;

    if (dip) {
        // A new flash during the early return: a new dip from where we are, to the same baseline.
        if (!screen())
            return std::nullopt;
        lastFlash = now;
        const Dip old = *dip;
        Dip next;
        next.baseline = old.baseline;
        next.top = old.set;
        next.low = std::min(old.set, std::max(std::min(old.baseline, 0.15), old.baseline * (1 - rise / 2)));
        next.rest = next.low + 0.3 * (next.baseline - next.low);
        next.began = now;
        next.dark = (luma + base) / 2;
        next.set = old.set;
        dip = next;
        return step(now, old.set);
    }

    if (winceSeconds(lastFlash, now) < 3.0)
        return std::nullopt;
    lastFlash = now;
    const auto b = screen();
    if (!b)
        return std::nullopt;
    const double low = std::max(0.15, *b * (1 - rise / 2));
    if (*b - low < 0.02)
        return std::nullopt;
    Dip fresh;
    fresh.baseline = *b;
    fresh.top = *b;
    fresh.low = low;
    fresh.rest = low + 0.3 * (*b - low);
    fresh.began = now;
    fresh.dark = (luma + base) / 2;
    fresh.set = *b;
    dip = fresh;
    return step(now, *b);
}

std::optional<double> FlashGuard::Wince::levelAt(const Dip& d, const QDateTime& now)
{
    if (d.home) {
        const double u = winceSeconds(d.home->at, now);
        if (u < 1)
            return d.home->from + eased(std::max(u, 0.0)) * (d.baseline - d.home->from);
        return std::nullopt;
    }
    const double t = winceSeconds(d.began, now);
    if (t < 0.15)
        return d.top - std::min((t + 0.05) / 0.15, 1.0) * (d.top - d.low);
    if (t < 0.55)
        return d.low;
    if (t < 3.05)
        return d.low + eased((t - 0.55) / 2.5) * (d.rest - d.low);
    if (t < 300)
        return d.rest;
    const double r = (t - 300) / 120;
    if (r < 1)
        return d.rest + eased(r) * (d.baseline - d.rest);
    return std::nullopt;
}

std::optional<FlashGuard::Wince::Step> FlashGuard::Wince::step(const QDateTime& now, std::optional<double> screen)
{
    if (!dip)
        return std::nullopt;
    const double t = winceSeconds(dip->began, now);
    if (screen && t >= 0.55 && std::abs(*screen - dip->set) > 0.04) {
        dip.reset();  // the user took the brightness over
        return Step::drop();
    }
    const auto level = levelAt(*dip, now);
    if (!level) {
        const Step done = Step::restore(dip->baseline, dip->set);
        dip.reset();
        return done;
    }
    if (screen && *level != dip->set) {
        dip->set = *level;
        return Step::setTo(*level);
    }
    return std::nullopt;
}
