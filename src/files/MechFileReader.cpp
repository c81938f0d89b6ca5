/*
 * Parses a mech body in file order into staging fields through one reader, and each step stops
 * once failed() reports the first fault. The version-2 body is split into a front, which ends at
 * the weapon list, and a rest. MechSearchParse runs the two halves one after the other on the same
 * parser; ParseV2 runs them back to back. The parser's third argument marks version 1, which skips
 * the fields that only version 2 stores. layout_ is set before any weapon list is read.
 */
#include "files/MechFileReader.h"

#include "MechBodyParser_p.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace mechread {

void BodyParser::ParseV2() {
    parseV2Front();
    // After a fault the reader's position means nothing, so the rest is not attempted.
    if (failed()) return;
    parseV2Rest();
}

void BodyParser::parseV2Rest() {
    parseBodyTail();
    if (failed()) return;
    mergeOmniHistory();
}

void BodyParser::parseV2Front() {
    // The extra weapon definitions open the body and are only read past; their records are
    // dropped.
    skipExtraWeaponDefinitions();
    if (failed()) return;
    f_.SavedVersion = kMechFileVersion;
    rd(f_.MechName);
    rd(f_.MechModel);
    rd(f_.CurrentConfig);
    readDesignValues();
    const qint16 mod = r_.readInt16();
    if (mod == ModLandAirMech) f_.IsLAM = true;
    if (mod == ModOmniMech) f_.IsOmniMech = true;
    if (mod == ModUtilityMech) f_.IsUtility = true;
    rd(f_.PatchworkHardend);
    readHistory(f_.History);
    // Five reserved words, the format word, then fourteen reserved words, the same as the writer
    // lays them out.
    for (int i = 0; i < 5; ++i) r_.readInt16();
    // The position is taken before the read so that a refusal points at the format word itself.
    const qsizetype formatAt = r_.position();
    qint16 format = r_.readInt16();
    for (int i = 0; i < 14; ++i) r_.readInt16();
    // A truncated read would give a meaningless format, so the fault is checked first.
    if (failed()) return;
    // Zero is taken as the older layout. Example: 0 and 2 give Older, 3 gives Current, and 1 is
    // refused.
    if (format == 0) format = 2;
    if (format == 3)
        layout_ = WeaponLayout::Current;
    else if (format == 2)
        layout_ = WeaponLayout::Older;
    else
        return r_.failAt(formatAt, QStringLiteral("unknown weapon record format %1").arg(format));
    rdArrayE(f_.PatchworkTypes);
    rdArray(f_.LAActuators);
    rdArray(f_.RAActuators);
    readWeaponList(f_.Weapons, "weapon list");
}

void BodyParser::ParseV1() {
    layout_ = WeaponLayout::Version1;
    rd(f_.MechName);
    rd(f_.MechModel);
    rd(f_.HistoryFile);
    rd(f_.CurrentConfig);
    readDesignValues();
    if (failed()) return;
    // The old movement type carried the land-air and OmniMech designs, both bipeds.
    constexpr qint16 kV1MoveLandAir = 2;
    constexpr qint16 kV1MoveOmniMech = 3;
    // Example: move type 2 becomes MoveBiped with IsLAM set, and 3 becomes MoveBiped with
    // IsOmniMech set. This has to happen before parseBodyTail, whose range check accepts only 0
    // and 1.
    if (f_.MechMoveType == kV1MoveLandAir) {
        f_.MechMoveType = MoveBiped;
        f_.IsLAM = true;
    } else if (f_.MechMoveType == kV1MoveOmniMech) {
        f_.MechMoveType = MoveBiped;
        f_.IsOmniMech = true;
    }
    rdArray(f_.LAActuators);
    rdArray(f_.RAActuators);
    readWeaponList(f_.Weapons, "weapon list");
    parseBodyTail();
}

// What follows the weapon list in both versions: armor, the design's slots, CASE, the
// check of the enumerated values and a locked OmniMech's block.
void BodyParser::parseBodyTail() {
    rdArray(f_.Armor);
    readDesignSlots();
    rdArrayE(f_.CASE);
    checkDesignValues();
    if (failed()) return;
    // The block is present only when both flags are set, the same test the writer uses to write
    // it.
    if (f_.IsOmniMech && f_.OmniBaseLocked) readOmniBlock();
}

void BodyParser::skipExtraWeaponDefinitions() {
    const qint16 count = r_.readInt16();
    if (failed()) return;
    if (count < 0)
        return fail(QStringLiteral("negative count %1 of extra weapon definitions").arg(count));
    // The count is tested against the bytes left before the loop, at a least size per entry of a
    // two-byte index plus WeaponRecord::kMinDiskSize. A huge count therefore fails at once instead
    // of looping.
    if (!fits(count, 2 + WeaponRecord::kMinDiskSize, "extra weapon definitions")) return;
    for (int i = 0; i < count && !failed(); ++i) {
        r_.readInt16();
        WeaponRecord record;
        ReadRecord(r_, record);
    }
}

