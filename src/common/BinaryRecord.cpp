#include "common/BinaryRecord.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>

#include "common/Win1252.h"

namespace {
template <typename U>
U decodeLittle(const char* p) {
    U v = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) v |= U(quint8(p[i])) << (8 * i);
    return v;
}

// Grows the array in place (no general insert path): files are written value by value.
template <typename U>
void appendLittle(QByteArray& out, U v) {
    const qsizetype at = out.size();
    out.resize(at + qsizetype(sizeof(U)));
    char* bytes = out.data() + at;
    for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = char((v >> (8 * i)) & 0xFF);
}
}  // namespace

bool BinaryReader::fromFile(const QString& path, BinaryReader& out, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    if (file.size() > kMaxFileSize) {
        if (error) *error = QStringLiteral("file too large");
        return false;
    }
    QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize) {
        if (error) *error = QStringLiteral("file too large");
        return false;
    }
    out = BinaryReader(std::move(bytes));
    return true;
}

void BinaryReader::fail(const QString& why) { failAt(valueStart_, why); }

void BinaryReader::failAt(qsizetype offset, const QString& why) {
    if (failed_) return;
    failed_ = true;
    error_ = QStringLiteral("%1 at offset %2").arg(why).arg(offset);
}

bool BinaryReader::take(qsizetype count, const char** where) {
    valueStart_ = pos_;
    if (failed_) return false;
    if (count < 0 || count > data_.size() - pos_) {
        fail(QStringLiteral("read of %1 bytes past the end of the data").arg(count));
        return false;
    }
    *where = data_.constData() + pos_;
    pos_ += count;
    return true;
}

qint32 BinaryReader::readInt32() {
    const char* p;
    return take(4, &p) ? qint32(decodeLittle<quint32>(p)) : 0;
}

double BinaryReader::readDouble() {
    const char* p;
    if (!take(8, &p)) return 0.0;
    const quint64 bits = decodeLittle<quint64>(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

float BinaryReader::readSingle() {
    const char* p;
    if (!take(4, &p)) return 0.0f;
    const quint32 bits = decodeLittle<quint32>(p);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

QByteArray BinaryReader::readBytes(qsizetype count) {
    const char* p;
    return take(count, &p) ? QByteArray(p, count) : QByteArray();
}

Reserved8 BinaryReader::readReserved8() {
    Reserved8 block{};
    const char* p;
    if (take(8, &p)) std::memcpy(block.data(), p, 8);
    return block;
}

QString BinaryReader::readFixedText(int width) {
    const char* p;
    return take(width, &p) ? FromWin1252(p, width) : QString();
}

QString BinaryReader::readText() {
    const quint16 length = quint16(readInt16());
    if (failed_) return QString();
    if (length > remaining()) {
        fail(QStringLiteral("text length %1 exceeds the rest of the data").arg(length));
        return QString();
    }
    const char* p;
    return take(length, &p) ? FromWin1252(p, length) : QString();
}

void BinaryWriter::fail(const QString& why) {
    if (failed_) return;
    failed_ = true;
    error_ = why;
}

bool BinaryWriter::restoreStoredFlags(const StoredFlagValues& stored) {
    if (stored.values.empty() || qsizetype(flagOffsets_.size()) != stored.flagCount) return false;
    for (const auto& [position, value] : stored.values) {
        if (position < 0 || position >= stored.flagCount) return false;
        char* at = data_.data() + flagOffsets_[size_t(position)];
        if (quint8(at[0]) != 0xFF || quint8(at[1]) != 0xFF) continue;  // no longer set: stays 0
        at[0] = char(quint16(value) & 0xFF);
        at[1] = char(quint16(value) >> 8);
    }
    return true;
}

void BinaryWriter::writeInt16(qint16 v) { appendLittle<quint16>(data_, quint16(v)); }

void BinaryWriter::writeInt32(qint32 v) { appendLittle<quint32>(data_, quint32(v)); }

void BinaryWriter::writeDouble(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof v);
    appendLittle<quint64>(data_, bits);
}

void BinaryWriter::writeSingle(float v) {
    quint32 bits;
    std::memcpy(&bits, &v, sizeof v);
    appendLittle<quint32>(data_, bits);
}

void BinaryWriter::writeReserved8(const Reserved8& block) {
    data_.append(reinterpret_cast<const char*>(block.data()), 8);
}

void BinaryWriter::writeFixedText(const QString& text, int width) {
    QByteArray bytes = ToWin1252(text.left(width));
    if (bytes.size() < width) bytes.append(QByteArray(width - bytes.size(), ' '));
    data_.append(bytes);
}

void BinaryWriter::writeText(const QString& text) {
    if (text.size() > 0xFFFF) {
        fail(QStringLiteral("text of %1 characters too long to store").arg(text.size()));
        return;
    }
    writeInt16(qint16(quint16(text.size())));
    data_.append(ToWin1252(text));
}

void BinaryWriter::writeHeader(const QString& text, int width, qint16 version) {
    writeFixedText(text, width);
    writeInt16(version);
}

bool BinaryWriter::saveToFile(const QString& path, QString* error) const {
    if (failed_) {
        if (error) *error = error_;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    if (file.write(data_) != data_.size()) {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

bool CheckHeader(BinaryReader& reader, int width, const QString& expected) {
    const QString text = reader.readFixedText(width);
    if (reader.failed()) return false;
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) --last;
    return text.mid(first, last - first) == expected;
}
