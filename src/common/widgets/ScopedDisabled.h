#pragma once
// Disables a window for the guard's lifetime (a command that must not be entered again
// while it runs) and enables it again on every way out, errors included. A window that
// was already disabled stays disabled; a window deleted meanwhile is left alone.

#include <QPointer>
#include <QWidget>

class ScopedDisabled {
public:
    explicit ScopedDisabled(QWidget* w)
        : w_(w), wasDisabled_(w != nullptr && w->testAttribute(Qt::WA_ForceDisabled)) {
        if (w_) w_->setEnabled(false);
    }
    explicit ScopedDisabled(QWidget& w) : ScopedDisabled(&w) {}
    ~ScopedDisabled() {
        if (w_ && !wasDisabled_) w_->setEnabled(true);
    }
    ScopedDisabled(const ScopedDisabled&) = delete;
    ScopedDisabled& operator=(const ScopedDisabled&) = delete;

private:
    QPointer<QWidget> w_;
    bool wasDisabled_;
};
