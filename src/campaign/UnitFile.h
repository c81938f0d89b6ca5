#pragma once
// The unit file (".zqu"): header "Quorvalindrex Unit File" in 25 blank-filled bytes, the
// 16-bit version (2 written, 1 and 2 read), the unit name in 100 blank-filled bytes, the
// 16-bit record count and the records. A record holds the member's mech file path, the
// pilot's name, the piloting and gunnery skills, the configuration name and the damage
// arrays; version 2 adds eight reserved location records, written empty (48 zero bytes).
// Texts are Windows-1252, 16-bit length first. All numbers little-endian.
//
// The reader trusts nothing: every count and length is checked against the bytes left, a
// reserved list may have at most one dimension, and a file that ends inside its records is
// refused as a whole. A record count of 0 or below gives the unit's name and no members.
// Bytes after the last record are not read (an older, longer unit once written over in
// place leaves them).

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

class clsCampaignMech;

inline const QString kUnitFileHeader = QStringLiteral("Quorvalindrex Unit File");
inline constexpr int kUnitHeaderWidth = 25;
inline constexpr int kUnitNameWidth = 100;
inline constexpr qint16 kUnitFileVersion = 2;

struct UnitRecord {
    QString FileName;
    QString PilotName;
    qint16 PilotSkill = 0;
    qint16 GunnerySkill = 0;
    QString OmniConfig;
    std::array<qint16, 11> PermArmorDamage{};
    std::array<qint16, 11> ArmorDamage{};
    std::array<qint16, 8> PermIntDamage{};
    std::array<qint16, 8> IntDamage{};
    std::array<bool, 8> LocDestroyed{};
    bool operator==(const UnitRecord&) const = default;

    // The record of a member, and the record's values put into a member (its Active flag
    // is left alone).
    static UnitRecord FromMember(const clsCampaignMech& member);
    void ToMember(clsCampaignMech& member) const;
};

struct UnitFileContents {
    qint16 version = kUnitFileVersion;
    QString name;  // without leading and trailing blanks
    std::vector<UnitRecord> records;
};

enum class UnitReadResult {
    Ok,
    CannotOpen,  // the file could not be opened or read
    BadHeader,   // "This is an invalid unit file."
    BadVersion,  // "The unit file is not of the correct version."
    Damaged,     // a count or length beyond the data, or the file ends early: invalid too
};

UnitReadResult ReadUnitBytes(const QByteArray& bytes, UnitFileContents& out);
UnitReadResult ReadUnitFile(const QString& path, UnitFileContents& out);

// The bytes of a version-2 unit file: the name is filled or cut to 100 characters. Empty
// when the unit cannot be stored (a text longer than 65535 characters, more than 32767
// records).
QByteArray WriteUnitBytes(const QString& name, const std::vector<UnitRecord>& records);
// Writes the file through a temporary file renamed into place: a failure, a unit that
// cannot be stored included, leaves an old file as it was. False, with the reason, when the
// file could not be written.
bool WriteUnitFile(const QString& path, const QString& name, const std::vector<UnitRecord>& records,
                   QString* error = nullptr);
