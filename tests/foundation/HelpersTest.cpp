/*
 * Checks the small helper functions: random numbers, number and text conversion, calendar
 * arithmetic, saved files, identifiers, encodings, bit fields, a variable store and JSON reading.
 * Most tests compare results with fixed values, and the calendar is compared with the C library
 * over a wide range. Tests that depend on the engine's clock or data directory create a Harness
 * first. Edge cases such as empty text, extreme integers and embedded zero bytes set out what
 * callers may rely on.
 */
#include "foundation/Bytes.h"
#include "foundation/Json.h"
#include "foundation/UVarEncrypt.h"
#include "foundation/Uuid.h"
#include "foundation/qnutils.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <random>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Random, FollowsItsRecurrenceBitForBit) {
    qnutils::srand(0);
    EXPECT_EQ(qnutils::rand(), 0x49616E42u);
    qnutils::srand(12345);
    // Skips to the thousandth value, so a small slip in the recurrence has had time to spread.
    for (int i = 0; i < 999; ++i)
        qnutils::rand();
    EXPECT_EQ(qnutils::rand(), 1701203085u);
}

TEST(Random, SeedsFromTheEnginesClock) {
    // The argument-free srand() reads this clock, so it must give the same sequence as an explicit
    // 777.
    Harness harness({.wallTime = 777});
    qnutils::srand();
    const unsigned first = qnutils::rand();
    qnutils::srand(777);
    EXPECT_EQ(qnutils::rand(), first);
}

