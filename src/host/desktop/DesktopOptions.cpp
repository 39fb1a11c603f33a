/*
 * Gathers the settings of one run from the environment and then from the command line, which takes
 * precedence. fromEnvironment fills in the defaults, and parse, called on that object, quotes some
 * of them in its help and replaces only what was given. Each option has a reader that returns an
 * empty optional for bad text, which addOption turns into a CLI11 error.
 */
#include "host/desktop/DesktopOptions.h"

#include "BuildSettings.h"
#include "engine/platform/MainLoop.h"
#include "foundation/qnutils.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace {

constexpr char programName[] = "carrom";
// Stands for every command-line error, whichever code CLI11 gives it.
constexpr int usageErrorStatus = 2;

// Pixels
constexpr int shortestSide = 120;
constexpr int longestSide = 8192;

std::optional<Size> parseSize(const std::string& text) {
    std::smatch sides;
    if (!std::regex_match(text, sides, std::regex(R"((\d{1,5})x(\d{1,5}))")))
        return std::nullopt;
    // The pattern allows at most five digits, so std::stoi cannot overflow. 720x1280 passes, while
    // 100x500 fails on its shorter side and 720x9000 on its longer one.
    const int width = std::stoi(sides[1]), height = std::stoi(sides[2]);
    if (std::min(width, height) < shortestSide || std::max(width, height) > longestSide)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<std::string> parseCountry(std::string text) {
    // Raised to capitals before the check, so "in" is taken as "IN", while "IND" is refused.
    qnutils::xstrupr(text);
    return std::regex_match(text, std::regex("[A-Z]{2}")) ? std::optional(text) : std::nullopt;
}

std::optional<std::string> parseDirectory(const std::string& text) {
    std::error_code error;
    // Appending an empty name adds the final separator: in /tmp, "saves" becomes "/tmp/saves/".
    // Other classes append file names as plain text and rely on it.
    const std::filesystem::path path = std::filesystem::absolute(text, error) / "";
    return error ? std::nullopt : std::optional(path.string());
}

/// Adds an option whose value `read` turns into `result`. `expected` ends the sentence "... is not".
template <class T, class Read>
void addOption(CLI::App& app, const std::string& name, const char* form, const std::string& description,
               std::optional<T>& result, Read read, const std::string& expected) {
    // CLI11 calls this during app.parse, after addOption has returned, so all but the result is
    // captured by copy. The result is held by reference and must outlive the parse.
    const auto take = [=, &result](const std::string& text) {
        result = read(text);
        if (!result)
            throw CLI::ValidationError(name, fmt::format("\"{}\" is not {}", text, expected));
    };
    app.add_option_function<std::string>(name, take, description)->type_name(form);
}

} // namespace

DesktopOptions DesktopOptions::fromEnvironment() {
    DesktopOptions options{.locale = Locale::fromEnvironment()};
    // An empty string remains if no absolute path can be formed.
    options.dataDirectory = parseDirectory(userDataDirectory(programName)).value_or("");
    if (const char* user = std::getenv("USER"); user && *user)
        options.playerName = user;
    return options;
}

std::optional<int> DesktopOptions::parse(std::vector<std::string> arguments, std::ostream& out,
                                         std::ostream& err) {
    // These are applied only after the whole line has parsed, so an error leaves the earlier
    // settings alone. windowSize has no default to protect and is written directly.
    std::optional<Locale> language;
    std::optional<std::string> country, directory;
    std::optional<RoomAddress> meetingPlace;

    CLI::App app("Carrom. The mouse is your finger, and Escape goes back.", programName);
    app.set_version_flag("--version", fmt::format("{} {}", programName, build::version));
    addOption(app, "--language", "TAG", "The game's language (default: the locale's)", language,
              Locale::parse, "a language such as de or zh-TW");
    addOption(app, "--country", "CODE", "Your flag in online matches (default: the locale's)", country,
              parseCountry, "a two-letter country code such as IN");
    addOption(app, "--size", "WxH", "The window's size in pixels", windowSize, parseSize,
              fmt::format("a size such as 720x1280, with sides of {} to {}", shortestSide, longestSide));
    // The help is formatted before parsing, so it shows the directory from the environment and not
    // one given on the same line.
    addOption(app, "--data-dir", "DIR", fmt::format("Where progress is kept (default: {})", dataDirectory),
              directory, parseDirectory, "the name of a directory");
    addOption(app, "--room", "ADDRESS[:PORT]",
              fmt::format("Where online players meet (default: 127.0.0.1:{}).\n"
                          "On two machines, both name the address of one of them.",
                          RoomAddress::defaultPort),
              meetingPlace, RoomAddress::resolve, "an IPv4 address or known host, with a port of 1 to 65535");

    try {
        std::ranges::reverse(arguments); // CLI11 takes them from the back.
        app.parse(arguments);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for help and version; exit prints the text and gives 0 for those. Any
        // other result becomes the usage status.
        return app.exit(error, out, err) == 0 ? EXIT_SUCCESS : usageErrorStatus;
    }

    // The language brings its country along only if the environment gave none. With a locale of
    // en_IN, "--language zh-TW" gives the language zh_TW but keeps the country IN. A --country
    // beats both.
    if (language) {
        locale.language = language->language;
        if (locale.country.empty())
            locale.country = language->country;
    }
    locale.country = country.value_or(locale.country);
    dataDirectory = directory.value_or(dataDirectory);
    room = meetingPlace.value_or(room);
    return std::nullopt;
}
