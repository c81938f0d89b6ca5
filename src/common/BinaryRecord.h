#pragma once
// The binary encoding of every file the program reads and writes: a plain sequence of
// little-endian values with no alignment, no index and no checksum.
//
//   16-bit / 32-bit integer   two's complement, 2 / 4 bytes
//   64-bit / 32-bit float     IEEE 754, 8 / 4 bytes
//   flag                      16-bit, written as -1 (true) or 0 (false); read: non-zero is true,
//                             except where a reader tests the stored value against -1. Other
//                             tools write 1 as well: a flag value never makes a file unreadable,
//                             and the reader notes such values so that a save can put them back
//   fixed text (width N)      exactly N Windows-1252 bytes, blank-padded or cut on write
//   record text               16-bit length, then that many Windows-1252 bytes
//   dynamic array             16-bit dimension count (0 = never sized); for one dimension a
//                             32-bit element count and a 32-bit lower bound, then the elements
//   record                    its members in declaration order, packed
//
// BinaryReader never trusts the data: every length and count is checked against what is
// left before anything is allocated, and a read past the end (or a count that cannot fit)
// puts the reader into its failed state. Its error text names the offset of the first byte
// of the value that failed. A failed reader returns zeros and empty values
// from then on and stays failed; the loaders test ok() and report the file as corrupt.
//
// Record types take part through two free functions found by argument-dependent lookup:
//   void ReadRecord(BinaryReader&, T&);
//   void WriteRecord(BinaryWriter&, const T&);
// and may declare `static constexpr int kMinDiskSize` (the size of the record with every
// text and array empty), which bounds array counts of that record type.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

// An 8-byte block that is stored and written back unchanged.
using Reserved8 = std::array<quint8, 8>;

// A dynamic array as stored: never sized, or one dimension with a lower bound.
template <typename T>
struct DynArray {
    bool sized = false;  // false: never sized (stored as a zero dimension count)
    qint32 lowerBound = 0;
    QList<T> items;

    // Highest valid index; below lowerBound when there are no elements.
    qint64 upperBound() const { return qint64(lowerBound) + items.size() - 1; }
    bool contains(qint64 index) const { return index >= lowerBound && index <= upperBound(); }
    // The element at a stored index; the caller checks contains() first.
    const T& at(qint64 index) const { return items.at(index - lowerBound); }
    qsizetype size() const { return items.size(); }
    bool isEmpty() const { return items.isEmpty(); }

    // Sizes the array to lowerBound .. lowerBound + count - 1 with default elements.
    void resize(qsizetype count, qint32 lower = 0) {
        sized = true;
        lowerBound = lower;
        items.resize(count);
    }
    void clear() { *this = DynArray(); }
    bool operator==(const DynArray& o) const {
        return sized == o.sized && (!sized || (lowerBound == o.lowerBound && items == o.items));
    }
};

namespace binrec_detail {
template <typename T, typename = void>
struct MinSize {
    static constexpr int value = 1;
};
template <typename T>
struct MinSize<T, std::void_t<decltype(T::kMinDiskSize)>> {
    static constexpr int value = T::kMinDiskSize > 0 ? T::kMinDiskSize : 1;
};
}  // namespace binrec_detail

// The smallest number of bytes one element of kind T takes on disk.
template <typename T>
constexpr int MinDiskSize() {
    if constexpr (std::is_same_v<T, qint16> || std::is_same_v<T, bool> || std::is_same_v<T, QString>)
        return 2;
    else if constexpr (std::is_same_v<T, qint32> || std::is_same_v<T, float>)
        return 4;
    else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, Reserved8>)
        return 8;
    else
        return binrec_detail::MinSize<T>::value;
}

class BinaryReader {
public:
    BinaryReader() = default;
    explicit BinaryReader(QByteArray data) : data_(std::move(data)) {}

    // Reads a whole file into a reader. Returns false (and a reason) when the file cannot
    // be opened or is larger than kMaxFileSize.
    static bool fromFile(const QString& path, BinaryReader& out, QString* error = nullptr);
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    bool ok() const { return !failed_; }
    bool failed() const { return failed_; }
    // What made the reader fail ("" while it is ok), with the offset.
    QString errorText() const { return error_; }
    qsizetype position() const { return pos_; }
    qsizetype remaining() const { return failed_ ? 0 : data_.size() - pos_; }
    bool atEnd() const { return remaining() == 0; }

    // Puts the reader into its failed state (for checks the caller makes on values read);
    // the error names the first byte of the last value read, or of the given offset.
    void fail(const QString& why);
    void failAt(qsizetype offset, const QString& why);

