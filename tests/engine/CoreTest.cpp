/*
 * Tests the base pieces that carry object lifetimes, callbacks, geometry, timers and
 * notifications. Probe is the shared helper: it records timer calls and runs hooks from within a
 * call or from its destructor, which lets a test change the scheduler or release an object at the
 * worst moment. Timer tests advance time by calling update() by hand, so their results do not
 * depend on a real clock.
 */
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FloatNear;

namespace {

constexpr float frame = 1.0f / 60;

struct Probe : Ref {
    // The hook runs while the members still exist but the reference count has already run out.
    ~Probe() override {
        if (onDestroy)
            onDestroy();
    }
    void first(float dt) {
        firstCalls.push_back(dt);
        // Comes last because the hook may release the probe, after which no member may be touched.
        if (onFirst)
            onFirst();
    }
    void second(float) { ++secondCalls; }

    std::vector<float> firstCalls;
    int secondCalls = 0;
    std::function<void()> onFirst, onDestroy;
};

void run(Scheduler& scheduler, int frames, float dt = frame) {
    while (frames-- > 0)
        scheduler.update(dt);
}

TEST(Ref, ThePoolFreesOnlyWhatNobodyRetained) {
    AutoreleasePool pool;
    const WeakRef<Probe> dropped = makeAutoreleased<Probe>();
    const RefPtr<Probe> kept = makeAutoreleased<Probe>();
    EXPECT_TRUE(dropped);

    // Draining gives up the pool's own reference, which destroys the first probe and leaves the
    // second with the one held by kept.
    pool.drain();
    EXPECT_FALSE(dropped);
    EXPECT_EQ(kept->getReferenceCount(), 1);
}

TEST(Callback, SkipsATargetWhoseDestructionHasBegun) {
    auto target = makeRef<Probe>();
    int calls = 0;
    const Callback<int()> callback{target.get(), [&] { return ++calls; }};
    EXPECT_EQ(callback(), 1);

    // Calls back into the dying target. The callback must skip its function and return a default
    // 0, so calls stays at 1.
    target->onDestroy = [&] { callback(); };
    target.reset();
    EXPECT_EQ(callback(), 0);
    EXPECT_EQ(calls, 1);
}

TEST(Transform, InverseUndoesIt) {
    // The first four numbers are the images of the x and y axes and the last two the offset: (1,
    // 1) goes to (-3 + 10, 2 + 20) = (7, 22). The unit square spans x from 7 to 10 and y from 20
    // to 22, hence the bounds.
    const Transform transform{{0, 2, -3, 0, 10, 20}};
    EXPECT_EQ(transform * Vec2(1, 1), Vec2(7, 22));
    EXPECT_NEAR((transform.inverse() * Vec2(7, 22)).x, 1, 1e-5);
    EXPECT_NEAR((transform.inverse() * Vec2(7, 22)).y, 1, 1e-5);
    EXPECT_EQ(transform.bounds({0, 0, 1, 1}), (Rect{7, 20, 3, 2}));
}

TEST(Scheduler, FiresAsOftenAsTheIntervalSays) {
    const struct {
        const char* name;
        float interval, dt;
        int frames;
        std::size_t calls;
    } cases[] = {
        {"a frame timer on short frames", frame, 0.0160f, 60, 60},
        {"half a second, exactly", 0.5f, frame, 600, 20},
        {"between two frames, without drifting", 0.02f, frame, 600, 500},
        {"a stall does not fire twice", 0.1f, 5, 3, 3},
    };
    // Frames of 0.016 s are shorter than the interval of 1/60 s, yet the timer must fire on each.
    // 600 frames last 10 s, which makes 20 calls at 0.5 s and 500 at 0.02 s, provided that the
    // remainder is carried over. A 5 s frame covers fifty intervals of 0.1 s but fires once.
    for (const auto& c : cases) {
        Scheduler scheduler;
        const auto probe = makeRef<Probe>();
        scheduler.schedule(probe, &Probe::first, c.interval);
        run(scheduler, c.frames, c.dt);

        EXPECT_EQ(probe->firstCalls.size(), c.calls) << c.name;
        // The times handed to the calls must add up to all the time that went by, so a late call
        // reports its real length: the three stalled ones pass 15 s in total.
        float passed = 0;
        for (float dt : probe->firstCalls)
            passed += dt;
        EXPECT_NEAR(passed, c.dt * static_cast<float>(c.frames), 1e-3) << c.name;
    }
}

TEST(Scheduler, SchedulingAgainChangesTheIntervalAndPausingStopsTheCount) {
    Scheduler scheduler;
    const auto probe = makeRef<Probe>();
    scheduler.schedule(probe, &Probe::first, 10);
    run(scheduler, 30);
    // The half second already counted is kept when the interval changes. The 600 paused frames add
    // nothing, so 30 more frames complete one second and give a single call of about 1 s.
    scheduler.schedule(probe, &Probe::first, 1);
    scheduler.setPaused(probe, true);
    run(scheduler, 600);
    scheduler.setPaused(probe, false);
    run(scheduler, 30);
    EXPECT_THAT(probe->firstCalls, ElementsAre(FloatNear(1, 1e-3f)));
}

TEST(Scheduler, ATimerMayRescheduleItselfRemoveOthersAndReleaseItsOwner) {
    Scheduler scheduler;
    auto probe = makeRef<Probe>();
    // Runs inside the timer's call. Removing the second timer must stop it in the same frame, and
    // a timer rescheduled with 0 must wait for the next frame, or three frames would not give
    // exactly three calls.
    probe->onFirst = [&] {
        scheduler.unschedule(probe, &Probe::second);
        scheduler.scheduleOnce(probe, &Probe::first, 0);
    };
    scheduler.scheduleOnce(probe, &Probe::first, 0);
    scheduler.schedule(probe, &Probe::second, 0);
    run(scheduler, 3);
    EXPECT_EQ(probe->firstCalls.size(), 3u);
    EXPECT_EQ(probe->secondCalls, 0);

    const WeakRef<Probe> weak = probe.get();
    scheduler.schedule(probe, &Probe::second, 0);
    // The first timer is still pending from the last run, so it releases the owner while the
    // second is scheduled too. Neither may keep the probe alive or be called on it afterwards.
    probe->onFirst = [&] { probe.reset(); };
    run(scheduler, 2);
    EXPECT_FALSE(weak);
}

TEST(NotificationCenter, TellsThoseStillWaitingUnderTheName) {
    NotificationCenter center;
    const auto a = makeRef<Probe>(), b = makeRef<Probe>(), c = makeRef<Probe>();
    std::string told;
    center.addObserver("x", {a.get(), [&](Ref*) {
                                 told += 'a';
                                 // Removes b while the post is under way and before its turn, so b
                                 // must be left out although it was registered when the post
                                 // began.
                                 center.removeObserver(b, "x");
                             }});
    center.addObserver("x", {b.get(), [&](Ref*) { told += 'b'; }});
    center.addObserver("y", {c.get(), [&](Ref* object) { told += object == a ? 'c' : '?'; }});
    center.post("x");
    center.post("y", a);
    EXPECT_EQ(told, "ac");
}

} // namespace
