#include "host/desktop/DesktopOptions.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

namespace {

using testing::HasSubstr;

TEST(Locale, ComesFromTheEnvironment) {
    struct Case {
        const char *all, *lang, *preferred, *language, *country;
    };
    const Case cases[] = {
        {"", "pt_BR.UTF-8", "", "pt_BR", "BR"},   {"de_AT@euro", "fr_FR", "", "de_AT", "AT"},
        {"", "en_IN.UTF-8", "hi:en", "hi", "IN"}, {"", "C.UTF-8", "fr", "en", ""},
        {"POSIX", "fr_FR", "", "en", ""},         {"", "", "", "en", ""},
    };
    unsetenv("LC_MESSAGES");
    for (const auto& [all, lang, preferred, language, country] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        setenv("LANGUAGE", preferred, 1);
        const Locale locale = Locale::fromEnvironment();
        EXPECT_EQ(locale.language, language) << all << lang;
        EXPECT_EQ(locale.country, country) << all << lang;
    }
}

TEST(Options, OverrideWhatTheEnvironmentSays) {
    std::ostringstream said;
    DesktopOptions options{.locale = {"en_GB", "GB"}};
    EXPECT_FALSE(options.parse({"--language", "ZH-tw"}, said, said));
    EXPECT_EQ(options.locale.language, "zh_TW");
    EXPECT_EQ(options.locale.country, "GB");

    EXPECT_FALSE(options.parse({"--language=zh-Hant-HK", "--country", "in", "--size", "360x640", "--data-dir",
                                "saves", "--room", "10.1.2.3:4000"},
                               said, said));
    EXPECT_EQ(options.locale.language, "zh-Hant");
    EXPECT_EQ(options.locale.country, "IN");
    EXPECT_EQ(options.windowSize->asVec2(), Vec2(360, 640));
    EXPECT_EQ(options.dataDirectory, std::filesystem::current_path().string() + "/saves/");
    EXPECT_EQ(ntohl(options.room.host), 0x0a010203u);
    EXPECT_EQ(options.room.port, 4000);
    EXPECT_EQ(said.str(), "");
}

TEST(Options, ABadOneIsNamedInTheError) {
    const std::vector<std::string> commandLines[] = {
        {"--size", "720"},
        {"--size", "0x0"},
        {"--size", "99999999999x720"},
        {"--size"},
        {"--language", "german"},
        {"--country", "../x"},
        {"--data-dir", ""},
        {"--room", ":4000"},
        {"--room", "127.0.0.1:0"},
        {"--room", "127.0.0.1:65536"},
        {"--room", "127.0.0.1:40x"},
        {"--fast"},
    };
    for (const auto& arguments : commandLines) {
        std::ostringstream out, err;
        EXPECT_EQ(DesktopOptions().parse(arguments, out, err), 2) << arguments.back();
        EXPECT_THAT(err.str(), HasSubstr(arguments.front()));
    }
}

} // namespace
