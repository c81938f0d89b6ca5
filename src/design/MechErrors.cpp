/*
 * Turns a caught standard exception into the reporter's number and description, chosen by whether
 * it is out of range, an overflow, a domain error or anything else, and hands it to ReportError
 * under the operation's name.
 */
#include "design/MechErrors.h"

#include <stdexcept>

ErrorInfo ErrorInfoFor(const std::exception& e) {
    ErrorInfo info;
    info.description = QString::fromUtf8(e.what());
    if (dynamic_cast<const std::out_of_range*>(&e))
        info.number = kErrSubscriptOutOfRange;
    else if (dynamic_cast<const std::overflow_error*>(&e))
        info.number = kErrOverflow;
    else if (dynamic_cast<const std::domain_error*>(&e))
        info.number = 11;
    else
        info.number = 5;
    return info;
}

void ReportDesignError(const char* procedureName, const std::exception& e) {
    ReportError(QString::fromLatin1(procedureName), true, true, ErrorInfoFor(e));
}
