#include "files/MechXmlItems.h"

#include <algorithm>

#include "design/Mech.h"
#include "files/XmlFunctions.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

const QString kMinusOne = QStringLiteral("-1");

// A field whose text "-1" means "no value": the element is left out.
QString MinusOneRemoved(const QString& text) { return text == kMinusOne ? QString() : text; }
QString MinusOneRemoved(qint16 value) { return MinusOneRemoved(QString::number(value)); }
// A range band whose text "-1" is written as 0.
QString MinusOneAsZero(qint16 value) { return value == -1 ? QStringLiteral("0") : QString::number(value); }

}  // namespace

void WriteItemData(QByteArray& file, const WeaponRecord& r, int refIndex) {
    xmlOpenElement(file, QStringLiteral("itemdata"));
    xmlIndentIn();
    xmlWriteElement(file, QStringLiteral("refindex"), refIndex);
    xmlWriteElement(file, QStringLiteral("name"), r.name);
    xmlWriteElement(file, QStringLiteral("techbase"), gGetTechBaseName(r.techbase));
    xmlWriteElement(file, QStringLiteral("techlevel"), r.techlevel);
    xmlWriteElement(file, QStringLiteral("type"), gGetWeaponTypeName(r.type));
    xmlWriteElement(file, QStringLiteral("cost"), r.cost);
    xmlWriteElement(file, QStringLiteral("bv"), r.bv);
    xmlWriteElement(file, QStringLiteral("defensivebv"), r.defensivebv);
    xmlWriteElement(file, QStringLiteral("tonnage"), r.tonnage);
    xmlWriteElement(file, QStringLiteral("heat"), MinusOneRemoved(r.heat));
    // The tonnage stands twice in the group, before and after the heat.
    xmlWriteElement(file, QStringLiteral("tonnage"), r.tonnage);
    xmlWriteElement(file, QStringLiteral("crits"), r.crits);
    if (r.spreadablecrits)
        xmlWriteElementAttr(file, QStringLiteral("spreadablecrits"), QStringLiteral("yes"),
                            {xmlAttr("type", r.spreadtype)});
    else
        xmlWriteElement(file, QStringLiteral("spreadablecrits"), QStringLiteral("no"));

    xmlOpenElement(file, QStringLiteral("rangedata"));
    xmlIndentIn();
    xmlWriteElement(file, QStringLiteral("minimum"), MinusOneAsZero(r.minimum));
    xmlWriteElement(file, QStringLiteral("short"), MinusOneAsZero(r.short_));
    xmlWriteElement(file, QStringLiteral("medium"), MinusOneAsZero(r.medium));
    xmlWriteElement(file, QStringLiteral("long"), MinusOneAsZero(r.long_));
    xmlWriteElement(file, QStringLiteral("extreme"), MinusOneRemoved(r.extreme));
    xmlWriteElement(file, QStringLiteral("rangetype"), r.rangetype);
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("rangedata"));

    xmlOpenElement(file, QStringLiteral("damagedata"));
    xmlIndentIn();
    xmlWriteElement(file, QStringLiteral("damage"), MinusOneRemoved(r.damage));
    xmlWriteElement(file, QStringLiteral("damagetype"), MinusOneRemoved(r.damagetype));
    xmlWriteElement(file, QStringLiteral("maxdamage"), MinusOneRemoved(r.maxdamage));
    // The average damage is the maximum damage again.
    xmlWriteElement(file, QStringLiteral("avedamage"), MinusOneRemoved(r.maxdamage));
    xmlWriteElement(file, QStringLiteral("minimumrange"), MinusOneRemoved(r.minimumrange));
    xmlWriteElement(file, QStringLiteral("shortrange"), MinusOneRemoved(r.shortrange));
    xmlWriteElement(file, QStringLiteral("mediumrange"), MinusOneRemoved(r.mediumrange));
    xmlWriteElement(file, QStringLiteral("longrange"), MinusOneRemoved(r.longrange));
    xmlWriteElement(file, QStringLiteral("ammoshortname"), MinusOneRemoved(r.ammoshortname));
    xmlWriteElement(file, QStringLiteral("ammotypename"), MinusOneRemoved(r.ammotypename));
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("damagedata"));

    xmlOpenElement(file, QStringLiteral("special"));
    xmlIndentIn();
    xmlWriteElement(file, QStringLiteral("streak"), r.streak);
    xmlWriteElement(file, QStringLiteral("rac"), r.rac);
    xmlWriteElement(file, QStringLiteral("ultra"), r.ultra);
    xmlWriteElement(file, QStringLiteral("explosiveammo"), r.explosiveammo);
    xmlWriteElement(file, QStringLiteral("artemislaunchertype"), MinusOneRemoved(r.artemislaunchertype));
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("special"));

    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("itemdata"));
}

std::vector<qint16> WriteItemDefs(QByteArray& file, const Mech& mech) {
    std::vector<qint16> refs{-1};
    xmlOpenElement(file, QStringLiteral("itemdefs"));
    xmlIndentIn();
    for (const MountedWeapon& entry : mech.Weapons()) {
        if (entry.IsFree()) continue;
        if (std::find(refs.begin(), refs.end(), entry.WeaponDbIndex) != refs.end()) continue;
        if (refs.front() != -1) refs.push_back(0);
        refs.back() = entry.WeaponDbIndex;
        WriteItemData(file, gGetWeaponRecord(entry.WeaponDbIndex), int(refs.size()) - 1);
    }
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("itemdefs"));
    return refs;
}

void WriteMountedItems(QByteArray& file, const Mech& mech, const std::vector<qint16>& refs) {
    xmlOpenElement(file, QStringLiteral("mounteditems"));
    xmlIndentIn();
    const qint16 moveType = mech.MechMoveType();
    for (const MountedWeapon& entry : mech.Weapons()) {
        if (entry.IsFree()) continue;
        const WeaponRecord& record = gGetWeaponRecord(entry.WeaponDbIndex);
        const int refIndex = int(std::find(refs.begin(), refs.end(), entry.WeaponDbIndex) - refs.begin());
        xmlWriteElementAttr(
            file, QStringLiteral("mounteditem"), record.name,
            {xmlAttr("itemindex", entry.InstanceID), xmlAttr("weaponrefindex", refIndex),
             xmlAttr("location", xmlLocationList(entry.Locations, moveType)),
             xmlAttr("rearmounted", entry.RearMounted), xmlAttr("isspread", entry.Locations.size() > 1),
             xmlAttr("turretmounted", entry.TurretMounted), xmlAttr("baseomniitem", entry.BaseOmni),
             xmlAttr("shots", entry.AmmoShots)});
    }
    xmlIndentOut();
    xmlCloseElement(file, QStringLiteral("mounteditems"));
}
