/*
 * Starts and stops the manager's worker threads and runs two scheduler polls that remove
 * themselves once their condition holds.
 */
#include "app/AppManager.h"

#include "app/WorkerThreads.h"
#include "app/bridge/NativeCallbacks.h"
#include "engine/Engine.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr float noticePollSeconds = 0.5f;

} // namespace

void AppManager::startPauseThread() {
    m_pauseThread->_init();
    m_pauseThread->StartThread();
}

void AppManager::stopPauseThread() {
    m_pauseThread->_stop();
}

// The old poll goes before the thread is set up again, and the new one is added after the start,
// so readNotice watches this run.
void AppManager::startNotice() {
    Scheduler& scheduler = Engine::get().scheduler();
    scheduler.unschedule(this, &AppManager::readNotice);
    m_startThread->_init();
    m_startThread->StartThread();
    scheduler.schedule(this, &AppManager::readNotice, noticePollSeconds);
}

void AppManager::readNotice(float /*dt*/) {
    if (m_startThread->isDone())
        Engine::get().scheduler().unschedule(this, &AppManager::readNotice);
}

void AppManager::checkAndroidAgree(float /*dt*/) {
    if (!continueAndroidAgree)
        return;
    // Unscheduled before the scene change, so one agreement is requested even if the flag stays
    // set.
    Engine::get().scheduler().unschedule(this, &AppManager::checkAndroidAgree);
    if (m_sceneMakers.agreement)
        Engine::get().replaceScene(m_sceneMakers.agreement());
}
