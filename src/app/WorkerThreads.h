#pragma once

#include "foundation/UThread.h"

class LoadingLayer;

/// A thread whose owner polls it for the end of its work.
class PolledThread : public UThread {
public:
    PolledThread() { m_bAutoDelete = false; }
    ~PolledThread() override { Close(); }

    /// Prepares a run.
    void _init();
    void _stop();
    bool isDone() const;
    bool isOk() const;

protected:
    void finish();

private:
    mutable UMutex m_lock;
    bool m_bDone = false;
    bool m_bOk = false;
};

/// These two have no work of their own, so they are done only once they are stopped. Like every owned thread,
/// each joins in its own destructor: its thread may still be calling `_Run` through this very object.
class QNPauseThread : public PolledThread {
public:
    ~QNPauseThread() override { Close(); }
};
class QNStartThread : public PolledThread {
public:
    ~QNStartThread() override { Close(); }
};

/// Tells a loading layer if its sprite sheets are there. It reads the sprite-frame cache, so no sheet may be
/// added while it runs.
class LoadingThread : public PolledThread {
public:
    ~LoadingThread() override { Close(); }

    /// `layer` must outlive the run.
    void _init(LoadingLayer* layer);
    void _Run() override;

private:
    LoadingLayer* m_layer = nullptr;
};
