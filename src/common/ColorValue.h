#pragma once
// Colours as the program stores them: a signed 32-bit value red + 256 x green + 65536 x
// blue (0x00BBGGRR). A value with the top bit set names a system colour instead, whose
// number is in the low byte (0x80000008 is the window text colour). The gui target maps
// system colours to the palette (common/widgets/ColorMapping.h).

#include <QtGlobal>

constexpr qint32 RgbValue(int red, int green, int blue) {
    return qint32((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

constexpr qint32 SystemColorValue(int index) { return qint32(quint32(0x80000000u) | quint32(index & 0xFF)); }

constexpr bool IsSystemColor(qint32 value) { return value < 0; }
constexpr int SystemColorIndex(qint32 value) { return int(quint32(value) & 0xFFu); }

constexpr int ColorRed(qint32 value) { return int(quint32(value) & 0xFFu); }
constexpr int ColorGreen(qint32 value) { return int((quint32(value) >> 8) & 0xFFu); }
constexpr int ColorBlue(qint32 value) { return int((quint32(value) >> 16) & 0xFFu); }

// The system colours that the program's defaults name.
enum SystemColorIndexes : int {
    kSysColorWindowText = 8,
    kSysColorButtonFace = 15,
    kSysColorButtonText = 18,
};
