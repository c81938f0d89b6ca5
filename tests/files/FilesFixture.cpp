/*
 * Supports the file tests with a small weapons table and a byte builder. FilesTest swaps the
 * global weapons table for FilesWeaponTable and restores the saved one in TearDown. Bytes appends
 * integers and doubles low byte first, length-prefixed or fixed-width text, and lists, and can
 * mark byte offsets by name. Free helpers read or patch a 16-bit value at an offset and read or
 * write whole files.
 */
#include "FilesFixture.h"

#include <QFile>
#include <cstring>

namespace {

// Builds a full record whose ranges are 3/6/9 hexes, with damage 5, one crit and the same cost and
// BV. Only name, type, tonnage, heat and shots per ton vary.
WeaponRecord Record(const QString& name, qint16 type, double tonnage, qint16 heat, qint16 shots) {
    WeaponRecord r;
    r.name = name;
    r.type = type;
    r.tonnage = tonnage;
    r.heat = heat;
    r.rangetype = QStringLiteral("Hex");
    r.minimum = -1;
    r.short_ = 3;
    r.medium = 6;
    r.long_ = 9;
    r.extreme = -1;
    r.maxdamage = -1;
    r.minimumrange = -1;
    r.shortrange = -1;
    r.mediumrange = -1;
    r.longrange = -1;
    r.chartvalue = -1;
    r.shotsperton = shots;
    r.crits = 1;
    r.damage = 5;
    r.cost = 40000;
    r.bv = 46;
    return r;
}

}  // namespace

std::vector<WeaponRecord> FilesWeaponTable() {
    std::vector<WeaponRecord> t(kFilesTableSize);
    // Every index gets a nameless placeholder first. The autocannon and the LRM then list exactly
    // one valid ammo index each.
    for (WeaponRecord& r : t) r = Record(QString(), 3, 0, 0, -1);
    t[kLaser] = Record(QStringLiteral("Medium Laser"), 0, 1.0, 3, -1);
    t[kAutocannon] = Record(QStringLiteral("Autocannon/10"), 1, 12.0, 3, 8);
    t[kAutocannon].validammo.resize(1);
    t[kAutocannon].validammo.items[0] = kCannonAmmo;
    t[kCannonAmmo] = Record(QStringLiteral("Ammo AC/10"), 4, 1.0, 0, 10);
    t[kLauncher] = Record(QStringLiteral("LRM 10"), 2, 5.0, 4, -1);
    t[kLauncher].validammo.resize(1);
    t[kLauncher].validammo.items[0] = kLauncherAmmo;
    t[kLauncherAmmo] = Record(QStringLiteral("Ammo LRM 10"), 4, 1.0, 0, 12);
    t[kNewAmmo] = Record(QStringLiteral("Ammo New"), 4, 1.0, 0, 24);
    t[kOldAmmo] = Record(QStringLiteral("Ammo Retired"), 4, 1.0, 0, 99);
    t[kLaser].techbase = 1;
    return t;
}

void FilesTest::SetUp() {
    savedWeapons_ = gWeapons;
    gWeapons = FilesWeaponTable();
}

void FilesTest::TearDown() { gWeapons = savedWeapons_; }

// Low byte first: −2 (0xFFFE) is written as FE FF.
Bytes& Bytes::i16(qint16 v) {
    start();
    const quint16 u = quint16(v);
    data_.append(char(u & 0xFF));
    data_.append(char(u >> 8));
    return *this;
}

Bytes& Bytes::i32(qint32 v) {
    start();
    const quint32 u = quint32(v);
    for (int i = 0; i < 4; ++i) data_.append(char((u >> (8 * i)) & 0xFF));
    return *this;
}

Bytes& Bytes::f64(double v) {
    start();
    quint64 u;
    // memcpy moves the double's bit pattern unchanged, then the eight bytes are appended low
    // first.
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i) data_.append(char((u >> (8 * i)) & 0xFF));
    return *this;
}

// The 16-bit length comes first. An empty string writes only that length of 0.
Bytes& Bytes::text(const QByteArray& latin1) {
    i16(qint16(latin1.size()));
    if (!latin1.isEmpty()) {
        start();
        data_.append(latin1);
    }
    return *this;
}

// Cuts or pads with spaces to exactly width bytes, so "AB" at width 4 becomes "AB  ".
Bytes& Bytes::fixed(const QByteArray& latin1, int width) {
    start();
    QByteArray field = latin1.left(width);
    field.append(QByteArray(width - field.size(), ' '));
    data_.append(field);
    return *this;
}

Bytes& Bytes::raw(const QByteArray& bytes) {
    start();
    data_.append(bytes);
    return *this;
}

// Writes a 1, the count as 32 bits, a 32-bit zero, and then each value. {5, 6} yields 2 + 4 + 4 +
// 2×2 = 14 bytes.
Bytes& Bytes::list16(std::initializer_list<qint16> values) {
    i16(1);
    i32(qint32(values.size()));
    i32(0);
    for (qint16 v : values) i16(v);
    return *this;
}

Bytes& Bytes::mark(const std::string& name) {
    // Records the current length, which is the offset the next appended byte will take.
    marks_.emplace(name, int(data_.size()));
    return *this;
}

qint16 Int16At(const QByteArray& data, int offset) {
    // Casting each char to quint8 keeps a high byte from sign-extending. The bytes FF 7F read as
    // 0x7FFF = 32767.
    return qint16(quint16(quint8(data[offset])) | quint16(quint8(data[offset + 1])) << 8);
}

// data is taken by value, so the caller's array is unchanged and a patched copy is returned.
QByteArray WithInt16(QByteArray data, int offset, qint16 value) {
    data[offset] = char(quint16(value) & 0xFF);
    data[offset + 1] = char(quint16(value) >> 8);
    return data;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Truncates any existing file. The result is true only when every byte was written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    // An open failure returns an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
