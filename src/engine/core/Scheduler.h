#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

/// Runs timers, in the order they were scheduled. A timer is a member function of its owner, receives the
/// seconds that really passed since it last ran, fires at most once a frame, and ends with its owner.
/// Timers may be added and removed from inside a timer; a new one starts counting with the next frame.
class Scheduler {
public:
    template <class T>
    using Method = void (T::*)(float);

    struct Timing {
        float interval = 0; ///< Seconds; 1/60 or less is every frame.
        bool once = false;
        bool paused = false;
    };

    /// Scheduling a running timer again changes its interval and keeps the time it has counted.
    template <class T>
    void schedule(std::type_identity_t<T>* owner, Method<T> method, float interval) {
        schedule(owner, method, Timing{.interval = interval});
    }

    /// Scheduling a pending one-shot again starts its delay over.
    template <class T>
    void scheduleOnce(std::type_identity_t<T>* owner, Method<T> method, float delay) {
        schedule(owner, method, Timing{.interval = delay, .once = true});
    }

    template <class T>
    void schedule(std::type_identity_t<T>* owner, Method<T> method, Timing timing) {
        add(owner, keyOf(method), timing, [owner, method](float dt) { (owner->*method)(dt); });
    }

    template <class T>
    void unschedule(const std::type_identity_t<T>* owner, Method<T> method) {
        remove(owner, keyOf(method));
    }

    template <class T>
    bool isScheduled(const std::type_identity_t<T>* owner, Method<T> method) const {
        return find(owner, keyOf(method)) != nullptr;
    }

    void unscheduleAll(const Ref* owner);
    /// Paused timers stop counting.
    void setPaused(const Ref* owner, bool paused);

    void update(float dt);

private:
    using Key = std::array<std::byte, sizeof(Method<Ref>)>;

    struct Timer {
        WeakRef<Ref> owner; ///< Null once the timer has ended.
        Key key;
        Timing timing;
        std::function<void(float)> fire;
        double sinceFired = 0;
        double counted = 0; ///< Towards the interval; keeps what the last firing was late by.
    };

    template <class T>
    static Key keyOf(Method<T> method) {
        return std::bit_cast<Key>(method);
    }

    void add(Ref* owner, const Key& key, Timing timing, std::function<void(float)> fire);
    void remove(const Ref* owner, const Key& key);
    Timer* find(const Ref* owner, const Key& key) const;

    std::vector<std::unique_ptr<Timer>> m_timers;
};
