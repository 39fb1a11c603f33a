/*
 * Drives timed number counts from one scheduler tick. `addProgressTimer` queues an entry, `step`
 * advances the entries by the tick's time, and each reports through its own callbacks until it
 * ends and is erased. The object holds a reference to itself from `init` on, so `destroy` must be
 * called to let it go.
 */
#include "foundation/ProgressTimerProc.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

#include <limits>

namespace {
constexpr float tickInterval = 1.0f / 60;
}

ProgressTimerProc* ProgressTimerProc::create() {
    return createInitialised<ProgressTimerProc>();
}

bool ProgressTimerProc::init() {
    m_bStopped = false;
    m_self = this;
    Engine::get().scheduler().schedule<ProgressTimerProc>(this, &ProgressTimerProc::step, tickInterval);
    return true;
}

void ProgressTimerProc::destroy() {
    m_bStopped = true;
    if (Engine::exists())
        Engine::get().scheduler().unscheduleAll(this);
    // Last, because this may delete the object.
    m_self.reset();
}

void ProgressTimerProc::addProgressTimer(float duration, long long from, long long to, Node* node,
                                         ValueCallback onEnd, ValueCallback onStep) {
    // A zero duration becomes a tiny positive one, so the first normal tick goes straight to
    // `onEnd`.
    m_entries.push_back({.elapsed = 0,
                         .duration = duration == 0 ? std::numeric_limits<float>::epsilon() : duration,
                         .from = from,
                         .to = to,
                         .current = from,
                         .ascending = from < to,
                         .onEnd = std::move(onEnd),
                         .onStep = std::move(onStep),
                         .node = node});
}

void ProgressTimerProc::step(float dt) {
    const RefPtr<ProgressTimerProc> self = this; // A callback may call destroy.
    // `std::next` is taken after the callbacks, so an entry they append is advanced in this same
    // pass.
    for (auto entry = m_entries.begin(); entry != m_entries.end() && !m_bStopped;)
        entry = entry->advance(dt) ? m_entries.erase(entry) : std::next(entry);
}

bool ProgressTimerProc::_ProgressTimerProcData::advance(float dt) {
    elapsed += dt;
    if (elapsed < duration) {
        // Counting 0 to 10 over 2 s, 0.5 s gives 10 / 2 * 0.5 = 2.5, cut to 2.
        const long long value =
            from + static_cast<long long>(static_cast<double>(to - from) / duration * elapsed);
        if (value == current)
            return false;
        current = value;
        if (ascending ? value < to : value > to) {
            onStep(node.get(), current);
            return false;
        }
    }
    current = to;
    onEnd(node.get(), current);
    return true;
}
