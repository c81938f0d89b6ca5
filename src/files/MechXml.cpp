/*
 * Builds an XML description of a mech design in memory and saves it to a file. MechXMLText opens
 * one "mech" group and fills it in a fixed order: the creator block, then the basics (which hold
 * speed and the structural values, and those hold the specials), then item definitions, then
 * mounted items, then the slot grid of each location the design has. Every writer only reads the
 * design through its accessors and appends to the one XmlWriter. SaveMechXML turns any
 * std::exception thrown while building into an error text. It writes through QSaveFile, so the
 * target is replaced only after a complete write and a successful commit.
 */
#include "files/MechXml.h"

#include <QSaveFile>
#include <stdexcept>

#include "design/Mech.h"
#include "files/MechXmlItems.h"
#include "files/XmlFunctions.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

// Fixed values that do not depend on the design.
void WriteCreator(XmlWriter& xml) {
    xml.Group(QStringLiteral("creator"), [&] {
        xml.WriteElement(QStringLiteral("name"), QStringLiteral("The Quorvalindrex"));
        xml.WriteElement(QStringLiteral("version"), QStringLiteral("2"));
    });
}

void WriteSpeed(XmlWriter& xml, const Mech& mech) {
    xml.Group(QStringLiteral("speed"), [&] {
        xml.WriteElement(QStringLiteral("walk"), mech.Walking());
        xml.WriteElement(QStringLiteral("run"), mech.Running());
        // Walk and run are always written; jump is written only for a positive jump value, with
        // the jet type and tonnage as attributes.
        if (mech.Jumping() > 0) {
            xml.WriteElementAttr(QStringLiteral("jump"), mech.Jumping(),
                                 {xmlAttr("type", gGetJumpJetTypeName(mech.JumpJetType())),
                                  xmlAttr("tonnage", mech.JumpJetTonnage())});
        }
    });
}

void WriteSpecials(XmlWriter& xml, const Mech& mech) {
    // Each condition below is repeated here, so that a design with no special writes no empty
    // "specials" group.
    const bool any = mech.TSM() || mech.NullSigSys() || mech.MASC() || mech.Supercharger() ||
                     mech.ArtemisLRM() != ArtemisNone || mech.ArtemisSRM() != ArtemisNone ||
                     mech.RAPhysical() || mech.LAPhysical();
    if (!any) return;
    const QString yes = QStringLiteral("yes");
    xml.Group(QStringLiteral("specials"), [&] {
        if (mech.TSM()) xml.WriteElement(QStringLiteral("tsm"), yes);
        if (mech.NullSigSys()) xml.WriteElement(QStringLiteral("nullsigsys"), yes);
        if (mech.MASC())
            xml.WriteElementAttr(QStringLiteral("masc"), yes, {xmlAttr("tonnage", mech.MASCTonnage())});
        if (mech.Supercharger())
            xml.WriteElementAttr(QStringLiteral("supercharger"), yes,
                                 {xmlAttr("tonnage", mech.SuperchargerTonnage())});
        // The "artemis" group appears only when at least one launcher kind has Artemis, and each
        // kind is written only when its own value is set.
        if (mech.ArtemisLRM() != ArtemisNone || mech.ArtemisSRM() != ArtemisNone) {
            xml.Group(QStringLiteral("artemis"), [&] {
                if (mech.ArtemisLRM() != ArtemisNone)
                    xml.WriteElement(QStringLiteral("lrm"), gGetArtemisName(mech.ArtemisLRM()));
                if (mech.ArtemisSRM() != ArtemisNone)
                    xml.WriteElement(QStringLiteral("srm"), gGetArtemisName(mech.ArtemisSRM()));
            });
        }
        // Once the group exists, both arm elements are always written, and both arms share one
        // physical type and one tonnage. For example, a design with only TSM gets tsm, then
        // raphysical "None" and laphysical "None", each still carrying PhysicalTonnage.
        const QString physical = gGetPhysicalName(mech.PhysicalType());
        const QString none = QStringLiteral("None");
        xml.WriteElementAttr(QStringLiteral("raphysical"), mech.RAPhysical() ? physical : none,
                             {xmlAttr("tonnage", mech.PhysicalTonnage())});
        xml.WriteElementAttr(QStringLiteral("laphysical"), mech.LAPhysical() ? physical : none,
                             {xmlAttr("tonnage", mech.PhysicalTonnage())});
    });
}

