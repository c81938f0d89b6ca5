/*
 * Implements the reader's and writer's out-of-line members. It loads a file within the size limit
 * and reads typed values through take, which records where each value starts for error offsets.
 * The writer grows its buffer ahead of the bytes written and trims it only when data() hands it
 * out. A read past the end goes to failTake, and every failure keeps only the first reason. A
 * writer that failed reports that reason from saveToFile instead of writing.
 */
#include "common/BinaryRecord.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <utility>

#include "common/TextHelpers.h"
#include "common/Win1252.h"

namespace {
template <typename U>
U decodeLittle(const char* p) {
    U v = 0;
    // Byte i is shifted left by 8*i bits, so the bytes 01 02 give 0x0201.
    for (std::size_t i = 0; i < sizeof(U); ++i) v |= U(quint8(p[i])) << (8 * i);
    return v;
}

template <typename U>
void encodeLittle(char* bytes, U v) {
    for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = char((v >> (8 * i)) & 0xFF);
}
// The piece size for reading past what a file said it held.
constexpr qint64 kReadPiece = 64 * 1024;

}  // namespace

bool BinaryReader::fromFile(const QString& path, BinaryReader& out, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    const qint64 size = file.size();
    // The reported size is checked first, before any bytes are read.
    if (size > kMaxFileSize) {
        if (error) *error = QStringLiteral("file too large");
        return false;
    }
    // A buffer the size of what the file holds; read(kMaxFileSize) would reserve the whole
    // limit for every small data file. A file that grew meanwhile (or a device without a
    // size) is read on in pieces, still never past the limit.
    QByteArray bytes = file.read(size);
    // Reading stops at the first empty read and never goes past kMaxFileSize + 1 bytes, so one
    // byte over the limit is enough to refuse an oversized file.
    while (bytes.size() <= kMaxFileSize) {
        const QByteArray more = file.read(std::min<qint64>(kReadPiece, kMaxFileSize + 1 - bytes.size()));
        if (more.isEmpty()) break;
        bytes += more;
    }
    if (bytes.size() > kMaxFileSize) {
        if (error) *error = QStringLiteral("file too large");
        return false;
    }
    out = BinaryReader(std::move(bytes));
    return true;
}

// The offset is valueStart_, the first byte of the last value taken.
void BinaryReader::fail(const QString& why) { failAt(valueStart_, why); }

void BinaryReader::failAt(qsizetype offset, const QString& why) {
    if (failed_) return;
    failed_ = true;
    error_ = QStringLiteral("%1 at offset %2").arg(why).arg(offset);
}

