#include "files/MechXml.h"

#include <QSaveFile>
#include <stdexcept>

#include "design/Mech.h"
#include "files/MechXmlItems.h"
#include "files/XmlFunctions.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

void WriteCreator(QByteArray& file) {
    xmlOpenElement(file, QStringLiteral("creator"));
    xmlIndentIn();
    xmlWriteElement(file, QStringLiteral("name"), QStringLiteral("The Quorvalindrex"));
    xmlWriteElement(file, QStringLiteral("version"), QStringLiteral("2"));
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("creator"));
}

void WriteSpeed(QByteArray& file, const Mech& mech) {
    xmlOpenElement(file, QStringLiteral("speed"));
    xmlIndentIn();
    xmlWriteElement(file, QStringLiteral("walk"), mech.Walking());
    xmlWriteElement(file, QStringLiteral("run"), mech.Running());
    if (mech.Jumping() > 0) {
        xmlWriteElementAttr(file, QStringLiteral("jump"), mech.Jumping(),
                            {xmlAttr("type", gGetJumpJetTypeName(mech.JumpJetType())),
                             xmlAttr("tonnage", mech.JumpJetTonnage())});
    }
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("speed"));
}

void WriteSpecials(QByteArray& file, const Mech& mech) {
    const bool any = mech.TSM() || mech.NullSigSys() || mech.MASC() || mech.Supercharger() ||
                     mech.ArtemisLRM() != 0 || mech.ArtemisSRM() != 0 || mech.RAPhysical() ||
                     mech.LAPhysical();
    if (!any) return;
    const QString yes = QStringLiteral("yes");
    xmlOpenElement(file, QStringLiteral("specials"));
    xmlIndentIn();
    if (mech.TSM()) xmlWriteElement(file, QStringLiteral("tsm"), yes);
    if (mech.NullSigSys()) xmlWriteElement(file, QStringLiteral("nullsigsys"), yes);
    if (mech.MASC())
        xmlWriteElementAttr(file, QStringLiteral("masc"), yes, {xmlAttr("tonnage", mech.MASCTonnage())});
    if (mech.Supercharger())
        xmlWriteElementAttr(file, QStringLiteral("supercharger"), yes,
                            {xmlAttr("tonnage", mech.SuperchargerTonnage())});
    if (mech.ArtemisLRM() != 0 || mech.ArtemisSRM() != 0) {
        xmlOpenElement(file, QStringLiteral("artemis"));
        xmlIndentIn();
        if (mech.ArtemisLRM() != 0)
            xmlWriteElement(file, QStringLiteral("lrm"), gGetArtemisName(mech.ArtemisLRM()));
        if (mech.ArtemisSRM() != 0)
            xmlWriteElement(file, QStringLiteral("srm"), gGetArtemisName(mech.ArtemisSRM()));
        xmlIndentOut();
        xmlCloseElement(file, QStringLiteral("artemis"));
    }
    const QString physical = gGetPhysicalName(mech.PhysicalType());
    const QString none = QStringLiteral("None");
    xmlWriteElementAttr(file, QStringLiteral("raphysical"), mech.RAPhysical() ? physical : none,
                        {xmlAttr("tonnage", mech.PhysicalTonnage())});
    xmlWriteElementAttr(file, QStringLiteral("laphysical"), mech.LAPhysical() ? physical : none,
                        {xmlAttr("tonnage", mech.PhysicalTonnage())});
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("specials"));
}

void WriteStructural(QByteArray& file, const Mech& mech) {
    xmlOpenElement(file, QStringLiteral("structural"));
    xmlIndentIn();
    xmlWriteElementAttr(file, QStringLiteral("engine"), gGetEngineName(mech.EngineType()),
                        {xmlAttr("tonnage", mech.EngineTonnage()), xmlAttr("rating", mech.EngineRating())});
    xmlWriteElementAttr(file, QStringLiteral("gyro"), gGetGyroName(mech.GyroType()),
                        {xmlAttr("tonnage", mech.GyroTonnage())});
    xmlWriteElementAttr(file, QStringLiteral("cockpit"), gGetCockpitName(mech.CockpitType()),
                        {xmlAttr("tonnage", mech.CockpitTonnage())});
    xmlWriteElementAttr(file, QStringLiteral("targsys"), gGetTargSysName(mech.TargSysType()),
                        {xmlAttr("tonnage", mech.TargSysTonnage())});
    xmlWriteElementAttr(file, QStringLiteral("heatsinks"), gGetHeatSinkName(mech.HSType()),
                        {xmlAttr("tonnage", mech.HSTonnage()), xmlAttr("count", mech.HSCount())});
    xmlWriteElementAttr(file, QStringLiteral("armor"), gGetArmorName(mech.ArmorType()),
                        {xmlAttr("tonnage", mech.ArmorTonnage()), xmlAttr("points", mech.ArmorPoints())});
    xmlWriteElementAttr(
        file, QStringLiteral("internal"), gGetStructureName(mech.ISType()),
        {xmlAttr("tonnage", mech.ISTonnage()),
         xmlAttr("points", int(gGetTotalInternalPoints(mech.Tonnage(), mech.MechMoveType())))});
    WriteSpecials(file, mech);
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("structural"));
}

