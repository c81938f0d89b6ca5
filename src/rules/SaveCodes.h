#pragma once
// Item identifiers of critical slots and their save numbers.
//
// On a critical-slot grid a slot's item text is "-1" for an empty slot or a fixed part
// without an item, the decimal instance number of the mounted weapon for a weapon, and an
// item code followed by the item's instance number on that grid for anything else
// ("cHS0"). In the mech file every slot carries a 16-bit save number instead: the weapon
// database index for a weapon (below 1000), 1000-1018 for the special items below, and -1
// for everything else (also "cCASE", "cCP", "cPhy", "cTS" and "cTur").

#include <QString>
#include <QtGlobal>
#include <array>
#include <type_traits>

enum SaveNumber : qint16 {
    SaveNone = -1,
    SaveArmor = 1000,         // "cArm"
    SaveStructure = 1001,     // "cIS"
    SaveMASC = 1002,          // "cMASC"
    SaveTSM = 1003,           // "cTSM"
    SaveHeatSink = 1004,      // "cHS"
    SaveSupercharger = 1006,  // "cSC"
    SaveNullSig = 1008,       // "cNSS"
    SaveEngine = 1011,        // "cEng"
    SaveGyro = 1012,          // "cG"
    SaveJumpJet = 1013,       // "cJJ"
    SaveArtemisIVLRM = 1015,  // "cA-IVL"
    SaveArtemisIVSRM = 1016,  // "cA-IVS"
    SaveArtemisVLRM = 1017,   // "cA-VL"
    SaveArtemisVSRM = 1018    // "cA-VS"
};
// Weapon database indexes stay below this number.
inline constexpr qint16 kFirstSpecialSaveNumber = 1000;

// Item codes of the critical-slot grids.
inline const QString kCodeArmor = QStringLiteral("cArm");
inline const QString kCodeStructure = QStringLiteral("cIS");
inline const QString kCodeMASC = QStringLiteral("cMASC");
inline const QString kCodeTSM = QStringLiteral("cTSM");
inline const QString kCodeHeatSink = QStringLiteral("cHS");
inline const QString kCodeSupercharger = QStringLiteral("cSC");
inline const QString kCodeNullSig = QStringLiteral("cNSS");
inline const QString kCodeEngine = QStringLiteral("cEng");
inline const QString kCodeGyro = QStringLiteral("cG");
inline const QString kCodeJumpJet = QStringLiteral("cJJ");
inline const QString kCodeArtemisIVLRM = QStringLiteral("cA-IVL");
inline const QString kCodeArtemisIVSRM = QStringLiteral("cA-IVS");
inline const QString kCodeArtemisVLRM = QStringLiteral("cA-VL");
inline const QString kCodeArtemisVSRM = QStringLiteral("cA-VS");
// Codes without a save number (saved as -1).
inline const QString kCodeCASE = QStringLiteral("cCASE");
inline const QString kCodeCommandConsole = QStringLiteral("cCP");
inline const QString kCodePhysical = QStringLiteral("cPhy");
inline const QString kCodeTargetingComputer = QStringLiteral("cTS");
inline const QString kCodeTurret = QStringLiteral("cTur");
// The item text of an empty slot or a fixed part without an item.
inline constexpr const char* kEmptyItemId = "-1";
// The slot text of an empty slot.
inline constexpr const char* kEmptySlotText = "Roll Again";

// The item text without its trailing digits: "cHS12" -> "cHS", "cA-IVL3" -> "cA-IVL".
QString gStripTrailingDigits(const QString& itemText);

// The save number of a code (trailing digits ignored), SaveNone (-1) for any other text,
// "-1" and the empty text included.
qint16 gGetSaveNumberOfCode(const QString& itemText);
// The code of a save number; the empty text for a number without a code.
QString gGetSaveCode(qint16 saveNumber);

// The 16-bit save number of a slot. With the weapon flag the item text is the weapon's
// database index as decimal text and is returned as a number (text that is not a 16-bit
// number gives -1); otherwise gGetSaveNumberOfCode.
qint16 gConvertSaveNameToIdx(const QString& itemText, bool isWeapon);

// The slot name of one of the four Artemis codes ("cA-IVL" -> "Artemis IV FCS [LRM]"); the
// empty text for any other text.
QString gGetArtemisItemName(const QString& code);

// The design attributes that name the generic slots of a saved design.
struct DesignSlotTypes {
    qint16 techBase = 0;
    qint16 armorType = 0;
    qint16 structureType = 0;  // ISType
    qint16 heatSinkType = 0;   // HSType
    qint16 engineType = 0;
    qint16 gyroType = 0;
    qint16 jumpJetType = 0;
    std::array<qint16, 11> patchworkArmor{};  // armor type per body location 0-10

    // The patchwork armor type of a location; -1 (no armor type) outside 0-10.
    qint16 patchworkArmorType(qint16 location) const {
        return location >= 0 && location < qint16(patchworkArmor.size()) ? patchworkArmor[location]
                                                                         : qint16(-1);
    }
};

// The slot text of a save number read from a mech file.
// - weapon flag: the name of that weapon database record, with "(C) " (Clan record) or
//   "(IS) " in front on a design of tech base 2, 3 or 4. An index outside the weapons
//   database throws SubscriptError (common/SubscriptError.h) into the caller's error path.
// - otherwise 1000 the armor slot name of the design's armor type (patchwork: of the armor
//   type of `location`), 1001/1004/1011/1012/1013 the structure, heat sink, engine, gyro and
//   jump jet slot names, 1002/1003/1006/1008 their fixed texts, 1015-1018 the Artemis slot
//   names. Any other number shows "Invalid index passed to gConvertSaveIdxToName (n)" (OK
//   only, the program's title) through Services() and returns the empty text.
QString gConvertSaveIdxToName(const DesignSlotTypes& design, qint16 saveNumber, bool isWeapon,
                              qint16 location);

// The same for any design type that offers the design record's accessors.
template <class Design>
auto gConvertSaveIdxToName(const Design& design, qint16 saveNumber, bool isWeapon, qint16 location)
    -> std::enable_if_t<!std::is_same_v<Design, DesignSlotTypes>,
                        decltype(design.TechBase(), design.GetPatchworkArmorType(qint16(0)), QString())> {
    DesignSlotTypes types;
    types.techBase = design.TechBase();
    types.armorType = design.ArmorType();
    types.structureType = design.ISType();
    types.heatSinkType = design.HSType();
    types.engineType = design.EngineType();
    types.gyroType = design.GyroType();
    types.jumpJetType = design.JumpJetType();
    if (location >= 0 && location < qint16(types.patchworkArmor.size()))
        types.patchworkArmor[location] = design.GetPatchworkArmorType(location);
    return gConvertSaveIdxToName(types, saveNumber, isWeapon, location);
}

// For the record sheet's critical table: true when the slot is not active; else false for a
// weapon or the item text "-1"; otherwise strips the trailing digits off the caller's item
// text (the text is changed) and is true for "cIS", "cArm", "cTSM" and "cCASE".
bool TIsSharedSlotCode(bool isActive, bool isWeapon, QString& itemText);