// The enumerated design values name entries of the vocabulary tables.
void BodyParser::checkDesignValues() {
    inRange(f_.TechBase, 0, 4, "tech base");
    inRange(f_.TechLevel, 0, 3, "rules level");
    inRange(f_.MechMoveType, 0, 1, "move type");
    inRange(f_.EngineType, 0, 13, "engine type");
    inRange(f_.CockpitType, 0, 4, "cockpit type");
    inRange(f_.TargSysType, 0, 8, "targeting system");
    inRange(f_.ArmorType, 0, 9, "armor type");
    inRange(f_.ISType, 0, 4, "structure type");
    inRange(f_.HSType, 0, 4, "heat sink type");
    inRange(f_.GyroType, 0, 3, "gyro type");
    inRange(f_.JumpJetType, 0, 3, "jump jet type");
    inRange(f_.PhysicalType, 0, 4, "physical weapon");
    inRange(f_.ArtemisSRM, 0, 2, "Artemis type");
    inRange(f_.ArtemisLRM, 0, 2, "Artemis type");
    // -1 is accepted, alongside every location index up to the last one.
    inRange(f_.SuperchargerLoc, -1, kCritLocationCount - 1, "supercharger location");
    inRange(f_.PatchworkTypes, 0, 9, "patchwork armor type");
    inRange(f_.CASE, 0, 2, "CASE type");
}

void BodyParser::readDesignValues() {
    rd(f_.Tonnage);
    rd(f_.TotalTonnage);
    rd(f_.FreeTonnage);
    rd(f_.Walking);
    rd(f_.Running);
    rd(f_.Sprinting);
    rd(f_.Jumping);
    rdE(f_.TechBase);
    rdE(f_.TechLevel);
    rdE(f_.MechMoveType);
    rdE(f_.EngineType);
    rdE(f_.CockpitType);
    rdE(f_.TargSysType);
    rdE(f_.ArmorType);
    rdE(f_.ISType);
    rdE(f_.HSType);
    rdE(f_.GyroType);
    rdE(f_.JumpJetType);
    rd(f_.SpareWord1);
    rd(f_.SpareWord2);
    rd(f_.TSM);
    rd(f_.MASC);
    rd(f_.Supercharger);
    rd(f_.NullSigSys);
    rd(f_.TCSize);
    rd(f_.MASCSize);
    rd(f_.HSInEngine);
    rd(f_.HSCount);
    rd(f_.LimitCrits);
    rdE(f_.SuperchargerLoc);
    rdE(f_.PhysicalType);
    rd(f_.LAPhysical);
    rd(f_.RAPhysical);
    rd(f_.ArmorPoints);
    rd(f_.ArmorFree);
    rd(f_.MaxHeat);
    rd(f_.WeaponHeat);
    rd(f_.TotalCost);
    rd(f_.BattleValue);
    rd(f_.EngineRating);
    rd(f_.EngineTonnage);
    rd(f_.CockpitTonnage);
    rd(f_.TargSysTonnage);
    rd(f_.WeaponTonnage);
    rd(f_.ArmorTonnage);
    rd(f_.ISTonnage);
    rd(f_.JumpJetTonnage);
    rd(f_.GyroTonnage);
    rd(f_.HSTonnage);
    rd(f_.MASCTonnage);
    rd(f_.ArmoredCompTonnage);
    rd(f_.CASETonnage);
    rd(f_.LAMTonnage);
    rd(f_.PhysicalTonnage);
    rd(f_.SuperchargerTonnage);
    rd(f_.PodTonnage);
    // Version 1 lacks PowerAmpTonnage, HTurret and HTurretTonnage. Every other field must stay in
    // the writer's order.
    if (!v1_) rd(f_.PowerAmpTonnage);
    rd(f_.OmniBaseLocked);
    rdE(f_.ArtemisSRM);
    rdE(f_.ArtemisLRM);
    rd(f_.ArtemisTonnage);
    rd(f_.LTTurret);
    rd(f_.RTTurret);
    if (!v1_) rd(f_.HTurret);
    rd(f_.LTTurretTonnage);
    rd(f_.RTTurretTonnage);
    if (!v1_) rd(f_.HTurretTonnage);
    rd(f_.Armless);
    rd(f_.FractionalAccounting);
}

}  // namespace mechread

void ParseMechBodyV2(BinaryReader& reader, MechFileContent& content) {
    mechread::BodyParser(reader, content, false).ParseV2();
}

// Defined here, where BodyParser is complete, so that the header can hold it only through a
// forward declaration. It inherits BodyParser's constructors.
struct MechSearchParse::Parser : mechread::BodyParser {
    using mechread::BodyParser::BodyParser;
};

MechSearchParse::MechSearchParse(BinaryReader& reader, MechFields& fields)
    : reader_(reader), parser_(std::make_unique<Parser>(reader, fields)) {}

// Defaulted here because unique_ptr needs Parser complete to delete it.
MechSearchParse::~MechSearchParse() = default;

bool MechSearchParse::ReadFront() {
    parser_->parseV2Front();
    return reader_.ok();
}

bool MechSearchParse::CheckRest() {
    // Once the front has failed the rest is not parsed, and the call returns false.
    if (reader_.ok()) parser_->parseV2Rest();
    return reader_.ok();
}

void ParseMechBodyV1(BinaryReader& reader, MechFileContent& content) {
    mechread::BodyParser(reader, content, true).ParseV1();
}