TEST(Numbers, BecomeText) {
    using namespace qnutils;
    // The smallest integers have no positive counterpart in their own type, so their digits cannot
    // come from simple negation. ftoa honours up to 9 decimals here and falls back to 4 when asked
    // for 10. dtoa's switch to an exponent depends on sign as well as size: 2.5e9 stays plain and
    // -2.5e9 does not.
    const std::pair<std::string, std::string> cases[] = {
        {itoa(-255, 16), "-ff"},
        {itoa(255, 1), ""},
        {itoa(INT_MIN, 2), "-1" + std::string(31, '0')},
        {itoa(UINT_MAX, 36), "1z141z3"},
        {ltoa(LLONG_MIN), "-9223372036854775808"},
        {ltoa(ULLONG_MAX, 16), "ffffffffffffffff"},
        {ftoa(1.5, 0), "2"},
        {ftoa(1.0 / 3, 9), "0.333333333"},
        {ftoa(1.0 / 3, 10), "0.3333"},
        {clarify_number(0), "0"},
        {clarify_number(-123), "-123"},
        {clarify_number(1234567), "1,234,567"},
        {clarify_number(LLONG_MIN), "-9,223,372,036,854,775,808"},
        {dtoa(0), "0"},
        {dtoa(NAN), "nan"},
        {dtoa(-INFINITY), "-inf"},
        {dtoa(100), "100"},
        {dtoa(-12.5), "-12.5"},
        {dtoa(0.3), "0.3"},
        {dtoa(2.0 / 3), "0.666666666666667"},
        {dtoa(123456789.123), "123456789.123"},
        {dtoa(5e-9), "0.000000005"},
        {dtoa(2.5e9), "2500000000"},
        {dtoa(-2.5e9), "-2.5e+9"},
        {dtoa(1e14), "1e+14"},
        {dtoa(1e-9), "1e-9"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    // 301 digits, the point and 2 decimals: the result must not be cut to a small buffer.
    EXPECT_EQ(ftoa(1e300, 2).size(), 304u);
}

TEST(Numbers, Arithmetic) {
    // This is 2^53 + 1, which a double cannot hold, so the parsing has to stay in integers.
    EXPECT_EQ(qnutils::my_atoll("9007199254740993"), 9007199254740993);
    EXPECT_EQ(qnutils::result_Pow(3, 0), 1);
    EXPECT_EQ(qnutils::result_Pow(2, 31), INT_MIN);
    // For exponent 0 this returns the base, where result_Pow returns 1, so the two cannot be
    // swapped.
    EXPECT_EQ(qnutils::pow_(3, 0), 3);
    EXPECT_EQ(qnutils::pow_(3, 4), 81);
    EXPECT_FALSE(qnutils::isinf__(INFINITY));
}

// Months stay counted from 0 as in std::tm, but the year becomes the full one.
_timeData fromTm(const std::tm& t, int msec) {
    return {msec, t.tm_sec, t.tm_min, t.tm_hour, t.tm_mday, t.tm_mon, t.tm_year + 1900};
}

TEST(Calendar, AgreesWithTheCLibraryForEveryDayOfEightCenturies) {
    // A step one second short of a day skips no date and also walks through the times of day. The
    // LL matters because the product exceeds 32 bits.
    for (std::time_t seconds = 0; seconds < 800LL * 365 * 86400; seconds += 86399) {
        const int msec = static_cast<int>(seconds % 1000);
        const long long moment = seconds * 1000 + msec;
        std::tm expected{};
        gmtime_r(&seconds, &expected);
        _timeData time;
        ASSERT_EQ(*qnutils::_gmtime_r(&moment, &time), fromTm(expected, msec)) << seconds;
        ASSERT_EQ(qnutils::_gettimems(&time), moment);
        if (time.mon == 2 && time.mday == 1) {
            // Day numbers start at 0, so 1 March is 31 + 29 = 60 in a leap year and 59 otherwise.
            ASSERT_EQ(qnutils::IsLeapYear(time.year), expected.tm_yday == 60) << time.year;
        }
    }
}

TEST(Calendar, CarriesFieldsOutOfRangeAsTheCLibraryDoes) {
    std::mt19937 random(1);
    // Gives values from -reach up to reach - 1. The fixed seed makes a failure repeatable.
    const auto wild = [&](int reach) { return static_cast<int>(random() % (2 * reach)) - reach; };
    for (int i = 0; i < 20000; ++i) {
        std::tm expected{wild(9000), wild(9000), wild(900), wild(900), wild(90), 100 + wild(1500)};
        _timeData time = fromTm(expected, 1234);
        // Both calls also normalise their argument in place, which the next line compares. The
        // 1234 milliseconds count towards the total but are not carried into the seconds.
        ASSERT_EQ(qnutils::_gettimems(&time), timegm(&expected) * 1000 + 1234);
        ASSERT_EQ(time, fromTm(expected, 1234));
    }
    // Day 0 of the first month in year 0 falls before the supported range, and -1 reports that.
    _timeData beforeYearZero{.mday = 0};
    EXPECT_EQ(qnutils::_gettimems(&beforeYearZero), -1);
}

TEST(Calendar, SplitsDurations) {
    _timeData time{.mon = 5, .year = 2024};
    // Days are not folded into months, so 400 stays 400, and the old month and year are cleared to
    // 0.
    qnutils::gettime2(&time, (((400LL * 24 + 3) * 60 + 4) * 60 + 5) * 1000 + 6);
    EXPECT_EQ(time, (_timeData{6, 5, 4, 3, 400, 0, 0}));
}

TEST(Text, SplitsReplacesAndCompares) {
    // Empty pieces are kept, except after a final separator.
    EXPECT_THAT(qnutils::str_split("|a||b|", '|'), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(qnutils::str_split("", '|'), IsEmpty());
    std::vector<std::string> pieces{"kept"};
    EXPECT_THAT(qnutils::str_split("a|b", '|', pieces), ElementsAre("kept", "a", "b"));
    // Each character of the second argument separates on its own, so "b c" splits at the space,
    // and empty pieces are dropped.
    EXPECT_THAT(qnutils::split(", a,,b c,", ", "), ElementsAre("a", "b", "c"));

    std::string text = "a|b|";
    // The inserted text contains the searched text, so the search must continue after it or it
    // would never end. An empty search changes nothing.
    qnutils::ReplaceString(text, "|", "||");
    qnutils::ReplaceString(text, "", "x");
    EXPECT_EQ(text, "a||b||");

    text = "aZ[é";
    qnutils::xstrupr(text);
    EXPECT_EQ(text, "AZ[é");
    qnutils::xstrlor(text);
    EXPECT_EQ(text, "az[é");
    EXPECT_TRUE(qnutils::iequals("zh_CN", "ZH_cn"));
    // These two differ by the same bit as upper and lower case letters, so comparison must be
    // limited to letters.
    EXPECT_FALSE(qnutils::iequals("[", "{"));
    EXPECT_FALSE(qnutils::istartsWith("k", "ko"));
    EXPECT_EQ(qnutils::StringToWString("\xff")[0], static_cast<wchar_t>(-1));
    EXPECT_EQ(qnutils::WStringToString(qnutils::StringToWString(text)), text);
}

TEST(UserFiles, AreSavedWholeOrNotAtAll) {
    Harness harness;
    const std::string bytes("a\0b", 3);
    EXPECT_FALSE(qnutils::loadFile("a.sav"));
    EXPECT_TRUE(qnutils::saveFile("a.sav", bytes));
    EXPECT_EQ(qnutils::loadFile("a.sav"), bytes);
    EXPECT_TRUE(qnutils::saveFile("a.sav", ""));
    EXPECT_TRUE(qnutils::bExistFile(harness.dataDirectory() + "a.sav"));
    // The empty file exists, yet loading it gives the same answer as having no file.
    EXPECT_FALSE(qnutils::loadFile("a.sav"));

    std::filesystem::create_directory(harness.dataDirectory() + "taken");
    // A directory already has this name, so the save must report failure.
    EXPECT_FALSE(qnutils::saveFile("taken", bytes));
}

TEST(Uuid, IsVersionOneAndCarriesTheTime) {
    // The seed is a global, so setting it here also affects later calls in the same process.
    g_nSeed = 0;
    EXPECT_EQ(_rand(), 38);

    const std::uint64_t before = get_system_time();
    const std::string id = M_Create_UUID();
    ASSERT_THAT(id,
                testing::MatchesRegex(
                    "[0-9A-F]{8}-[0-9A-F]{4}-1[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F][13579BDF][0-9A-F]{10}"));
    const std::uint64_t stamp =
        std::stoull(id.substr(15, 3) + id.substr(9, 4) + id.substr(0, 8), nullptr, 16);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, get_system_time());
}

TEST(Base64, FollowsRfc4648AndStopsAtAForeignCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0\x80", 4}, "+/8AgA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    // The two characters before the space carry 12 bits, enough for one byte. A single character
    // carries 6, so "Z" gives nothing.
    EXPECT_EQ(base64_decode("Zm 9v"), "f");
    EXPECT_EQ(base64_decode("Zm9v\xe9Zm9v"), "foo");
    EXPECT_EQ(base64_decode("Z"), "");
}

TEST(Bytes, AreBigEndian) {
    unsigned char bytes[4] = {9, 9, 9, 9};
    // 258 is 1 * 256 + 2, and the bytes beyond the given length stay untouched.
    intToByte(258, bytes, 2);
    EXPECT_THAT(bytes, ElementsAre(1, 2, 9, 9));
    intToByte(-2, bytes, 4);
    EXPECT_EQ(bytesToInt(bytes, 4), -2);
    // A sign comes back just from all four bytes; two bytes read as 65534.
    EXPECT_EQ(bytesToInt(bytes + 2, 2), 0xfffe);
    EXPECT_EQ(intToBinary(5), std::string(29, '0') + "101");
    EXPECT_EQ(binaryToInt(intToBinary(-6)), -6);
}

TEST(BitCalc, EditsAndCountsFields) {
    unsigned word = 0xff;
    // Bits 2 to 5, both included, become 0101: 1111 1111 turns into 1101 0111.
    BitCalc::insertMiddleValue(&word, 2, 5, 0b0101);
    EXPECT_EQ(word, 0b1101'0111u);
    // Position 32 wraps round to bit 0, giving 1101 0110. addValue then shifts up by one and puts
    // its bit at the bottom.
    BitCalc::setValue(&word, 32, 0);
    BitCalc::addValue(&word, 1);
    EXPECT_EQ(word, 0b1'1010'1101u);
    // Counts in the lowest 8 bits, 1010 1101. A value that is no bit matches nothing.
    EXPECT_EQ(BitCalc::getValuesCnt(&word, 8, 1), 5);
    EXPECT_EQ(BitCalc::getValuesCnt(&word, 8, 0), 3);
    EXPECT_EQ(BitCalc::getValuesCnt(&word, 8, 2), 0);
}

TEST(UVarEncrypt, KeepsTextAndReadsEmptyAsMissing) {
    UVarEncrypt store;
    EXPECT_EQ(store.GetVarInt32("gold", 7), 7);
    store.SetVarInt64("gold", LLONG_MIN);
    EXPECT_EQ(store.GetVarInt64("gold"), LLONG_MIN);
    store.SetVarInt64("gold", -5);
    EXPECT_EQ(store.GetVarString("gold"), "-5");
    EXPECT_EQ(store.GetVarInt32("gold", 7), -5);
    store.SetVarString("gold", "many");
    // Text that is no number reads as 0, because the default is for absent or empty values.
    EXPECT_EQ(store.GetVarInt32("gold", 7), 0);
    store.SetVarString("gold", "");
    EXPECT_EQ(store.GetVarString("gold", "none"), "none");
    store.SetVar("blob", {"a\0b", 3});
    EXPECT_EQ(store.GetVar("blob").size(), 3u);
}

TEST(Json, OnlyAnObjectOfSaneDepthParses) {
    // Nesting this deep must be refused by a limit, as unbounded recursion could exhaust the
    // stack.
    const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text :
         {deep, std::string(), std::string("[1]"), std::string("7"), std::string("{\"a\":")})
        EXPECT_FALSE(JsonValue::parseObject(text)) << text.substr(0, 20);
}

TEST(Json, TheWrongTypeReadsAsMissing) {
    const JsonValue document = *JsonValue::parseObject(
        R"({"n": 7.9, "s": "7", "big": 5000000000, "huge": 1e300, "list": [{"on": true}, 2], "nil": null})");
    EXPECT_EQ(document["n"].asInt(), 7);
    EXPECT_EQ(document["big"].asInt64(), 5000000000);
    EXPECT_EQ(document["big"].asText(), "5000000000");
    // Strings are not converted, and numbers too large for an int give the default instead of
    // being cut down.
    for (const char* key : {"s", "big", "huge", "list", "nil", "absent"})
        EXPECT_EQ(document[key].asInt(-1), -1) << key;
    for (const char* key : {"n", "list", "nil"}) {
        EXPECT_EQ(document[key].asString("none"), "none") << key;
        EXPECT_FALSE(document[key]["inner"].exists()) << key;
    }
    EXPECT_THAT(document.elements(), IsEmpty());
    EXPECT_THAT(document["list"].keys(), IsEmpty());
}

TEST(Json, AMemberOutlivesTheHandleOfItsDocument) {
    // The document's handle is a temporary that dies with this statement, so the element must keep
    // the underlying data alive by itself.
    const JsonValue element =
        (*JsonValue::parseObject(R"({"list": [{"name": "é"}]})"))["list"].elements().at(0);
    EXPECT_EQ(element.toJsonText(), R"({"name":"é"})");
}

} // namespace
