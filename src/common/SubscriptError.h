#pragma once
// The failure raised when a table is addressed outside its bounds (a weapon index, a plot
// record). The calling procedure's error handler catches it and reports it through
// ReportError with number() and what().

#include <stdexcept>

class SubscriptError : public std::out_of_range {
public:
    SubscriptError() : std::out_of_range("Subscript out of range") {}
    static constexpr int kNumber = 9;
    int number() const { return kNumber; }
};
