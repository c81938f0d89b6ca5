#include "common/Win1252.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
// Unicode code points of bytes 0x80 to 0x9F.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool inTable(char16_t c) { return std::find(std::begin(kHigh), std::end(kHigh), c) != std::end(kHigh); }

char encodeChar(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}
}  // namespace

QString FromWin1252(const char* data, qsizetype length) {
    if (length <= 0) return QString();  // no buffer for the many empty texts of a file
    // Windows-1252 is Latin-1 but for bytes 0x80 to 0x9F: the library's Latin-1 decoding
    // (many bytes at a time) does the rest, and only those bytes are put right after it.
    QString out = QString::fromLatin1(data, length);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* high = bytes;
    // Eight bytes at a time while none of them has its high bit set (most texts hold none).
    for (quint64 word; bytes + length - high >= 8; high += 8) {
        std::memcpy(&word, high, sizeof word);
        if (word & 0x8080808080808080ull) break;
    }
    high = std::find_if(high, bytes + length, [](unsigned char b) { return b >= 0x80; });
    if (high == bytes + length) return out;
    QChar* dst = out.data();
    for (qsizetype i = high - bytes; i < length; ++i) {
        const unsigned char b = bytes[i];
        if (b >= 0x80 && b < 0xA0) dst[i] = QChar(kHigh[b - 0x80]);
    }
    return out;
}

QString FromWin1252(const QByteArray& bytes) { return FromWin1252(bytes.constData(), bytes.size()); }

void ToWin1252(const QChar* text, qsizetype length, char* out) {
    for (qsizetype i = 0; i < length; ++i) out[i] = encodeChar(text[i].unicode());
}

QByteArray ToWin1252(const QString& text) {
    QByteArray out;
    out.resize(text.size());
    ToWin1252(text.constData(), text.size(), out.data());
    return out;
}

bool CanEncodeWin1252(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x80 || (u >= 0xA0 && u <= 0xFF) || inTable(u);
}

bool CanEncodeWin1252(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return CanEncodeWin1252(c); });
}

Win1252Split SplitWin1252(QStringView text) {
    Win1252Split split;
    if (CanEncodeWin1252(text)) {
        split.kept = text.toString();
        return split;
    }
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    split.kept.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed.at(i);
        if (CanEncodeWin1252(c)) {
            split.kept.append(c);
            continue;
        }
        const bool pair =
            c.isHighSurrogate() && i + 1 < composed.size() && composed.at(i + 1).isLowSurrogate();
        const QString character = composed.mid(i, pair ? 2 : 1);
        if (pair) ++i;
        if (!split.refused.contains(character)) split.refused.append(character);
    }
    return split;
}
