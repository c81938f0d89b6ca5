/*
 * Builds the weapon part of the XML export. WriteItemDefs walks the used entries of the weapon
 * list and writes one itemdata group for each distinct weapon database index, in first-seen order.
 * It returns those indexes, and a group's refindex is its position in that list. WriteMountedItems
 * must be given that list for the same design: it writes one mounteditem per used entry and finds
 * the entry's refindex by searching the list. Record fields holding -1 are either left out or
 * written as 0, depending on the field.
 */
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
// The number is turned into text first, so a value of -1 is caught by the same comparison as a
// text field.
QString MinusOneRemoved(qint16 value) { return MinusOneRemoved(QString::number(value)); }
// A range band whose text "-1" is written as 0.
QString MinusOneAsZero(qint16 value) { return value == -1 ? QStringLiteral("0") : QString::number(value); }

}  // namespace

// Writes the flat fields first, in a fixed order, then the nested rangedata, damagedata and
// special groups. refIndex is the position the caller gave this weapon type, not its database
// index.
void WriteItemData(XmlWriter& xml, const WeaponRecord& r, int refIndex) {
    xml.Group(QStringLiteral("itemdata"), [&] {
        xml.WriteElement(QStringLiteral("refindex"), refIndex);
        xml.WriteElement(QStringLiteral("name"), r.name);
        xml.WriteElement(QStringLiteral("techbase"), gGetTechBaseName(r.techbase));
        xml.WriteElement(QStringLiteral("techlevel"), r.techlevel);
        xml.WriteElement(QStringLiteral("type"), gGetWeaponTypeName(r.type));
        xml.WriteElement(QStringLiteral("cost"), r.cost);
        xml.WriteElement(QStringLiteral("bv"), r.bv);
        xml.WriteElement(QStringLiteral("defensivebv"), r.defensivebv);
        xml.WriteElement(QStringLiteral("tonnage"), r.tonnage);
        xml.WriteElement(QStringLiteral("heat"), MinusOneRemoved(r.heat));
        // The tonnage stands twice in the group, before and after the heat.
        xml.WriteElement(QStringLiteral("tonnage"), r.tonnage);
        xml.WriteElement(QStringLiteral("crits"), r.crits);
        // Only a spreadable weapon carries the type attribute; any other weapon writes a plain
        // "no".
        if (r.spreadablecrits)
            xml.WriteElementAttr(QStringLiteral("spreadablecrits"), QStringLiteral("yes"),
                                 {xmlAttr("type", r.spreadtype)});
        else
            xml.WriteElement(QStringLiteral("spreadablecrits"), QStringLiteral("no"));

        xml.Group(QStringLiteral("rangedata"), [&] {
            // The bands from minimum to long are always present, with -1 written as 0; extreme
            // alone is dropped at -1.
            xml.WriteElement(QStringLiteral("minimum"), MinusOneAsZero(r.minimum));
            xml.WriteElement(QStringLiteral("short"), MinusOneAsZero(r.short_));
            xml.WriteElement(QStringLiteral("medium"), MinusOneAsZero(r.medium));
            xml.WriteElement(QStringLiteral("long"), MinusOneAsZero(r.long_));
            xml.WriteElement(QStringLiteral("extreme"), MinusOneRemoved(r.extreme));
            xml.WriteElement(QStringLiteral("rangetype"), r.rangetype);
        });

        xml.Group(QStringLiteral("damagedata"), [&] {
            xml.WriteElement(QStringLiteral("damage"), MinusOneRemoved(r.damage));
            xml.WriteElement(QStringLiteral("damagetype"), MinusOneRemoved(r.damagetype));
            xml.WriteElement(QStringLiteral("maxdamage"), MinusOneRemoved(r.maxdamage));
            // The average damage is the maximum damage again.
            xml.WriteElement(QStringLiteral("avedamage"), MinusOneRemoved(r.maxdamage));
            xml.WriteElement(QStringLiteral("minimumrange"), MinusOneRemoved(r.minimumrange));
            xml.WriteElement(QStringLiteral("shortrange"), MinusOneRemoved(r.shortrange));
            xml.WriteElement(QStringLiteral("mediumrange"), MinusOneRemoved(r.mediumrange));
            xml.WriteElement(QStringLiteral("longrange"), MinusOneRemoved(r.longrange));
            xml.WriteElement(QStringLiteral("ammoshortname"), MinusOneRemoved(r.ammoshortname));
            xml.WriteElement(QStringLiteral("ammotypename"), MinusOneRemoved(r.ammotypename));
        });

        xml.Group(QStringLiteral("special"), [&] {
            xml.WriteElement(QStringLiteral("streak"), r.streak);
            xml.WriteElement(QStringLiteral("rac"), r.rac);
            xml.WriteElement(QStringLiteral("ultra"), r.ultra);
            xml.WriteElement(QStringLiteral("explosiveammo"), r.explosiveammo);
            xml.WriteElement(QStringLiteral("artemislaunchertype"), MinusOneRemoved(r.artemislaunchertype));
        });
    });
}

std::vector<qint16> WriteItemDefs(XmlWriter& xml, const Mech& mech) {
    // The -1 seed is overwritten by the first weapon type found, and later types are appended.
    // Example: entries with indexes 12, 5, 12 give {-1}, then {12} with refindex 0, then {12, 5}
    // with refindex 1; the second 12 is skipped. If no used entry exists, the seed is returned as
    // it is.
    std::vector<qint16> refs{-1};
    xml.Group(QStringLiteral("itemdefs"), [&] {
        for (const MountedWeapon& entry : mech.Weapons()) {
            if (entry.IsFree()) continue;
            // A weapon type that is already defined gets no second group, however many entries
            // mount it.
            if (std::find(refs.begin(), refs.end(), entry.WeaponDbIndex) != refs.end()) continue;
            // Only after the seed has been replaced does a new slot get appended; the assignment
            // below then fills it.
            if (refs.front() != -1) refs.push_back(0);
            refs.back() = entry.WeaponDbIndex;
            WriteItemData(xml, gGetWeaponRecord(entry.WeaponDbIndex), int(refs.size()) - 1);
        }
    });
    return refs;
}

void WriteMountedItems(XmlWriter& xml, const Mech& mech, const std::vector<qint16>& refs) {
    xml.Group(QStringLiteral("mounteditems"), [&] {
        const qint16 moveType = mech.MechMoveType();
        for (const MountedWeapon& entry : mech.Weapons()) {
            if (entry.IsFree()) continue;
            const WeaponRecord& record = gGetWeaponRecord(entry.WeaponDbIndex);
            // WriteItemDefs put every used entry's index into refs when run over the same design,
            // so the search finds it and the distance is its refindex. An index that is absent
            // would give refs.size().
            const int refIndex = int(std::find(refs.begin(), refs.end(), entry.WeaponDbIndex) - refs.begin());
            // isspread is not stored on the entry: it is true when the entry occupies more than
            // one location.
            xml.WriteElementAttr(
                QStringLiteral("mounteditem"), record.name,
                {xmlAttr("itemindex", entry.InstanceID), xmlAttr("weaponrefindex", refIndex),
                 xmlAttr("location", xmlLocationList(entry.Locations, moveType)),
                 xmlAttr("rearmounted", entry.RearMounted), xmlAttr("isspread", entry.Locations.size() > 1),
                 xmlAttr("turretmounted", entry.TurretMounted), xmlAttr("baseomniitem", entry.BaseOmni),
                 xmlAttr("shots", entry.AmmoShots)});
        }
    });
}
