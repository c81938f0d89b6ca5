// Heat: dissipation, movement heat, weapon heat under the rule preferences, the maximum
// heat and the heat sinks lost in destroyed locations.

#include "common/Numbers.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "design/MechMath.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

using mechmath::ToInt16;

qint16 Mech::HeatDissipation() const {
    if (gIsDoubleHeatSink(f_.HSType)) return ToInt16(2LL * f_.HSCount);
    return f_.HSCount;
}

qint16 Mech::MovementHeat() const {
    const bool xxl = gIsMovementHeatXXLEngine(f_.EngineType);
    // Walking and running heat belong to every design, with or without jump jets: a design
    // that can jump can still walk and run.
    const int walking = xxl ? 2 : 1;
    const int running = xxl ? 4 : 2;
    int jumping = 0;
    const int j = f_.Jumping;
    if (j >= 1) {
        if (f_.JumpJetType == JumpJetStandard) {
            if (xxl)
                jumping = j <= 3 ? 6 : 2 * j;
            else
                jumping = j <= 3 ? 3 : j;
        } else {
            if (xxl)
                jumping = j <= 6 ? 3 : j;
            else
                jumping = j <= 6 ? 3 : RoundUp(j / 2.0);
        }
    }
    long long heat = f_.NullSigSys ? 10 : 0;
    if (f_.ArmorType == ArmorStealth) heat += 10;
    switch (gSettings.MovementHeat) {
        case 0:
            heat += walking;
            break;
        case 1:
            heat += running;
            break;
        case 2:
            heat += jumping > running ? jumping : running;
            break;
        default:
            break;
    }
    return ToInt16(heat);
}

qint16 Mech::SumWeaponHeat(bool applyOptions) const {
    const IniSettings& prefs = gSettings;
    long long total = 0;
    for (const MountedWeapon& e : f_.Weapons) {
        if (e.WeaponDbIndex == -1) continue;
        const WeaponRecord& rec = gGetWeaponRecord(e.WeaponDbIndex);
        const int h = rec.heat;
        if (h < 1) continue;
        if (!applyOptions) {
            total += h;
        } else if (rec.ultra) {
            total += prefs.FullUltra ? 2LL * h : h;
        } else if (rec.streak) {
            if (prefs.FullStreaks)
                total += h;
            else
                total = mechmath::ConvertRound(total + h / 2.0);
        } else if (rec.rac) {
            total += static_cast<long long>(prefs.RACMulti) * h;
        } else {
            total += h;
        }
        ToInt16(total);
    }
    return ToInt16(total);
}

void Mech::CalcWeaponHeat(bool store, bool applyOptions, qint16& heat) {
    const qint16 result = SumWeaponHeat(applyOptions);
    if (store) {
        f_.WeaponHeat = result;
        // The live configuration's entry, as Battle Value and cost write theirs: only when
        // CurrentConfig is a stored name, never into another configuration's entry.
        if (f_.IsOmniMech && f_.OmniBaseLocked && OmniConfigCount() > 0) {
            for (size_t i = 0; i < f_.ConfigNames.size(); ++i) {
                if (f_.ConfigNames[i] != f_.CurrentConfig) continue;
                if (i < f_.ConfigWeaponHeat.size()) f_.ConfigWeaponHeat[i] = result;
                break;
            }
        }
    }
    heat = result;
}

qint16 Mech::MaxHeat() {
    f_.MaxHeat = ToInt16(static_cast<long long>(MovementHeat()) + f_.WeaponHeat);
    return f_.MaxHeat;
}

qint16 Mech::HSDestroyed() const {
    long long n = 0;
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        if (!f_.Destroyed[loc]) continue;
        const qint16 size = gGetHeatSinkCrits(f_.HSType, f_.TechBase);
        n += Slots(loc).SearchInstances(kCodeHeatSink, size);
    }
    return ToInt16(n);
}
