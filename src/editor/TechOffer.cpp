// The entries of every choice list that depends on the tech base and rules level.

#include "editor/TechOffer.h"

#include "rules/Vocabulary.h"

// Each list holds enumeration values in the order its combo shows them, paired with whether this
// tech base allows the value; an entry whose flag is false still keeps its place in the list. The
// four flags are computed once and reused across the lists.
TechOffer TechOfferFor(qint16 tb, int level) {
    const bool notClan = tb != TechClan;
    const bool mixed = tb == TechMixedISChassis || tb == TechMixedClanChassis;
    const bool tb134 = tb == TechClan || mixed;
    const bool tb234 = gIsMixedTechBase(tb);
    TechOffer o;
    o.level = level;
    // Level 1 offers every entry without condition; any level other than 1 or 2 falls to the last
    // branch and gets the full lists.
    if (level == RulesLevel1) {
        o.physicals = {{0, true}, {1, true}};
        o.cockpits = {{0, true}};
        o.mods = {{0, true}, {1, true}, {3, true}};
        o.targeting = {{0, true}};
        o.engines = {{0, true}, {11, true}};
        o.gyros = {{0, true}};
        o.armor = {{0, true}};
        o.structure = {{0, true}};
        o.heatSinks = {{0, true}};
        o.artemis = {{0, true}};
    } else if (level == RulesLevel2) {
        o.physicals = {{0, true}, {1, true}, {4, notClan}};
        o.cockpits = {{0, true}};
        o.mods = {{0, true}, {1, true}, {3, true}, {2, true}};
        o.targeting = {{0, true}, {7, true}, {8, mixed}};
        // The values are not in numeric order: for a Clan base at level 2, notClan is false, so 13
        // stays third in the list but is flagged off, and 7 depends on mixed.
        o.engines = {{0, true}, {1, true}, {13, notClan}, {7, mixed}, {11, true}, {12, true}};
        o.gyros = {{0, true}};
        o.armor = {{0, true}, {1, true}, {9, notClan}, {8, mixed}};
        o.structure = {{0, true}, {1, true}, {4, mixed}};
        o.heatSinks = {{0, true}, {1, true}, {4, tb234}};
        o.artemis = {{0, true}, {1, true}};
    } else {
        o.physicals = {{0, true}, {1, true}, {4, notClan}, {2, notClan}, {3, notClan}};
        o.cockpits = {{0, true}, {1, true}, {2, true}, {3, true}, {4, tb134}};
        o.mods = {{0, true}, {1, true}, {3, true}, {2, true}};
        o.targeting = {{0, true}, {1, true}, {2, true}, {3, true}, {4, true},
                       {5, true}, {6, true}, {7, true}, {8, mixed}};
        o.engines = {{0, true}, {1, true},  {13, notClan}, {2, true},  {3, true},   {4, true},  {5, true},
                     {6, true}, {7, mixed}, {8, mixed},    {9, mixed}, {10, mixed}, {11, true}, {12, true}};
        o.gyros = {{0, true}, {1, true}, {2, true}, {3, true}};
        o.armor = {{0, true}, {1, true}, {9, notClan}, {2, notClan}, {3, notClan},
                   {4, true}, {5, true}, {6, true},    {7, true},    {8, mixed}};
        // Patchwork is filled only in this branch, so at levels 1 and 2 it stays empty.
        o.patchwork = {{0, true}, {1, true}, {9, notClan}, {2, notClan}, {3, notClan},
                       {4, true}, {5, true}, {6, true},    {8, mixed}};
        o.structure = {{0, true}, {1, true}, {2, true}, {3, true}, {4, mixed}};
        o.heatSinks = {{0, true}, {1, true}, {2, notClan}, {3, tb134}, {4, tb234}};
        o.artemis = {{0, true}, {1, true}, {2, tb134}};
    }
    // keepUnselected, wasArmless and settled keep their defaults; the caller sets them.
    return o;
}
