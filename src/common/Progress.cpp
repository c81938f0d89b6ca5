/*
 * Throttles event pumping: the first step, and every later step once interval_ ms have passed,
 * reports progress and yields, restarting the timer each time.
 */
#include "common/Progress.h"

#include "common/UiServices.h"

Progress::Progress(int minIntervalMs) : interval_(minIntervalMs) {}

bool Progress::step(qint64 done, qint64 total) {
    if (!started_ || timer_.elapsed() >= interval_) {
        started_ = true;
        timer_.restart();
        if (onProgress) onProgress(done, total);
        Services().processEvents();
    }
    return !stopRequested_;
}