void WriteBasics(QByteArray& file, const Mech& mech) {
    xmlOpenElement(file, QStringLiteral("basics"));
    xmlIndentIn();
    xmlWriteElement(file, QStringLiteral("name"), mech.MechName());
    xmlWriteElement(file, QStringLiteral("model"), mech.MechModel());
    const qint16 mod = mech.MechMod();
    if (mod == 2) {
        xmlWriteElement(file, QStringLiteral("isomni"), QStringLiteral("true"));
        xmlWriteElement(file, QStringLiteral("variant"), mech.CurrentConfig());
    }
    xmlWriteElementAttr(file, QStringLiteral("technology"), gGetTechBaseName(mech.TechBase()),
                        {QStringLiteral("level|") + xmlValueText(mech.TechLevel())});
    xmlWriteElement(file, QStringLiteral("tonnage"), mech.Tonnage());
    xmlWriteElement(file, QStringLiteral("type"), gGetMoveTypeName(mech.MechMoveType()));
    if (mod == 1) {
        xmlWriteElementAttr(file, QStringLiteral("movemechmod"), gGetMechModName(1),
                            {xmlAttr("tonnage", mech.LAMTonnage())});
    } else if (mod == 2) {
        xmlWriteElementAttr(file, QStringLiteral("movemechmod"), QStringLiteral("Omni-Mech"),
                            {xmlAttr("podspace", mech.PodTonnage())});
    } else if (mod == 3) {
        xmlWriteElement(file, QStringLiteral("movemechmod"), QStringLiteral("Utility Mech"));
    }
    const QString yes = QStringLiteral("yes");
    if (mech.Armless()) xmlWriteElement(file, QStringLiteral("armless"), yes);
    if (mech.FractionalAccounting()) xmlWriteElement(file, QStringLiteral("fractionalaccounting"), yes);
    if (mech.LimitCrits()) xmlWriteElement(file, QStringLiteral("limitedcrits"), yes);
    xmlWriteElement(file, QStringLiteral("cost"), mech.TotalCost());
    xmlWriteElement(file, QStringLiteral("bv"), mech.BattleValue());
    WriteSpeed(file, mech);
    WriteStructural(file, mech);
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("basics"));
}

void WriteCriticalSlot(QByteArray& file, const LocationSlots& grid, int s) {
    const LocCriticalSlot* slot = grid.SlotAt(s);
    if (slot == nullptr)
        throw std::out_of_range("Slot " + std::to_string(s) + " of location " +
                                std::to_string(grid.Location()) + " is missing");
    const QString name = QStringLiteral("criticalslot");
    if (slot->Text == kRollAgain) {
        xmlWriteElementAttr(file, name, QStringLiteral("Empty"), {xmlAttr("slotindex", s)});
    } else if (slot->IsWeapon) {
        xmlWriteElementAttr(
            file, name, slot->Text,
            {xmlAttr("slotindex", s), xmlAttr("itemindex", slot->ItemID), xmlAttr("armored", slot->IsArmored),
             xmlAttr("turretmounted", slot->IsTurretMounted)});
    } else {
        xmlWriteElementAttr(file, name, slot->Text,
                            {xmlAttr("slotindex", s), xmlAttr("armored", slot->IsArmored)});
    }
}

void WriteCritDefs(QByteArray& file, const Mech& mech) {
    xmlOpenElement(file, QStringLiteral("critdefs"));
    xmlIndentIn();
    const qint16 moveType = mech.MechMoveType();
    for (qint16 n = 0; n < LocationSlots::kLocationCount; ++n) {
        if (mech.Armless() && (n == 0 || n == 5)) continue;
        const LocationSlots& grid = mech.Slots(n);
        xmlOpenElementAttr(
            file, QStringLiteral("location"),
            {xmlAttr("name", gGetLocationCode(n, moveType)), xmlAttr("maxcrits", grid.SlotCount()),
             xmlAttr("armor", mech.GetArmor(n)), xmlAttr("reararmor", mech.GetRearArmorForFront(n)),
             xmlAttr("internal", gGetInternalPoints(n, mech.Tonnage(), moveType))});
        xmlIndentIn();
        for (int s = 0; s < grid.SlotCount(); ++s) WriteCriticalSlot(file, grid, s);
        xmlIndentOut();
        xmlCloseElement(file, QStringLiteral("location"));
    }
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("critdefs"));
}

}  // namespace

QByteArray MechXMLText(const Mech& mech) {
    gXmlIndentStep = 2;
    gXmlIndent = 0;
    QByteArray file;
    xmlOpenElement(file, QStringLiteral("mech"));
    xmlIndentIn();
    WriteCreator(file);
    WriteBasics(file, mech);
    const std::vector<qint16> refs = WriteItemDefs(file, mech);
    WriteMountedItems(file, mech, refs);
    WriteCritDefs(file, mech);
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("mech"));
    return file;
}

bool SaveMechXML(const Mech& mech, const QString& path, QString* errorText) {
    auto fail = [&](const QString& reason) {
        if (errorText) *errorText = reason;
        return false;
    };
    QByteArray text;
    try {
        text = MechXMLText(mech);
    } catch (const std::exception& e) {
        gXmlIndent = 0;
        return fail(QString::fromStdString(e.what()));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return fail(file.errorString());
    }
    if (!file.commit()) return fail(file.errorString());
    return true;
}
