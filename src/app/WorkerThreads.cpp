/*
 * Keeps the done and ok flags of a run behind one lock, because the thread sets them while its
 * owner polls them. `_init` must come before each run to clear the last result.
 */
#include "app/WorkerThreads.h"

#include "app/LoadingLayer.h"

#include <mutex>

void PolledThread::_init() {
    const std::scoped_lock lock(m_lock);
    m_bDone = false;
    m_bOk = false;
    m_bRun = true;
}

// Leaves `m_bOk` alone, so a run that is stopped before it finished reads as done but not ok.
void PolledThread::_stop() {
    const std::scoped_lock lock(m_lock);
    m_bRun = false;
    m_bDone = true;
}

bool PolledThread::isDone() const {
    const std::scoped_lock lock(m_lock);
    return m_bDone;
}

bool PolledThread::isOk() const {
    const std::scoped_lock lock(m_lock);
    return m_bOk;
}

void PolledThread::finish() {
    const std::scoped_lock lock(m_lock);
    m_bDone = true;
    m_bOk = true;
}

void LoadingThread::_init(LoadingLayer* layer) {
    m_layer = layer;
    PolledThread::_init();
}

void LoadingThread::_Run() {
    if (m_layer)
        m_layer->checkLoading();
    // The answer of `checkLoading` is not passed on: ok means that the check ran, not that the
    // sheets are there.
    finish();
}
