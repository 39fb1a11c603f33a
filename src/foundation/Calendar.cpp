/*
 * Converts between milliseconds since 1970 and calendar fields, without time zones. Each direction
 * splits off whole days with carry(), handles the time of day by plain division and leaves the
 * date to std::chrono. _gettimems also writes the normalised fields back into its argument.
 */
#include "foundation/qnutils.h"

#include <chrono>

namespace qnutils {
namespace {

constexpr long long msPerDay = 86'400'000;

// The calendar repeats every 400 years. Counting whole eras apart keeps any date within std::chrono's range.
constexpr long long yearsPerEra = 400;
constexpr long long daysPerEra = 146'097;

/// Leaves `value` in 0 to `unit` - 1 and returns how many units it took away.
long long carry(long long& value, long long unit) {
    // Division truncates towards zero, so a negative remainder takes one more unit: -1 with unit
    // 12 leaves 11 and returns -1.
    const long long units = value / unit - (value % unit < 0);
    value = (value % unit + unit) % unit;
    return units;
}

void setDate(_timeData& time, long long daysSince1970) {
    const long long eras = carry(daysSince1970, daysPerEra);
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{daysSince1970}}};
    time.year = static_cast<int>(static_cast<int>(date.year()) + eras * yearsPerEra);
    // Months count from 0 here but from 1 in std::chrono.
    time.mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    time.mday = static_cast<int>(static_cast<unsigned>(date.day()));
}

long long daysToFirstOfMonth(long long year, long long month) {
    // Month 12 of 2023 becomes month 0 of 2024, which is then counted as year 24 plus 5 eras.
    year += carry(month, 12);
    const long long eras = carry(year, yearsPerEra);
    const std::chrono::sys_days first{std::chrono::year{static_cast<int>(year)} /
                                      static_cast<int>(month + 1) / 1};
    return first.time_since_epoch().count() + eras * daysPerEra;
}

} // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

void gettime(_timeData* time, long long moment) {
    const long long days = carry(moment, msPerDay);
    // gettime2 overwrites the whole struct, so the date must be set after it.
    gettime2(time, moment);
    setDate(*time, days);
}

_timeData* _gmtime_r(const long long* moment, _timeData* time) {
    gettime(time, *moment);
    return time;
}

long long _gettimems(_timeData* time) {
    // Kept aside because gettime2 resets it. It is not carried into seconds: 1500 stays 1500 and
    // is added to the result.
    const int msec = time->msec;
    long long msOfDay = ((time->hour * 60LL + time->min) * 60 + time->sec) * 1000;
    // Excess days roll over: day 30 of February 2023 becomes 2 March.
    const long long days =
        daysToFirstOfMonth(time->year, time->mon) + time->mday - 1 + carry(msOfDay, msPerDay);
    gettime2(time, msOfDay);
    setDate(*time, days);
    time->msec = msec;
    return time->year < 0 ? -1 : days * msPerDay + msOfDay + msec;
}

void gettime2(_timeData* time, long long milliseconds) {
    // Whole days go to mday as a plain count from 0: 90,061,001 ms is 1 day, 1 hour, 1 minute, 1
    // second and 1 ms.
    const int rest = static_cast<int>(milliseconds % msPerDay);
    *time = {.msec = rest % 1000,
             .sec = rest / 1000 % 60,
             .min = rest / 60'000 % 60,
             .hour = rest / 3'600'000,
             .mday = static_cast<int>(milliseconds / msPerDay)};
}

} // namespace qnutils