    qint16 readInt16();
    qint32 readInt32();
    double readDouble();
    float readSingle();
    bool readFlag() { return readFlagRaw() != 0; }  // non-zero is true
    qint16 readFlagRaw();  // the stored 16-bit value, for readers that test against -1
    // `count` flags in a row (non-zero is true); all false when they are not all there.
    void readFlags(bool* out, int count);
    QByteArray readBytes(qsizetype count);
    // Reads `count` bytes into `out`; false (and the failed state) when they are not there.
    bool readBytesInto(char* out, qsizetype count);
    // The next `count` bytes without reading them; nullptr when fewer are left.
    const unsigned char* peekRaw(qsizetype count) const {
        if (failed_ || count < 0 || data_.size() - pos_ < count) return nullptr;
        return reinterpret_cast<const unsigned char*>(data_.constData() + pos_);
    }
    // Passes over `count` bytes as one value (inlined as take is).
    Q_ALWAYS_INLINE void skip(qsizetype count) {
        const char* p;
        take(count, &p);
    }
    Reserved8 readReserved8();
    QString readFixedText(int width);
    QString readText();

    // Any value kind: scalars, flags (bool), record texts (QString), Reserved8, or a record
    // type with a ReadRecord overload.
    template <typename T>
    void read(T& value);

    // Reads a dynamic array. Refuses (fails) a dimension count other than 0 or 1, a
    // negative element count, and a count whose elements cannot fit in what is left.
    template <typename T>
    void readDynArray(DynArray<T>& array);

    // Reads `count` elements of a fixed-size array in place.
    template <typename T, std::size_t N>
    void readFixedArray(std::array<T, N>& array) {
        for (T& v : array) read(v);
    }

private:
    // Hands out the next `count` bytes as one value; past the end, the failed state. Always
    // inlined: the readers pass over most records with it, from loops the compiler would
    // otherwise leave it out of.
    Q_ALWAYS_INLINE bool take(qsizetype count, const char** where) {
        valueStart_ = pos_;
        if (Q_LIKELY(!failed_ && count >= 0 && count <= data_.size() - pos_)) {
            *where = data_.constData() + pos_;
            pos_ += count;
            return true;
        }
        failTake(count);
        return false;
    }
    void failTake(qsizetype count);

    QByteArray data_;
    qsizetype pos_ = 0;
    qsizetype valueStart_ = 0;
    bool failed_ = false;
    QString error_;
};

class BinaryWriter {
public:
    BinaryWriter() = default;
    BinaryWriter(const BinaryWriter& other);
    BinaryWriter(BinaryWriter&& other) noexcept;
    BinaryWriter& operator=(const BinaryWriter& other);
    BinaryWriter& operator=(BinaryWriter&& other) noexcept;
    ~BinaryWriter() = default;

    // The bytes written so far. Writing goes on after a call (the array may be changed
    // through the reference meanwhile; writing continues at its end).
    const QByteArray& data() const;
    QByteArray& data();
    qsizetype size() const { return handedOut_ ? data_.size() : end_; }

    // A writer fails on a value the encoding cannot hold (a record text longer than 65535
    // characters, an array longer than 2^31-1 elements), or when the caller finds one (a
    // count its field cannot hold) and calls fail(). A failed writer keeps its first reason,
    // saves nothing and hands out no bytes (storedBytes); it is never turned into a file.
    bool ok() const { return !failed_; }
    QString errorText() const { return error_; }
    void fail(const QString& why);
    // The bytes written; empty when the writer failed, so that a record missing a value
    // never passes for a file (no reader takes an empty one).
    QByteArray storedBytes() const { return failed_ ? QByteArray() : data(); }

    void writeInt16(qint16 v) {
        char* p = room(2);
        p[0] = char(quint16(v) & 0xFF);
        p[1] = char(quint16(v) >> 8);
    }
    void writeInt32(qint32 v);
    void writeDouble(double v);
    void writeSingle(float v);
    // Every flag is written as -1 (set) or 0, whatever value it was read from.
    void writeFlag(bool v) { writeInt16(v ? -1 : 0); }
    void writeBytes(const QByteArray& bytes);
    void writeBytes(const char* bytes, qsizetype count);
    void writeReserved8(const Reserved8& block);
    void writeFixedText(const QString& text, int width);
    void writeText(const QString& text);
    // Header text padded to `width`, then the 16-bit version.
    void writeHeader(const QString& text, int width, qint16 version);

    template <typename T>
    void write(const T& value);

    template <typename T>
    void writeDynArray(const DynArray<T>& array);

    template <typename T, std::size_t N>
    void writeFixedArray(const std::array<T, N>& array) {
        for (const T& v : array) write(v);
    }

