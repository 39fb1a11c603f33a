#include "foundation/UThread.h"

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

UMutex::~UMutex() {
    pthread_mutex_destroy(&m_mutex);
}

int UMutex::Lock() {
    return pthread_mutex_lock(&m_mutex);
}

int UMutex::Unlock() {
    return pthread_mutex_unlock(&m_mutex);
}

UThread::~UThread() {
    Close();
}

bool UThread::StartThread() {
    join();
    // Read before starting: a thread that deletes this object may be over before pthread_create returns.
    const bool autoDelete = m_bAutoDelete;
    pthread_t thread;
    if (pthread_create(&thread, nullptr, &UThread::_UThreadProc, this) != 0)
        return false;
    if (autoDelete)
        pthread_detach(thread);
    else
        m_thread = thread;
    return true;
}

bool UThread::StartThread(void (*function)(void*), void* argument) {
    auto* thread = new UThread;
    thread->m_fn = function;
    thread->m_arg = argument;
    const bool started = thread->StartThread();
    if (!started)
        delete thread;
    return started;
}

void* UThread::_UThreadProc(void* self) {
    auto* thread = static_cast<UThread*>(self);
    const std::unique_ptr<UThread> owned(thread->m_bAutoDelete ? thread : nullptr);
    if (thread->m_fn)
        thread->m_fn(thread->m_arg);
    else
        thread->_Run();
    return nullptr;
}

int UThread::Close() {
    if (m_thread)
        m_bRun = false;
    return join();
}

int UThread::join() {
    return m_thread ? pthread_join(*std::exchange(m_thread, std::nullopt), nullptr) : 0;
}

void UThread::ThreadSleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void UThread::_Thread_Exit_Handler(int) {
    pthread_exit(nullptr);
}
