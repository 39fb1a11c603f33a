#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A date and time in UTC. A moment is a count of milliseconds since 1970.
struct _timeData {
    int msec = 0;
    int sec = 0;
    int min = 0;
    int hour = 0;
    int mday = 0; ///< From 1; in a duration, the whole days.
    int mon = 0;  ///< From 0.
    int year = 0; ///< Such as 2024.

    bool operator==(const _timeData&) const = default;
};

namespace qnutils {

// Random numbers. Every random decision of the game draws from this one sequence, from one thread at a time.

void srand(unsigned seed);
/// Seeds with the engine's wall time.
void srand();
unsigned rand();

// Numbers

/// Lower-case digits. Empty unless the base is 2 to 36.
std::string itoa(int value, int base = 10);
std::string itoa(unsigned value, int base = 10);
std::string ltoa(long long value, int base = 10);
std::string ltoa(unsigned long long value, int base = 10);
/// Fixed point. A precision above 9 counts as 4.
std::string ftoa(double x, int precision);
/// Rounded to 15 significant digits, with an exponent for very large and very small numbers.
std::string dtoa(double x);
/// "1,234,567".
std::string clarify_number(long long value);
/// False for every value.
bool isinf__(double x);
/// Digits only: a sign or a blank is not recognised.
long long my_atoll(std::string_view digits);
/// Wraps on overflow.
int result_Pow(int base, int exponent);
/// As result_Pow, but `base` itself for any exponent below 2.
int pow_(int base, int exponent);

// The calendar

bool IsLeapYear(int year);
void gettime(_timeData* time, long long moment);
_timeData* _gmtime_r(const long long* moment, _timeData* time);
/// Carries fields that are out of range (but not `msec`) and returns the moment; -1 for a negative year.
long long _gettimems(_timeData* time);
/// Splits a duration into days, hours and so on.
void gettime2(_timeData* time, long long milliseconds);

// Text. Letter case is that of ASCII.

bool iequals(std::string_view a, std::string_view b);
bool istartsWith(std::string_view text, std::string_view prefix);
/// The pieces between delimiters, empty ones included, but none after a final delimiter.
std::vector<std::string> str_split(std::string_view text, char delimiter);
/// These two append the pieces to `out`.
std::vector<std::string>& str_split(std::string_view text, char delimiter, std::vector<std::string>& out);
void parse(std::vector<std::string>& out, std::string_view text, char delimiter);
/// The non-empty pieces between any of the delimiters.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);
/// Replaces every occurrence; inserted text is not searched.
void findAndReplace(std::string& text, std::string_view from, std::string_view to);
void ReplaceString(std::string& text, std::string_view from, std::string_view to);
/// One character for each byte; nothing is decoded.
std::wstring StringToWString(std::string_view text);
std::string WStringToString(std::wstring_view text);
void xstrupr(std::string& text);
void xstrlor(std::string& text);

// Files. A `name` is in the writable directory.

/// The full path.
std::string writablePath(std::string_view name);
bool bExistFile(const std::string& fullPath);
/// Replaces the file atomically. False, and logged, on any failure.
bool saveFile(std::string_view name, std::string_view bytes);
/// Nothing for a missing or empty file.
std::optional<std::string> loadFile(std::string_view name);

} // namespace qnutils
