#pragma once

#include "app/WorkerThreads.h"

class StageSolver;

/// The place for work that would stall a game's frames. There is none so far, so a run ends at once.
class SolveThread : public PolledThread {
public:
    ~SolveThread() override { Close(); }

    /// `solver` must outlive the run.
    void _init(StageSolver* solver) {
        m_solver = solver;
        PolledThread::_init();
    }
    void _Run() override { finish(); }

private:
    StageSolver* m_solver = nullptr;
};
