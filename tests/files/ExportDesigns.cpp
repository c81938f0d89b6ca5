// The designs of the golden files.

#include "ExportFixture.h"

namespace {

void SetArmor(MechFields& f, std::initializer_list<qint16> points) {
    int i = 0;
    for (qint16 p : points) f.Armor[std::size_t(i++)] = p;
}

}  // namespace

// A 50-ton Inner Sphere biped: two neighbouring medium lasers in the right arm, an AC/10
// with its ammunition and CASE in the right torso, a rear-mounted laser in the centre
// torso, two neighbouring heat sinks in the left torso, an armored cockpit, and a name that
// needs escaping.
void ExportFixture::BuildBiped(DesignWorkspace& ws) {
    MechFields& f = ws.CurrentMech().Fields();
    f.MechName = QStringLiteral("Jolter & \"Brawl\" <A>");
    f.MechModel = QStringLiteral("JLT-1");
    f.Tonnage = 50;
    f.TechBase = 0;
    f.TechLevel = 1;
    f.MechMoveType = 0;
    f.Walking = 4;
    f.Running = 6;
    f.EngineType = 0;
    f.EngineRating = 200;
    f.EngineTonnage = 8.5;
    f.GyroTonnage = 2;
    f.CockpitTonnage = 3;
    f.HSType = 0;
    f.HSCount = 10;
    f.ArmorType = 0;
    f.ArmorTonnage = 8.5;
    f.ArmorPoints = 136;
    f.ISType = 0;
    f.ISTonnage = 5;
    f.TotalCost = 3912500;
    f.BattleValue = 1021;
    SetArmor(f, {12, 16, 16, 16, 16, 12, 20, 9, 5, 5, 9});

    LayDefaultLayout(ws);
    ws.Slots(7).SlotArmored(2, true);
    Mount(ws, kMediumLaser, 1, {{5, 4, 1}});
    Mount(ws, kMediumLaser, 2, {{5, 5, 1}});
    Mount(ws, kAC10, 3, {{4, 0, 7}});
    Mount(ws, kAC10Ammo, 4, {{4, 7, 1}}, {.shots = 10, .text = QStringLiteral("@AC/10 Ammo (10)")});
    Mount(ws, kMediumLaser, 5, {{6, 10, 1}}, {.rear = true});
    Item(ws, 1, 0, QStringLiteral("Heat Sink"), QStringLiteral("cHS1"));
    Item(ws, 1, 1, QStringLiteral("Heat Sink"), QStringLiteral("cHS2"));
    Item(ws, 4, 8, QStringLiteral("CASE"), QStringLiteral("cCASE1"));
}

// A 35-ton quad with an XL engine, double heat sinks, Endo Steel, Ferro-Fibrous armor and
// a Guardian ECM suite; its front legs have six slots.
void ExportFixture::BuildQuad(DesignWorkspace& ws) {
    MechFields& f = ws.CurrentMech().Fields();
    f.MechName = QStringLiteral("Ladder Newt");
    f.MechModel = QStringLiteral("LDN-2Q");
    f.Tonnage = 35;
    f.TechBase = 0;
    f.TechLevel = 2;
    f.MechMoveType = 1;
    f.Walking = 5;
    f.Running = 8;
    f.EngineType = 1;
    f.EngineRating = 175;
    f.EngineTonnage = 3.5;
    f.GyroTonnage = 2;
    f.CockpitTonnage = 3;
    f.HSType = 1;
    f.HSCount = 10;
    f.ArmorType = 1;
    f.ArmorTonnage = 5.5;
    f.ArmorPoints = 96;
    f.ISType = 1;
    f.ISTonnage = 2;
    f.TotalCost = 2500000;
    f.BattleValue = 700;
    SetArmor(f, {10, 10, 10, 10, 10, 10, 14, 9, 4, 4, 5});

    LayDefaultLayout(ws, QStringLiteral("XL Engine"), 3);
    for (int front : {0, 5}) {
        Shorten(ws, front, 6);
        Fixed(ws, front, 0, "Hip");
        Fixed(ws, front, 1, "Upper Leg Actuator");
        Fixed(ws, front, 2, "Lower Leg Actuator");
        Fixed(ws, front, 3, "Foot Actuator");
    }
    Item(ws, 0, 4, QStringLiteral("EndoSteel"), QStringLiteral("cIS1"));
    Item(ws, 0, 5, QStringLiteral("EndoSteel"), QStringLiteral("cIS2"));
    Item(ws, 5, 4, QStringLiteral("Ferro-Fibrous Armor"), QStringLiteral("cArm1"));
    Mount(ws, kMediumLaser, 1, {{6, 10, 1}});
    Mount(ws, 45, 2, {{1, 3, 2}});
    for (int s = 3; s < 6; ++s) Item(ws, 4, s, QStringLiteral("Double Heat Sink"), QStringLiteral("cHS1"));
    for (int s = 6; s < 9; ++s) Item(ws, 4, s, QStringLiteral("Double Heat Sink"), QStringLiteral("cHS2"));
}

