/*
 * Runs real threads through UThread and checks how each one ends: a subclass that its owner stops
 * and joins, one that deletes itself, and a plain function with no object. The first case shows
 * the join by reading a shared total without its lock. The other two pass a thread id through a
 * promise that becomes ready only when that thread exits.
 */
#include "foundation/UThread.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>

namespace {

class Counter : public UThread {
public:
    Counter(UMutex& lock, int& total) : m_lock(lock), m_total(total) { m_bAutoDelete = false; }
    // Closing here stops the thread while this class's _Run and members still exist.
    ~Counter() override { Close(); }

    bool start() {
        m_bRun = true;
        return StartThread();
    }

    void _Run() override {
        for (int i = 0; i < 10000; ++i) {
            const std::scoped_lock lock(m_lock);
            ++m_total;
        }
        while (m_bRun)
            std::this_thread::yield();
    }

private:
    UMutex& m_lock;
    int& m_total;
};

TEST(UThread, CloseStopsAndJoinsAnOwnedThread) {
    UMutex lock;
    int total = 0;
    Counter first(lock, total);
    Counter second(lock, total);
    EXPECT_EQ(first.Close(), 0);
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(first.start() && second.start());
        EXPECT_EQ(first.Close(), 0);
        EXPECT_EQ(second.Close(), 0);
        // Each counter adds 10000 per round, so the total is 20000 and then 40000; reading it
        // unlocked relies on both joins.
        EXPECT_EQ(total, round * 20000);
    }
}

struct SelfDeleting : UThread {
    ~SelfDeleting() override { deletedOn.set_value_at_thread_exit(std::this_thread::get_id()); }
    void _Run() override {
        if (exitsEarly)
            _Thread_Exit_Handler(0);
    }

    bool exitsEarly = false;
    std::promise<std::thread::id> deletedOn;
};

TEST(UThread, DeletesItselfOnItsOwnThreadHoweverItEnds) {
    for (const bool exitsEarly : {false, true}) {
        auto* thread = new SelfDeleting;
        thread->exitsEarly = exitsEarly;
        // Taken before the start, because the object may be gone once the thread runs.
        auto deletedOn = thread->deletedOn.get_future();
        ASSERT_TRUE(thread->StartThread());
        EXPECT_NE(deletedOn.get(), std::this_thread::get_id());
    }
}

TEST(UThread, RunsAPlainFunction) {
    using Promise = std::promise<std::thread::id>;
    Promise ranOn;
    auto result = ranOn.get_future();
    ASSERT_TRUE(UThread::StartThread(
        [](void* promise) {
            static_cast<Promise*>(promise)->set_value_at_thread_exit(std::this_thread::get_id());
        },
        &ranOn));
    EXPECT_NE(result.get(), std::this_thread::get_id());
}

} // namespace
