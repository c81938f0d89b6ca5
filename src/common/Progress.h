#pragma once
// The one helper through which long loops (folder walks, batch printing, conversion,
// listings) let the window breathe: a throttled yield to pending events, a stop flag that
// a Stop button raises, and an optional progress callback.

#include <QElapsedTimer>
#include <functional>

class Progress {
public:
    // minIntervalMs: events are pumped at most this often.
    explicit Progress(int minIntervalMs = 50);

    // Called once per item; pumps events when the interval has passed (always on the
    // first call) and reports progress. Returns false when a stop was requested.
    bool step(qint64 done = -1, qint64 total = -1);

    void requestStop() { stopRequested_ = true; }
    bool stopRequested() const { return stopRequested_; }

    std::function<void(qint64 done, qint64 total)> onProgress;

private:
    QElapsedTimer timer_;
    int interval_;
    bool started_ = false;
    bool stopRequested_ = false;
};
