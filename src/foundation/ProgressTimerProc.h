#pragma once

#include "engine/core/Callback.h"

#include <list>

class Node;

/// Counts numbers up or down over time, for the labels that show them.
class ProgressTimerProc : public Ref {
public:
    /// `node` is null if it has been destroyed meanwhile.
    using ValueCallback = Callback<void(Node* node, long long value)>;

    /// The ticker keeps itself alive from here until `destroy`.
    static ProgressTimerProc* create();
    bool init();
    void destroy();
    /// While stopped, every count stands still.
    void setStopped(bool stopped) { m_bStopped = stopped; }

    /// `onStep` gets each new value on the way; only `onEnd` gets `to`. `duration` is in seconds.
    void addProgressTimer(float duration, long long from, long long to, Node* node, ValueCallback onEnd,
                          ValueCallback onStep);

    virtual void step(float dt);

private:
    struct _ProgressTimerProcData {
        float elapsed;
        float duration;
        long long from;
        long long to;
        long long current;
        bool ascending;
        ValueCallback onEnd;
        ValueCallback onStep;
        WeakRef<Node> node;

        /// True when the count is over.
        bool advance(float dt);
    };

    std::list<_ProgressTimerProcData> m_entries; ///< A list, because callbacks may add entries.
    bool m_bStopped = true;
    RefPtr<ProgressTimerProc> m_self; ///< From `init` until `destroy`.
};
