#pragma once
// What the setup and armor panes' choice lists offer for a tech base at a rules level.

#include <QtGlobal>
#include <utility>
#include <vector>

// The entries of one choice list: enumeration values in list order, each offered when its
// condition holds.
using TechEntries = std::vector<std::pair<qint16, bool>>;

struct TechOffer {
    // The rules level the lists are filled for: 1, 2 or 3.
    int level = 1;
    // The lists are refilled without a selection (a file being applied at level 2 or 3:
    // the caller selects the file's values).
    bool keepUnselected = false;
    // The design was armless when the refresh began (before a file's level let anything fall
    // back): below level 3 its arms come back.
    bool wasArmless = false;
    // The design is settled (opened: the core's open applied every rule of its level): the
    // lists and option controls only show it; nothing is dropped and nothing falls back.
    bool settled = false;
    TechEntries physicals, cockpits, mods, targeting, engines, gyros, armor, patchwork, structure, heatSinks,
        artemis;
};

// The lists for a tech base (0 to 4) at a rules level (1, 2 or 3).
TechOffer TechOfferFor(qint16 techBase, int level);