void BinaryReader::failTake(qsizetype count) {
    // Once the reader has failed, later overruns add nothing, so the first reason remains.
    if (!failed_) fail(QStringLiteral("read of %1 bytes past the end of the data").arg(count));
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

void BinaryReader::readFlags(bool* out, int count) {
    const char* p;
    if (count <= 0) return;
    // Each flag takes 2 bytes and the read is all or nothing: count 3 needs 6 bytes, and with
    // fewer left all three flags are false and the reader fails.
    if (!take(2 * qsizetype(count), &p)) {
        std::fill(out, out + count, false);
        return;
    }
    // Either byte being non-zero makes the flag true, so -1 and 1 both read as true.
    for (int i = 0; i < count; ++i) out[i] = p[2 * i] != 0 || p[2 * i + 1] != 0;
}

bool BinaryReader::readBytesInto(char* out, qsizetype count) {
    const char* p;
    if (!take(count, &p)) return false;
    if (count > 0) std::memcpy(out, p, size_t(count));
    return true;
}

Reserved8 BinaryReader::readReserved8() {
    Reserved8 block{};
    const char* p;
    // When the bytes are missing, the block stays all zero.
    if (take(8, &p)) std::memcpy(block.data(), p, 8);
    return block;
}

QString BinaryReader::readFixedText(int width) {
    const char* p;
    return take(width, &p) ? FromWin1252(p, width) : QString();
}

QString BinaryReader::readText() {
    // The signed value is reinterpreted as unsigned, so the stored -1 becomes length 65535.
    const quint16 length = quint16(readInt16());
    if (failed_) return QString();
    // The length is checked before take, so the error names the text length; its offset is where
    // the length field starts.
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

// other.data() trims the source. handedOut_ makes the next write resume at the end of the copied
// bytes.
BinaryWriter::BinaryWriter(const BinaryWriter& other)
    : data_(other.data()),
      handedOut_(true),
      end_(data_.size()),
      failed_(other.failed_),
      error_(other.error_) {}

BinaryWriter::BinaryWriter(BinaryWriter&& other) noexcept : BinaryWriter() { *this = std::move(other); }

BinaryWriter& BinaryWriter::operator=(const BinaryWriter& other) {
    if (this != &other) *this = BinaryWriter(other);
    return *this;
}

BinaryWriter& BinaryWriter::operator=(BinaryWriter&& other) noexcept {
    if (this == &other) return *this;
    // The source is trimmed first, so only the bytes written move across.
    other.data();  // cut to the bytes written
    data_ = std::move(other.data_);
    handedOut_ = true;
    end_ = data_.size();
    base_ = nullptr;
    failed_ = other.failed_;
    error_ = std::move(other.error_);
    other.data_.clear();
    other.end_ = 0;
    other.base_ = nullptr;
    return *this;
}

const QByteArray& BinaryWriter::data() const {
    if (!handedOut_) {
        // Dropping the spare bytes that were grown ahead leaves exactly end_ bytes.
        data_.resize(end_);
        handedOut_ = true;
    }
    return data_;
}

QByteArray& BinaryWriter::data() {
    std::as_const(*this).data();
    return data_;
}

void BinaryWriter::grow(qsizetype count) {
    if (handedOut_) {
        end_ = data_.size();  // the array may have been changed while it was handed out
        handedOut_ = false;
    }
    const qsizetype needed = end_ + count;
    if (needed > data_.size())
        data_.resize(std::max<qsizetype>({needed, 2 * data_.size(), data_.capacity(), 256}));
    // base_ is refreshed on every call, since a resize may move the bytes.
    base_ = data_.data();
}

void BinaryWriter::writeBytes(const char* bytes, qsizetype count) {
    if (count > 0) std::memcpy(room(count), bytes, size_t(count));
}

void BinaryWriter::writeBytes(const QByteArray& bytes) { writeBytes(bytes.constData(), bytes.size()); }

void BinaryWriter::writeInt32(qint32 v) { encodeLittle<quint32>(room(4), quint32(v)); }

void BinaryWriter::writeDouble(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof v);
    encodeLittle<quint64>(room(8), bits);
}

void BinaryWriter::writeSingle(float v) {
    quint32 bits;
    std::memcpy(&bits, &v, sizeof v);
    encodeLittle<quint32>(room(4), bits);
}

void BinaryWriter::writeReserved8(const Reserved8& block) {
    writeBytes(reinterpret_cast<const char*>(block.data()), 8);
}

void BinaryWriter::writeFixedText(const QString& text, int width) {
    if (width <= 0) return;
    char* at = room(width);
    // The text is cut at width and the rest is filled with blanks: "AB" at width 5 writes A, B and
    // three blanks.
    const qsizetype used = std::min<qsizetype>(text.size(), width);
    ToWin1252(text.constData(), used, at);
    std::memset(at + used, ' ', size_t(width - used));
}

void BinaryWriter::writeText(const QString& text) {
    // The length field holds 16 bits, so a longer text fails the writer and writes nothing.
    if (text.size() > 0xFFFF) {
        fail(QStringLiteral("a text of %1 characters is too long to store (65535 at most)").arg(text.size()));
        return;
    }
    // The length is stored as its unsigned 16-bit value, so 40000 round-trips through readText.
    writeInt16(qint16(quint16(text.size())));
    if (!text.isEmpty()) ToWin1252(text.constData(), text.size(), room(text.size()));
}

void BinaryWriter::writeHeader(const QString& text, int width, qint16 version) {
    writeFixedText(text, width);
    writeInt16(version);
}

bool BinaryWriter::saveToFile(const QString& path, QString* error) const {
    // A failed writer leaves any existing file untouched and reports its first reason.
    if (failed_) {
        if (error) *error = error_;
        return false;
    }
    return SaveWholeFile(path, data(), error);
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
