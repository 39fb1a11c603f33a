/*
 * Turns calls from the host into tasks for the engine thread. The entry functions check their
 * arguments at once and queue the rest in Inbox, whose mutex guards both the list and the open
 * flag. While it is open, each addition posts a run to the engine; opening it runs what has
 * gathered until then.
 */
#include "services/ServiceEntries.h"

#include "engine/Engine.h"
#include "services/CrossManager.h"
#include "services/MoreManager.h"

#include <mutex>

namespace {

/// Hands work to the engine thread, and holds it back while there is no game to take it.
class Inbox {
public:
    /// Never destroyed: shut-down, and a host's thread, may still call while the process exits.
    static Inbox& get() {
        static Inbox& inbox = *new Inbox;
        return inbox;
    }

    void add(std::function<void()> task) {
        const std::scoped_lock lock(m_lock);
        m_tasks.push_back(std::move(task));
        // The lock is still held, so post must queue the call and not run it on the spot: take()
        // locks the same mutex. One run may empty the list for several additions, and the later
        // runs then find nothing.
        if (m_open)
            Engine::get().post([this] { run(); });
    }

    void open() {
        {
            const std::scoped_lock lock(m_lock);
            m_open = true;
        }
        // Outside the block above, because run() takes the lock again.
        run();
    }

    void close() {
        const std::scoped_lock lock(m_lock);
        m_open = false;
        // A run that is already posted then finds nothing to do.
        m_tasks.clear();
    }

private:
    std::vector<std::function<void()>> take() {
        const std::scoped_lock lock(m_lock);
        // The tasks are moved out and run without the lock, so a task may itself add another.
        return m_open ? std::exchange(m_tasks, {}) : decltype(m_tasks)();
    }

    void run() {
        for (const auto& task : take())
            task();
    }

    std::mutex m_lock;
    bool m_open = false;
    std::vector<std::function<void()>> m_tasks;
};

} // namespace

void NativeMoreSet(HostText osKind, HostText imageType, HostText country, HostText ownPackage, HostText extra,
                   int screen, int flag) {
    // A null text equals neither name, so it is turned away below like an unknown one.
    const bool android = osKind == "AOS_PACKAGE";
    const bool webp = imageType == "webp";
    if ((!android && osKind != "iOS_APPID") || (!webp && imageType != "png") || !ownPackage || !extra)
        return;
    Inbox::get().add([=] {
        MoreManager::getInstance()->connect_cdn(
            android ? TARN_OS_ANDROID : TARN_OS_IOS, webp ? TARN_IMGTYPE_WEBP : TARN_IMGTYPE_PNG,
            screen != 0 ? TARN_SCREEN_COL : TARN_SCREEN_ROW, *ownPackage, country.value_or(""), flag == 1);
    });
}

void NativeInstallPackage(HostText package) {
    if (package)
        Inbox::get().add([package] { MoreManager::getInstance()->setPackagename(*package); });
}

void NativeCrossSet() {
    Inbox::get().add(CrossManager::getInstance);
}

void openServiceEntries() {
    Inbox::get().open();
}

void closeServiceEntries() {
    Inbox::get().close();
}
