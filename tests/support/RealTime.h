#pragma once

#include <chrono>
#include <functional>
#include <thread>

/// For what runs on the real clock: sockets and other processes. Asks `done` again and again, and gives up
/// only after a time that no sound run comes near.
inline bool eventually(const std::function<bool()>& done) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 120s;
    while (!done()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
