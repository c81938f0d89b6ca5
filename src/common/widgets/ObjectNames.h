#pragma once
// The object name that the tests and the window code find a control by.

#include <QString>

// Sets the object name of w (a widget, layout or action) and returns w, so that a control
// is made and named in one expression.
template <typename W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
