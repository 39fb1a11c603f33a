/*
 * Gives the fuzz targets their line splitter, the one game they share and a way to report a failed
 * check by aborting.
 */
#include "fuzz/Fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

std::vector<std::string> lines(std::string_view input) {
    std::vector<std::string> found;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        found.emplace_back(input.substr(0, end));
        // The last piece may lack a line end, and then the whole rest is removed to end the loop;
        // "a\n" gives one line, not two.
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return found;
}

PlayHarness& game() {
    static PlayHarness* const harness = [] {
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY"})
            setenv(name, "http://127.0.0.1:9", 1);
        // An exemption listed here could let a request go round the proxy.
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        // Kept to the end of the process, which may leave at any moment.
        auto* made = new PlayHarness({.start = Start::Menu});
        made->skipTutorials();
        made->skipDayGift();
        return made;
    }();
    return *harness;
}

void fail(std::string_view why) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(why.size()), why.data());
    std::abort();
}

} // namespace fuzz
