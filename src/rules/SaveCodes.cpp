/*
 * Translates between the item codes stored in a saved design, their 16-bit save numbers and the
 * slot names shown for a design. kSaveCodes pairs each save number with its code text and is
 * searched in both directions. Codes in item text may carry trailing digits, which are stripped
 * before matching. Weapons bypass the table: their save text is a number parsed directly, and
 * their name comes from the weapon record. gConvertSaveIdxToName resolves names that depend on the
 * design through the design's current armor, structure, heat sink, engine, gyro and jump jet
 * types.
 */
#include "rules/SaveCodes.h"

#include "common/UiServices.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

// Holds a reference to the code constant instead of a copy of its text.
struct CodeRow {
    qint16 saveNumber;
    const QString& code;
};

const std::array<CodeRow, 14> kSaveCodes = {{
    {SaveArmor, kCodeArmor},
    {SaveStructure, kCodeStructure},
    {SaveMASC, kCodeMASC},
    {SaveTSM, kCodeTSM},
    {SaveHeatSink, kCodeHeatSink},
    {SaveSupercharger, kCodeSupercharger},
    {SaveNullSig, kCodeNullSig},
    {SaveEngine, kCodeEngine},
    {SaveGyro, kCodeGyro},
    {SaveJumpJet, kCodeJumpJet},
    {SaveArtemisIVLRM, kCodeArtemisIVLRM},
    {SaveArtemisIVSRM, kCodeArtemisIVSRM},
    {SaveArtemisVLRM, kCodeArtemisVLRM},
    {SaveArtemisVSRM, kCodeArtemisVSRM},
}};

struct ArtemisRow {
    const QString& code;
    const char* slotName;
};

// Lists the same four Artemis codes as kSaveCodes, so a save number can go to its code and then to
// its slot name.
const std::array<ArtemisRow, 4> kArtemisItems = {{
    {kCodeArtemisIVLRM, "Artemis IV FCS [LRM]"},
    {kCodeArtemisIVSRM, "Artemis IV FCS [SRM]"},
    {kCodeArtemisVLRM, "Artemis V FCS [LRM]"},
    {kCodeArtemisVSRM, "Artemis V FCS [SRM]"},
}};

}  // namespace

// Removes the run of digits at the end only: "X12" gives "X", "12" gives the empty text, and "X1Y"
// stays as it is.
QString gStripTrailingDigits(const QString& itemText) {
    qsizetype end = itemText.size();
    while (end > 0 && itemText.at(end - 1).isDigit()) --end;
    return itemText.left(end);
}

// Trailing digits are ignored, so "X7" matches the same row as "X". Unknown text gives SaveNone.
qint16 gGetSaveNumberOfCode(const QString& itemText) {
    const QString code = gStripTrailingDigits(itemText);
    for (const CodeRow& row : kSaveCodes)
        if (code == row.code) return row.saveNumber;
    return SaveNone;
}

// Reverse search of the same table; an unknown number gives the empty text.
QString gGetSaveCode(qint16 saveNumber) {
    for (const CodeRow& row : kSaveCodes)
        if (row.saveNumber == saveNumber) return row.code;
    return QString();
}

qint16 gConvertSaveNameToIdx(const QString& itemText, bool isWeapon) {
    if (isWeapon) {
        bool ok = false;
        // Surrounding blanks are allowed (" 17 " gives 17). Text that is not a number or lies
        // outside the 16-bit range gives SaveNone.
        const short value = itemText.trimmed().toShort(&ok);
        return ok ? qint16(value) : qint16(SaveNone);
    }
    return gGetSaveNumberOfCode(itemText);
}

QString gGetArtemisItemName(const QString& code) {
    for (const ArtemisRow& row : kArtemisItems)
        if (code == row.code) return QString::fromLatin1(row.slotName);
    return QString();
}

QString gConvertSaveIdxToName(const DesignSlotTypes& design, qint16 saveNumber, bool isWeapon,
                              qint16 location) {
    if (isWeapon) {
        return gDesignWeaponName(gGetWeaponRecord(saveNumber), design.techBase);
    }
    switch (saveNumber) {
        case SaveArmor:
            // The location is used only here, to pick that location's patchwork armor type.
            if (design.armorType == ArmorPatchwork)
                return gGetArmorItemName(design.patchworkArmorType(location));
            return gGetArmorItemName(design.armorType);
        case SaveStructure:
            return gGetStructureItemName(design.structureType);
        case SaveMASC:
            return QStringLiteral("MASC");
        case SaveTSM:
            return QStringLiteral("Triple Strength Myomer");
        case SaveHeatSink:
            return gGetHeatSinkItemName(design.heatSinkType);
        case SaveSupercharger:
            return QStringLiteral("Supercharger");
        case SaveNullSig:
            return QStringLiteral("Null Signature System");
        case SaveEngine:
            return gGetEngineItemName(design.engineType);
        case SaveGyro:
            return gGetGyroItemName(design.gyroType);
        case SaveJumpJet:
            return gGetJumpJetItemName(design.jumpJetType);
        case SaveArtemisIVLRM:
        case SaveArtemisIVSRM:
        case SaveArtemisVLRM:
        case SaveArtemisVSRM:
            // Two lookups: save number to code, then code to the Artemis slot name.
            return gGetArtemisItemName(gGetSaveCode(saveNumber));
        default:
            break;
    }
    // Any other save number shows this message and returns the empty text.
    Services().message(QStringLiteral("Invalid index passed to gConvertSaveIdxToName (%1)").arg(saveNumber),
                       AppTitle(), MsgButtons::Ok, MsgIcon::None);
    return QString();
}

// An inactive slot always counts as shared. For an active non-weapon item other than the empty
// item, itemText is rewritten in place without its trailing digits before the code comparison.
bool TIsSharedSlotCode(bool isActive, bool isWeapon, QString& itemText) {
    if (!isActive) return true;
    if (isWeapon || itemText == QLatin1String(kEmptyItemId)) return false;
    itemText = gStripTrailingDigits(itemText);
    return itemText == kCodeStructure || itemText == kCodeArmor || itemText == kCodeTSM ||
           itemText == kCodeCASE;
}
