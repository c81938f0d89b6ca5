#pragma once
// How a failure caught by a design operation reaches the common error reporter.

#include <exception>

#include "common/Log.h"

// The reporter's number and description for a caught failure: 9 for an index out of range,
// 6 for an overflow, 11 for a division by zero, 5 for anything else.
ErrorInfo ErrorInfoFor(const std::exception& e);

// Reports a failure caught by the named design operation (shown and logged).
void ReportDesignError(const char* procedureName, const std::exception& e);