    // Writes the bytes to a file through a temporary file renamed into place, so a failed
    // write leaves an existing file as it was. A failed writer writes nothing and gives its
    // reason. File writers encode straight into the writer they save, so that a value they
    // could not store stops the save.
    bool saveToFile(const QString& path, QString* error = nullptr) const;

private:
    // Room for `count` more bytes at the end; the values are written straight into it.
    char* room(qsizetype count) {
        if (handedOut_ || end_ + count > data_.size()) grow(count);
        char* at = base_ + end_;
        end_ += count;
        return at;
    }
    void grow(qsizetype count);

    // data_ is sized ahead of the bytes written (end_); data() cuts it to end_ and hands it
    // out, and the next write takes up whatever the array holds then.
    mutable QByteArray data_;
    mutable bool handedOut_ = false;
    qsizetype end_ = 0;
    char* base_ = nullptr;
    bool failed_ = false;
    QString error_;
};

// Reads `width` bytes, removes leading and trailing blanks (0x20 only) and compares the
// rest with `expected`, exactly and with regard to case. False also when the data ends.
bool CheckHeader(BinaryReader& reader, int width, const QString& expected);

// ---- inline definitions ----

// The most frequent read of every file: a 16-bit value from the data in place.
inline qint16 BinaryReader::readInt16() {
    valueStart_ = pos_;
    if (!failed_ && data_.size() - pos_ >= 2) {
        const auto* p = reinterpret_cast<const unsigned char*>(data_.constData() + pos_);
        pos_ += 2;
        return qint16(quint16(p[0]) | quint16(p[1]) << 8);
    }
    const char* p;
    take(2, &p);  // past the end: puts the reader into its failed state
    return 0;
}

inline qint32 BinaryReader::readInt32() {
    const char* p;
    if (!take(4, &p)) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return qint32(quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24);
}

inline double BinaryReader::readDouble() {
    const char* p;
    if (!take(8, &p)) return 0.0;
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i) bits |= quint64(quint8(p[i])) << (8 * i);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

inline qint16 BinaryReader::readFlagRaw() { return readInt16(); }

// ---- template definitions ----

template <typename T>
void BinaryReader::read(T& value) {
    if constexpr (std::is_same_v<T, qint16>)
        value = readInt16();
    else if constexpr (std::is_same_v<T, qint32>)
        value = readInt32();
    else if constexpr (std::is_same_v<T, double>)
        value = readDouble();
    else if constexpr (std::is_same_v<T, float>)
        value = readSingle();
    else if constexpr (std::is_same_v<T, bool>)
        value = readFlag();
    else if constexpr (std::is_same_v<T, QString>)
        value = readText();
    else if constexpr (std::is_same_v<T, Reserved8>)
        value = readReserved8();
    else
        ReadRecord(*this, value);
}

template <typename T>
void BinaryReader::readDynArray(DynArray<T>& array) {
    array.clear();
    const qint16 dims = readInt16();
    if (failed_ || dims == 0) return;
    if (dims != 1) {
        fail(QStringLiteral("dynamic array with %1 dimensions").arg(dims));
        return;
    }
    const qsizetype countAt = pos_;
    const qint32 count = readInt32();
    const qint32 lower = readInt32();
    if (failed_) return;
    if (count < 0) {
        failAt(countAt, QStringLiteral("negative array count %1").arg(count));
        return;
    }
    if (qint64(count) * MinDiskSize<T>() > remaining()) {
        failAt(countAt, QStringLiteral("array count %1 exceeds the rest of the data").arg(count));
        return;
    }
    if (qint64(lower) + count - 1 > std::numeric_limits<qint32>::max()) {
        fail(QStringLiteral("array bounds out of range"));
        return;
    }
    array.resize(count, lower);
    for (T& v : array.items) {
        read(v);
        if (failed_) {
            array.clear();
            return;
        }
    }
}

template <typename T>
void BinaryWriter::write(const T& value) {
    if constexpr (std::is_same_v<T, qint16>)
        writeInt16(value);
    else if constexpr (std::is_same_v<T, qint32>)
        writeInt32(value);
    else if constexpr (std::is_same_v<T, double>)
        writeDouble(value);
    else if constexpr (std::is_same_v<T, float>)
        writeSingle(value);
    else if constexpr (std::is_same_v<T, bool>)
        writeFlag(value);
    else if constexpr (std::is_same_v<T, QString>)
        writeText(value);
    else if constexpr (std::is_same_v<T, Reserved8>)
        writeReserved8(value);
    else
        WriteRecord(*this, value);
}

template <typename T>
void BinaryWriter::writeDynArray(const DynArray<T>& array) {
    if (!array.sized) {
        writeInt16(0);
        return;
    }
    if (array.items.size() > std::numeric_limits<qint32>::max()) {
        fail(QStringLiteral("array too long to store"));
        return;
    }
    writeInt16(1);
    writeInt32(qint32(array.items.size()));
    writeInt32(array.lowerBound);
    for (const T& v : array.items) write(v);
}
