#pragma once

#include <pthread.h>

#include <atomic>
#include <optional>

/// Results are those of POSIX: 0 is success.
class ULock {
public:
    virtual int Lock() = 0;
    virtual int Unlock() = 0;
    virtual ~ULock() = default;

    /// For std::scoped_lock.
    void lock() { Lock(); }
    void unlock() { Unlock(); }
};

/// Not recursive.
class UMutex : public ULock {
public:
    UMutex() = default;
    UMutex(const UMutex&) = delete;
    UMutex& operator=(const UMutex&) = delete;
    ~UMutex() override;

    int Lock() override;
    int Unlock() override;

private:
    pthread_mutex_t m_mutex = PTHREAD_MUTEX_INITIALIZER;
};

/// A thread that runs `_Run`. By default the object deletes itself afterwards, and must not be touched once
/// started. A subclass that someone owns clears `m_bAutoDelete`, and calls `Close` in its own destructor so
/// that `_Run` is over before its members go.
class UThread {
public:
    UThread() = default;
    UThread(const UThread&) = delete;
    UThread& operator=(const UThread&) = delete;
    virtual void _Run() {}
    virtual ~UThread();

    /// Waits for an earlier run first. False when no thread could be made.
    bool StartThread();
    /// Runs `function(argument)` on a thread that nobody has to join.
    static bool StartThread(void (*function)(void*), void* argument);
    /// Clears `m_bRun` and waits for the thread. The result of the join; 0 when there is no thread.
    int Close();

    static void ThreadSleep(int milliseconds);
    /// Ends the calling thread. It has the shape of a signal handler.
    [[noreturn]] static void _Thread_Exit_Handler(int);

protected:
    std::atomic<bool> m_bAutoDelete = true;
    /// For a `_Run` that loops: the subclass sets it before starting.
    std::atomic<bool> m_bRun = false;

private:
    static void* _UThreadProc(void* self);
    int join();

    std::optional<pthread_t> m_thread;
    void (*m_fn)(void*) = nullptr;
    void* m_arg = nullptr;
};
