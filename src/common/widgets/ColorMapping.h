#pragma once
// Stored colour values (common/ColorValue.h) as Qt colours: a plain value is its red,
// green and blue; a system colour is taken from the application palette.

#include <QColor>

#include "common/ColorValue.h"

QColor ColorFromValue(qint32 value);
