#pragma once
// Scoped guards for the busy states: each restores the previous state on every way out,
// errors and early returns included.

#include "common/UiServices.h"

// Sets a flag for the guard's lifetime and puts the previous value back.
template <typename Flag>
class ScopedFlag {
public:
    ScopedFlag(Flag& flag, Flag value) : flag_(flag), previous_(flag) { flag_ = value; }
    ~ScopedFlag() { flag_ = previous_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    Flag& flag_;
    Flag previous_;
};

// The busy cursor for the guard's lifetime; guards nest.
class ScopedBusyCursor {
public:
    ScopedBusyCursor() { Services().setBusyCursor(true); }
    ~ScopedBusyCursor() { Services().setBusyCursor(false); }
    ScopedBusyCursor(const ScopedBusyCursor&) = delete;
    ScopedBusyCursor& operator=(const ScopedBusyCursor&) = delete;
};
