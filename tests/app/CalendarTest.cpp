/*
 * Checks how the app keeps time: its foreground clock, the change of day at login with the
 * attendance marks and daily gift that hang on it, and two waits measured in milliseconds. Dates
 * are turned into clock values by moment(), put into the saved records or the clock, and the
 * outcome is read back, after a restart where it has to survive in the files.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono;

namespace {

// The date counts as UTC midnight and the time is added to it, so 24h is allowed and gives the
// midnight that ends the date.
std::int64_t moment(year_month_day date, minutes time = {}) {
    return duration_cast<milliseconds>((sys_days(date) + time).time_since_epoch()).count();
}

TEST(Clock, StartsAtLocalTimeAndCountsWholeMillisecondsInTheForeground) {
    // wallTime is in seconds, hence the division. 23:00 UTC on 29 February plus 5:30 is 04:30 on 1
    // March, and mon counts from 0, so March is 2.
    GameHarness game({.start = Start::Nothing, .wallTime = moment(2024y / February / 29, 23h) / 1000});
    setenv("TZ", "EAST-5:30", 1);
    tzset();
    game.launch();
    AppManager& manager = appManager();
    EXPECT_EQ(manager.m_nowTime, (_timeData{.min = 30, .hour = 4, .mday = 1, .mon = 2, .year = 2024}));

    manager.setSvrTimeMs(2'000'000'000);
    manager.resetGiftTime();
    game.stepFrames(10);
    // The ten frames before this add 16 whole milliseconds apiece, 160 in all; the ten after it
    // must add nothing.
    game.background();
    game.stepFrames(10);
    EXPECT_EQ(manager.m_clockMs, 2'000'000'000'160);
    EXPECT_EQ(manager.m_giftPendingMs, 160);
}

TEST(Calendar, LoginDays) {
    const struct {
        const char* name;
        year_month_day last, now;
        bool newDay, marksKept, giftOpen;
    } cases[] = {
        {"the next day", 2024y / March / 5, 2024y / March / 6, true, true, true},
        {"the same day", 2024y / March / 5, 2024y / March / 5, false, true, true},
        {"a new month", 2024y / March / 30, 2024y / April / 2, true, false, true},
        {"the same month of the next year", 2024y / January / 15, 2025y / January / 20, true, true, true},
        {"the first of that month", 2024y / January / 15, 2025y / January / 1, true, false, true},
        {"a clock set back", 2024y / May / 10, 2024y / May / 9, false, false, false},
        {"set back a year, to a later month", 2024y / May / 10, 2023y / June / 11, false, false, false},
    };
    GameHarness game;
    for (const auto& [name, last, now, newDay, marksKept, giftOpen] : cases) {
        SCOPED_TRACE(name);
        appManager().m_saveInfoData->setAppDataInt(infoslot::attendanceDays, 1);
        appManager().m_saveInfoData->setAppDataInt(infoslot::attended(27), 1);
        appManager().saveSaveDataInfo();
        saveData().setLoginTime(moment(last, 12h));
        saveData().setDayChangeTime(moment(last, 24h));
        // The gift starts as taken where a new day is due, so an open gift afterwards proves the
        // day change reset it. In the set-back cases it starts open and must end up closed.
        saveData().setDayGetend(newDay);
        appManager().saveSaveData();

        appManager().m_clockMs = moment(now, 1min);
        EXPECT_EQ(appManager().checkLogIn(), newDay);
        game.restart();
        EXPECT_EQ(appManager().m_saveInfoData->getAppDataInt(infoslot::attendanceDays), marksKept);
        EXPECT_EQ(appManager().m_saveInfoData->getAppDataInt(infoslot::attended(27)), marksKept);
        EXPECT_EQ(saveData().getDayGetend(), !giftOpen);
        EXPECT_EQ(saveData().getLoginTime(), newDay ? moment(now, 1min) : moment(last, 12h));
        EXPECT_EQ(saveData().getDayChangeTime(), moment(newDay ? now : last, 24h));
    }
}

TEST(Calendar, ADayChangesOnlyOnce) {
    GameHarness game;
    appManager().changeDay(appManager().getTime());
    appManager().getDayGift();
    // A second change to the same day must neither reopen the gift nor send another copy to the
    // host.
    appManager().changeDay(appManager().getTime());
    EXPECT_TRUE(saveData().getDayGetend());
    EXPECT_EQ(game.host().requests("changejavadata").size(), 1u);
}

TEST(Calendar, TheTimersRunOutAtTheExactMillisecond) {
    GameHarness game;
    AppManager& manager = appManager();
    EXPECT_TRUE(manager.checkGifttime()) << "the first launch's gift is ready at once";
    manager.resetGiftTime();
    manager.m_giftPendingMs = 599'999;
    EXPECT_FALSE(manager.checkGifttime());
    EXPECT_FALSE(manager.checkGifttime());
    // The step is 1.9 ms, yet the total must then read exactly 600,000.
    manager.tickGiftElaspeTime(0.0019f);
    EXPECT_TRUE(manager.checkGifttime());
    EXPECT_EQ(manager.getGiftElaspeTime(), 600'000);

    // This puts the stored time 45 minutes back. Exactly 2,700,000 ms is not enough; one more is.
    saveData().setItemZeroTime(manager.m_clockMs - 2'700'000);
    EXPECT_FALSE(manager.checkItemZeroTime());
    ++manager.m_clockMs;
    EXPECT_TRUE(manager.checkItemZeroTime());
}

} // namespace
