/*
 * Drives a ticker that counts from one whole number to another over a given time, and writes what
 * it reports into seen. A change is written as a plain number and the end in brackets, so the
 * string tells the two callbacks apart and keeps their order.
 */
#include "WidgetTest.h"

#include "foundation/ProgressTimerProc.h"

namespace {

class Counting : public WidgetTest {
protected:
    // The fixture holds just a weak reference, so it has to destroy the ticker itself unless a
    // test already did.
    ~Counting() override {
        if (ticker)
            ticker->destroy();
    }

    ProgressTimerProc::ValueCallback note(const char* format) {
        // Captures the bare pointer, so format must outlive the callback, as a string literal
        // does.
        return {screen,
                [this, format](Node*, long long value) { seen += fmt::format(fmt::runtime(format), value); }};
    }

    WeakRef<ProgressTimerProc> ticker = ProgressTimerProc::create();
    std::string seen;
};

TEST_F(Counting, ReportsEachChangeAndThenTheEnd) {
    // Steps of 0.25 s take 100 to 75, 50 and 25. From 0 to 2 the values in between are 0.5, 1 and
    // 1.5; fractions are dropped, so 1 is reported once. The final value goes to the end callback
    // alone. The last case exceeds 32 bits.
    const struct {
        float duration;
        long long from, to;
        const char* expected;
    } cases[] = {
        {1, 100, 0, "75 50 25 [0]"},
        {1, 0, 2, "1 [2]"},
        {1, 5, 5, "[5]"},
        {0, 0, 9, "[9]"},
        {0.5f, 0, 8'000'000'000, "4000000000 [8000000000]"},
    };
    for (const auto& count : cases) {
        seen.clear();
        ticker->addProgressTimer(count.duration, count.from, count.to, screen, note("[{}]"), note("{} "));
        for (int i = 0; i < 6; ++i)
            step(0.25f);
        EXPECT_EQ(seen, count.expected);
    }
}

TEST_F(Counting, AStoppedTickerStandsStillAndCanBeDestroyed) {
    ticker->addProgressTimer(1, 0, 4, screen, note("[{}]"), note("{} "));
    // Two of the four steps fall while it is stopped, so 0.5 s are counted and the value reaches
    // 2.
    for (const bool stopped : {false, true, false, true}) {
        ticker->setStopped(stopped);
        step(0.25f);
    }
    EXPECT_EQ(seen, "1 2 ");
    ticker->destroy();
    EXPECT_FALSE(ticker);
}

TEST_F(Counting, ACallbackMayStartAnotherCountOrDestroyTheTicker) {
    const ProgressTimerProc::ValueCallback destroy{screen, [this](Node*, long long) { ticker->destroy(); }};
    // Queues three counts from inside a callback. They finish in order: the first writes [1], the
    // second destroys the ticker, and so the third is not reported.
    const ProgressTimerProc::ValueCallback chain{
        screen, [&](Node*, long long) {
            ticker->addProgressTimer(0, 0, 1, screen, note("[{}]"), {});
            ticker->addProgressTimer(0, 0, 2, screen, destroy, {});
            ticker->addProgressTimer(0, 0, 3, screen, note("[{}]"), {});
        }};
    ticker->addProgressTimer(0.1f, 0, 9, screen, chain, {});
    run(0.5f);
    EXPECT_EQ(seen, "[1]");
    EXPECT_FALSE(ticker);
}

} // namespace