void WriteStructural(XmlWriter& xml, const Mech& mech) {
    xml.Group(QStringLiteral("structural"), [&] {
        xml.WriteElementAttr(
            QStringLiteral("engine"), gGetEngineName(mech.EngineType()),
            {xmlAttr("tonnage", mech.EngineTonnage()), xmlAttr("rating", mech.EngineRating())});
        xml.WriteElementAttr(QStringLiteral("gyro"), gGetGyroName(mech.GyroType()),
                             {xmlAttr("tonnage", mech.GyroTonnage())});
        xml.WriteElementAttr(QStringLiteral("cockpit"), gGetCockpitName(mech.CockpitType()),
                             {xmlAttr("tonnage", mech.CockpitTonnage())});
        xml.WriteElementAttr(QStringLiteral("targsys"), gGetTargSysName(mech.TargSysType()),
                             {xmlAttr("tonnage", mech.TargSysTonnage())});
        xml.WriteElementAttr(QStringLiteral("heatsinks"), gGetHeatSinkName(mech.HSType()),
                             {xmlAttr("tonnage", mech.HSTonnage()), xmlAttr("count", mech.HSCount())});
        xml.WriteElementAttr(
            QStringLiteral("armor"), gGetArmorName(mech.ArmorType()),
            {xmlAttr("tonnage", mech.ArmorTonnage()), xmlAttr("points", mech.ArmorPoints())});
        // Internal points are computed from tonnage and movement type rather than read from a
        // stored total. The result is cast to int for the attribute.
        xml.WriteElementAttr(
            QStringLiteral("internal"), gGetStructureName(mech.ISType()),
            {xmlAttr("tonnage", mech.ISTonnage()),
             xmlAttr("points", int(gGetTotalInternalPoints(mech.Tonnage(), mech.MechMoveType())))});
        // Specials are nested inside the structural group, not beside it.
        WriteSpecials(xml, mech);
    });
}

void WriteBasics(XmlWriter& xml, const Mech& mech) {
    xml.Group(QStringLiteral("basics"), [&] {
        xml.WriteElement(QStringLiteral("name"), mech.MechName());
        xml.WriteElement(QStringLiteral("model"), mech.MechModel());
        const qint16 mod = mech.MechMod();
        // The mod value picks both the OmniMech extras here and the movemechmod element below. A
        // mod that matches none of the three branches writes no movemechmod.
        if (mod == ModOmniMech) {
            xml.WriteElement(QStringLiteral("isomni"), QStringLiteral("true"));
            xml.WriteElement(QStringLiteral("variant"), mech.CurrentConfig());
        }
        xml.WriteElementAttr(QStringLiteral("technology"), gGetTechBaseName(mech.TechBase()),
                             {QStringLiteral("level|") + xmlValueText(mech.TechLevel())});
        xml.WriteElement(QStringLiteral("tonnage"), mech.Tonnage());
        xml.WriteElement(QStringLiteral("type"), gGetMoveTypeName(mech.MechMoveType()));
        if (mod == ModLandAirMech) {
            xml.WriteElementAttr(QStringLiteral("movemechmod"), gGetMechModName(ModLandAirMech),
                                 {xmlAttr("tonnage", mech.LAMTonnage())});
        } else if (mod == ModOmniMech) {
            xml.WriteElementAttr(QStringLiteral("movemechmod"), QStringLiteral("Omni-Mech"),
                                 {xmlAttr("podspace", mech.PodTonnage())});
        } else if (mod == ModUtilityMech) {
            xml.WriteElement(QStringLiteral("movemechmod"), QStringLiteral("Utility Mech"));
        }
        const QString yes = QStringLiteral("yes");
        if (mech.Armless()) xml.WriteElement(QStringLiteral("armless"), yes);
        if (mech.FractionalAccounting()) xml.WriteElement(QStringLiteral("fractionalaccounting"), yes);
        if (mech.LimitCrits()) xml.WriteElement(QStringLiteral("limitedcrits"), yes);
        xml.WriteElement(QStringLiteral("cost"), mech.TotalCost());
        xml.WriteElement(QStringLiteral("bv"), mech.BattleValue());
        WriteSpeed(xml, mech);
        WriteStructural(xml, mech);
    });
}

