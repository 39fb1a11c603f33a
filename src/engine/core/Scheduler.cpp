/*
 * Keeps the timers in one list; each update adds the elapsed time to them and fires those that are
 * due. Ending a timer only clears its owner, and the entry is erased after the loop in update, so
 * a timer may end itself or others while the loop runs.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace {

// Sixty float frames of 1/60 s must make a second, whichever way they were rounded.
constexpr double tolerance = 1e-4;
constexpr double oneFrame = 1.0 / 60 + tolerance;

} // namespace

void Scheduler::add(Ref* owner, const Key& key, Timing timing, std::function<void(float)> fire) {
    if (Timer* running = find(owner, key)) {
        // Only repeating to repeating is changed in place. If either is a one-shot, the old entry
        // ends and a new one counts from zero.
        if (!timing.once && !running->timing.once) {
            running->timing.interval = timing.interval;
            return;
        }
        running->owner = {};
    }
    // Each timer has its own allocation, so the reference that update holds stays valid when the
    // vector grows.
    m_timers.push_back(std::make_unique<Timer>(Timer{owner, key, timing, std::move(fire)}));
}

void Scheduler::remove(const Ref* owner, const Key& key) {
    if (Timer* timer = find(owner, key))
        timer->owner = {};
}

Scheduler::Timer* Scheduler::find(const Ref* owner, const Key& key) const {
    const auto found = std::ranges::find_if(
        m_timers, [&](const auto& timer) { return timer->owner.get() == owner && timer->key == key; });
    return found == m_timers.end() ? nullptr : found->get();
}

void Scheduler::unscheduleAll(const Ref* owner) {
    for (const auto& timer : m_timers) {
        if (timer->owner.get() == owner)
            timer->owner = {};
    }
}

void Scheduler::setPaused(const Ref* owner, bool paused) {
    for (const auto& timer : m_timers) {
        if (timer->owner.get() == owner)
            timer->timing.paused = paused;
    }
}

void Scheduler::update(float dt) {
    // By index and to the old end: a timer may add others.
    for (std::size_t i = 0, count = m_timers.size(); i < count; ++i) {
        Timer& timer = *m_timers[i];
        // Keeps the owner alive through the call, even if the timer releases the last other
        // reference.
        const RefPtr<Ref> owner = timer.owner.get();
        if (!owner || timer.timing.paused)
            continue;

        timer.sinceFired += dt;
        timer.counted += dt;
        const double interval = timer.timing.interval;
        if (interval > oneFrame && timer.counted + tolerance < interval)
            continue;

        // With an interval of 0.1 and 0.25 counted, it fires once and keeps 0.05: whole intervals
        // that were missed are dropped, not made up.
        timer.counted = interval > oneFrame ? std::fmod(timer.counted - interval, interval) : 0;
        // Cleared before the call, so a one-shot already reads as unscheduled while it runs.
        if (timer.timing.once)
            timer.owner = {};
        timer.fire(static_cast<float>(std::exchange(timer.sinceFired, 0)));
    }
    std::erase_if(m_timers, [](const auto& timer) { return !timer->owner; });
}