// A 60-ton armless Clan OmniMech in its "Prime" configuration: a turret laser of the base
// chassis, a Gauss rifle split over the left and centre torsos, a one-shot launcher and a
// rear laser, with a targeting computer, MASC, Artemis and jump jets.
void ExportFixture::BuildArmlessOmni(DesignWorkspace& ws) {
    MechFields& f = ws.CurrentMech().Fields();
    f.MechName = QStringLiteral("Glimt");
    f.MechModel = QStringLiteral("GLM-O");
    f.Tonnage = 60;
    f.TechBase = 1;
    f.TechLevel = 2;
    f.MechMoveType = 0;
    f.Armless = true;
    f.IsOmniMech = true;
    f.CurrentConfig = QStringLiteral("Prime");
    f.ConfigNames = {QStringLiteral("Prime")};
    f.PodTonnage = 20.5;
    f.Walking = 5;
    f.Running = 8;
    f.Jumping = 5;
    f.JumpJetType = 0;
    f.JumpJetTonnage = 2.5;
    f.EngineType = 7;
    f.EngineRating = 300;
    f.EngineTonnage = 9.5;
    f.GyroTonnage = 3;
    f.CockpitTonnage = 3;
    f.TargSysType = 8;
    f.TargSysTonnage = 3;
    f.HSType = 4;
    f.HSCount = 12;
    f.HSTonnage = 2;
    f.ArmorTonnage = 9;
    f.ArmorPoints = 140;
    f.ISTonnage = 6;
    f.MASC = true;
    f.MASCTonnage = 2.5;
    f.ArtemisLRM = 1;
    f.LTTurret = true;
    f.LTTurretTonnage = 0.5;
    f.TotalCost = 12345678;
    f.BattleValue = 1500;
    SetArmor(f, {0, 20, 20, 20, 20, 0, 30, 9, 6, 6, 9});

    LayDefaultLayout(ws, QStringLiteral("(C) XL Engine"), 2);
    Item(ws, 1, 2, QStringLiteral("MASC"), QStringLiteral("cMASC1"));
    Item(ws, 1, 3, QStringLiteral("MASC"), QStringLiteral("cMASC1"));
    Mount(ws, kClanERMediumLaser, 1, {{1, 8, 1}}, {.turret = true, .baseOmni = true});
    Mount(ws, kClanERMediumLaser, 2, {{4, 4, 1}}, {.rear = true});
    Mount(ws, kClanGauss, 3, {{1, 4, 4}, {6, 10, 2}});
    Mount(ws, kRocketLauncher, 4, {{4, 2, 2}});
    Item(ws, 1, 9, QStringLiteral("Jump Jet"), QStringLiteral("cJJ5"));
    Item(ws, 4, 5, QStringLiteral("(C) Double Heat Sink"), QStringLiteral("cHS1"));
    Item(ws, 4, 6, QStringLiteral("(C) Double Heat Sink"), QStringLiteral("cHS1"));
    Item(ws, 4, 7, QStringLiteral("(C) Targeting Computer"), QStringLiteral("cTC1"));
    Item(ws, 4, 8, QStringLiteral("(C) Targeting Computer"), QStringLiteral("cTC1"));
    Item(ws, 2, 4, QStringLiteral("Jump Jet"), QStringLiteral("cJJ1"));
    Item(ws, 2, 5, QStringLiteral("Jump Jet"), QStringLiteral("cJJ2"));
    Item(ws, 3, 4, QStringLiteral("Jump Jet"), QStringLiteral("cJJ3"));
    Item(ws, 3, 5, QStringLiteral("Jump Jet"), QStringLiteral("cJJ4"));
}