void WriteCriticalSlot(XmlWriter& xml, const LocationSlots& grid, int s) {
    // A null slot inside the grid's count throws std::out_of_range. SaveMechXML catches it and
    // reports its message as the error text, and no file is written.
    const LocCriticalSlot* slot = grid.SlotAt(s);
    if (slot == nullptr)
        throw std::out_of_range("Slot " + std::to_string(s) + " of location " +
                                std::to_string(grid.Location()) + " is missing");
    const QString name = QStringLiteral("criticalslot");
    // A kRollAgain slot is written as "Empty" with only its index. Weapon slots also carry the
    // item index and the turret flag, while other slots carry only their index and the armored
    // flag.
    if (slot->Text == kRollAgain) {
        xml.WriteElementAttr(name, QStringLiteral("Empty"), {xmlAttr("slotindex", s)});
    } else if (slot->IsWeapon) {
        xml.WriteElementAttr(
            name, slot->Text,
            {xmlAttr("slotindex", s), xmlAttr("itemindex", slot->ItemID), xmlAttr("armored", slot->IsArmored),
             xmlAttr("turretmounted", slot->IsTurretMounted)});
    } else {
        xml.WriteElementAttr(name, slot->Text,
                             {xmlAttr("slotindex", s), xmlAttr("armored", slot->IsArmored)});
    }
}

void WriteCritDefs(XmlWriter& xml, const Mech& mech) {
    xml.Group(QStringLiteral("critdefs"), [&] {
        const qint16 moveType = mech.MechMoveType();
        for (qint16 n = 0; n < kCritLocationCount; ++n) {
            // Location codes 0 to kCritLocationCount-1 are tried in turn, and any location the
            // design lacks is skipped entirely.
            if (!mech.HasLocation(n)) continue;
            const LocationSlots& grid = mech.Slots(n);
            xml.GroupAttr(
                QStringLiteral("location"),
                {xmlAttr("name", gGetLocationCode(n, moveType)), xmlAttr("maxcrits", grid.SlotCount()),
                 xmlAttr("armor", mech.GetArmor(n)), xmlAttr("reararmor", mech.GetRearArmorForFront(n)),
                 xmlAttr("internal", gGetInternalPoints(n, mech.Tonnage(), moveType))},
                [&] {
                    // Every slot index up to SlotCount is written, including empty ones, so a
                    // reader sees the whole grid in order.
                    for (int s = 0; s < grid.SlotCount(); ++s) WriteCriticalSlot(xml, grid, s);
                });
        }
    });
}

}  // namespace

QByteArray MechXMLText(const Mech& mech) {
    XmlWriter xml;
    xml.Group(QStringLiteral("mech"), [&] {
        WriteCreator(xml);
        WriteBasics(xml, mech);
        // The references returned by the item definitions are what the mounted items point back
        // to, so these two calls must stay in this order.
        const std::vector<qint16> refs = WriteItemDefs(xml, mech);
        WriteMountedItems(xml, mech, refs);
        WriteCritDefs(xml, mech);
    });
    return xml.Text();
}

// errorText may be null. On failure only the boolean result is then available.
bool SaveMechXML(const Mech& mech, const QString& path, QString* errorText) {
    auto fail = [&](const QString& reason) {
        if (errorText) *errorText = reason;
        return false;
    };
    QByteArray text;
    try {
        // Building happens fully in memory first, so a throw here leaves the target file
        // untouched.
        text = MechXMLText(mech);
    } catch (const std::exception& e) {
        return fail(QString::fromStdString(e.what()));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    // A short write is cancelled so the temporary file is discarded and the old target stays as it
    // was.
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return fail(file.errorString());
    }
    // If the commit fails, the existing file is kept and the error string explains why.
    if (!file.commit()) return fail(file.errorString());
    return true;
}
