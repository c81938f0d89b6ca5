#pragma once
// Shared pieces of the mech file tests: a small weapons table installed for each test, a
// design with its own headless window, and a little-endian byte builder with which the
// tests write file fixtures straight from the layouts (never through the program's writer).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "design/Mech.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"
#include "support/WindowlessWorkspace.h"

// Indexes of the test table's records (every other index up to 119 holds an empty record).
enum FilesItem : qint16 {
    kLaser = 1,         // energy weapon, no ammunition
    kAutocannon = 2,    // ballistic weapon (its record gives 8 shots per ton)
    kCannonAmmo = 3,    // 10 shots per ton
    kLauncher = 4,      // missile launcher
    kLauncherAmmo = 5,  // 12 shots per ton
    kNewAmmo = 115,     // 24 shots per ton: where the old number 116 now points
    kOldAmmo = 116,     // 99 shots per ton: the retired number
};
constexpr int kFilesTableSize = 120;

std::vector<WeaponRecord> FilesWeaponTable();

// A design in a workspace of its own (grids and a window behind the design), or (withWindow
// false) a design without any window.
struct TestDesign {
    WindowlessWorkspace window;
    Mech detached;
    Mech& mech;
    explicit TestDesign(bool withWindow = true) : mech(withWindow ? window.CurrentMech() : detached) {}
};

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString file(const QString& name) const { return folder_.file(name); }

    TempAppFolder folder_;
    ScriptedServicesFixture scripted_;
    ScriptedUiServices& services() { return scripted_.services; }

private:
    std::vector<WeaponRecord> savedWeapons_;
};

// Little-endian bytes in the encoding of the binary files; marks remember where a named
// value starts so that a test can damage exactly that value.
class Bytes {
public:
    Bytes& i16(qint16 v);
    Bytes& i32(qint32 v);
    Bytes& f64(double v);
    Bytes& flag(bool v) {
        flags_.push_back(int(data_.size()));
        return i16(v ? -1 : 0);
    }
    Bytes& text(const QByteArray& latin1);  // 16-bit length, then the characters
    Bytes& fixed(const QByteArray& latin1, int width);
    Bytes& raw(const QByteArray& bytes);
    // A list of 16-bit values (dimension count 1, element count, lower bound 0, elements).
    Bytes& list16(std::initializer_list<qint16> values);
    // Remembers the offset of the next value under the name (the first use of a name wins).
    Bytes& mark(const std::string& name);

    const QByteArray& data() const { return data_; }
    int offset(const std::string& name) const { return marks_.at(name); }
    const std::map<std::string, int>& marks() const { return marks_; }
    // Every offset at which a value started.
    const std::vector<int>& boundaries() const { return boundaries_; }
    // Every offset at which a flag starts.
    const std::vector<int>& flags() const { return flags_; }

private:
    void start() { boundaries_.push_back(int(data_.size())); }
    QByteArray data_;
    std::map<std::string, int> marks_;
    std::vector<int> boundaries_;
    std::vector<int> flags_;
};

// The 16-bit value at an offset, and a copy of the data with it replaced.
qint16 Int16At(const QByteArray& data, int offset);
QByteArray WithInt16(QByteArray data, int offset, qint16 value);

// Writes a file; false when it cannot be written.
bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);
