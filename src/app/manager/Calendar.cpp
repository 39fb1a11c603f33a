/*
 * Runs the game's own clock, `m_clockMs`, and decides from it when a new day, a gift or the item
 * interval is due. The clock starts at the device's local time, advances with each tick and jumps
 * when the server's time arrives. `m_nowTime` is its calendar form and is brought up to date on
 * request, not by the tick.
 */
#include "app/AppManager.h"

#include "app/Saturating.h"
#include "engine/Engine.h"

#include <tuple>

namespace {

constexpr std::int64_t msPerSecond = 1000;
constexpr std::int64_t msPerDay = 24 * 60 * 60 * msPerSecond;
constexpr std::int64_t itemZeroIntervalMs = 45 * 60 * msPerSecond;

/// Drops the fraction, so the clock runs a little behind the wall: 16 ms for a frame of 16.7.
std::int64_t wholeMilliseconds(float seconds) {
    return static_cast<std::int64_t>(seconds * 1000.0f);
}

// Tuples compare year first, then month, then day, so 31 January comes before 1 February. The time
// of day plays no part.
auto dateOf(const _timeData& time) {
    return std::tuple(time.year, time.mon, time.mday);
}

} // namespace

void AppManager::initClock() {
    const std::time_t now = Engine::get().wallTime();
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_year` counts from 1900, so 124 becomes 2024; the month stays zero-based, January being
    // 0.
    _timeData time{
        .sec = local.tm_sec,
        .min = local.tm_min,
        .hour = local.tm_hour,
        .mday = local.tm_mday,
        .mon = local.tm_mon,
        .year = local.tm_year + 1900,
    };
    m_clockMs = qnutils::_gettimems(&time);
    refreshTime();
}

void AppManager::tick(float dt) {
    m_clockMs += wholeMilliseconds(dt);
    tickGiftElaspeTime(dt);
}

void AppManager::setSvrTimeMs(int seconds) {
    // `msPerSecond` is 64 bits wide, which keeps the product from overflowing an int.
    m_clockMs = seconds * msPerSecond;
    refreshTime();
}

void AppManager::refreshTime() {
    qnutils::gettime(&m_nowTime, m_clockMs);
}

_timeData AppManager::getTime() {
    refreshTime();
    return m_nowTime;
}

bool AppManager::checkLogOnTimeOldDay(const _timeData& a, const _timeData& b) {
    return dateOf(a) < dateOf(b);
}

bool AppManager::checkLogOnTimeDiffDay(const _timeData& a, const _timeData& b) {
    return dateOf(a) > dateOf(b);
}

// True only on the first check of a later date than the stored login; storing the new login time
// makes further checks that day give false.
bool AppManager::checkLogIn() {
    _timeData last;
    qnutils::gettime(&last, getLoginTime());
    const _timeData now = getTime();

    if (checkLogOnTimeOldDay(now, last)) {
        // The login time keeps the later date, so this repeats until the clock has caught up.
        m_saveInfoData->clearAttendance();
        getDayGift();
        saveSaveData();
        saveSaveDataInfo();
        return false;
    }
    if (!checkLogOnTimeDiffDay(now, last))
        return false;

    setLoginTime(m_clockMs);
    changeDay(now);
    saveAndSync();
    // The month test catches a player who missed the first: last login 30 March, now 2 April.
    if (now.mday == 1 || now.mon != last.mon) {
        m_saveInfoData->clearAttendance();
        saveSaveDataInfo();
    }
    return true;
}

// Opens the daily gift once per day. On 5 May the stored time becomes the start of 6 May, and
// further calls that day return early. So do calls after the clock was set back, because the
// stored time then lies even further ahead.
void AppManager::changeDay(const _timeData& today) {
    _timeData midnight{.mday = today.mday, .mon = today.mon, .year = today.year};
    const std::int64_t nextMidnight = qnutils::_gettimems(&midnight) + msPerDay;
    if (m_saveData->getDayChangeTime() >= nextMidnight)
        return;
    m_saveData->setDayChangeTime(nextMidnight);
    m_saveData->setDayGetend(false);
    saveAndSync();
}

// Exactly 45 minutes is not enough; more must have passed.
bool AppManager::checkItemZeroTime() const {
    return m_saveData->getItemZeroTime() < m_clockMs - itemZeroIntervalMs;
}

void AppManager::tickGiftElaspeTime(float dt) {
    m_giftPendingMs += wholeMilliseconds(dt);
}

void AppManager::addGiftElaspeTime(std::int64_t ms) {
    setGiftElaspeTime(saturatingAdd(getGiftElaspeTime(), ms));
}

bool AppManager::checkGifttime() {
    // Ticks gather in memory and enter the save data here. The exchange zeroes them, so no time
    // counts twice.
    addGiftElaspeTime(std::exchange(m_giftPendingMs, 0));
    if (getGiftElaspeTime() >= giftIntervalMs)
        m_bGiftReady = true;
    saveSaveData();
    // Once set, readiness stays until `resetGiftTime`.
    return m_bGiftReady;
}

void AppManager::resetGiftTime() {
    m_bGiftReady = false;
    m_giftPendingMs = 0;
    setGiftElaspeTime(0);
}
