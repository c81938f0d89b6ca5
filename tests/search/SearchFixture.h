#pragma once
// Shared pieces of the search tests: a small weapons table, scripted services, a temporary
// program folder, and mech files written by the program's own writer from designs whose
// stored values the test sets.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <functional>
#include <ostream>
#include <vector>

#include "common/Settings.h"
#include "design/Mech.h"
#include "rules/WeaponDatabase.h"
#include "search/SearchCriteria.h"
#include "support/TestSupport.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

enum SearchItem : qint16 {
    kMediumLaser = 1,  // Inner Sphere
    kClanERLaser = 2,  // Clan
    kAutocannon = 3,   // Inner Sphere
    kRetired = 4,      // empty name: never offered
    kClanGauss = 5,    // Clan
    kOddBase = 6,      // tech base 2: offered only under "Both"
};
constexpr int kSearchTableSize = 8;

std::vector<WeaponRecord> SearchWeaponTable();

// A design's stored values, set on a new design before it is written.
using DesignSetup = std::function<void(Mech& mech)>;

// A 50-ton level-2 Inner Sphere biped walking 5, 10 single heat sinks, named "Test"
// model "T-1", then setup applied.
void BasicDesign(Mech& mech);
// The version-2 bytes of the basic design after setup (the writer's own form).
QByteArray DesignBytes(const DesignSetup& setup = {});
// A locked OmniMech with configurations "Prime" and "A", opened in "A".
QByteArray LockedOmniBytes();

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString file(const QString& name) const { return folder_.file(name); }
    ScriptedUiServices& services() { return scripted_.services; }

    TempAppFolder folder_;
    ScriptedServicesFixture scripted_;

private:
    std::vector<WeaponRecord> savedWeapons_;
    IniSettings savedSettings_;
};
