#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

/// Opens web pages in the user's browser, without waiting for it.
class Browser {
public:
    /// `onFailure` runs, at once or from `update`, for every page that was not opened.
    explicit Browser(std::function<void()> onFailure) : m_onFailure(std::move(onFailure)) {}

    /// Only http and https: an address may come from a downloaded document.
    void open(std::string url);
    void update();

private:
    std::function<void()> m_onFailure;
    std::vector<pid_t> m_openers;
};
