// The walking and jumping spinners' maxima on every way to a design (the first design, File
// > New, the reset of an open, the open itself), whatever design came before; and the list
// of what waits for slots told of every change of a waiting count.

#include <QFile>
#include <functional>

#include "EditorFixture.h"
#include "rules/Vocabulary.h"

namespace {

class MovementMaximaTest : public EditorTest {
protected:
    static bool choose(DesignEditor& editor, const ComboModel& combo, const QString& text) {
        const int index = combo.items.indexOf(text);
        if (index < 0) return false;
        editor.Choose(combo, index);
        return true;
    }

    // A design of that tonnage at full speed for its engine, jumping as far as it may, then
    // written to a file of that name.
    QString writeDesign(int tonnage, const QString& name) {
        DesignEditor ed;
        ed.LoadNewDesign();
        EXPECT_TRUE(choose(ed, ed.Setup().cmboTonnage, QString::number(tonnage)));
        ed.SetValue(ed.Setup().spinWalking, ed.Setup().spinWalking.max);
        ed.SetValue(ed.Setup().spinJumping, ed.Setup().spinJumping.max);
        ed.SetText(ed.Setup().txtName, name);
        const QString path = folder.file(name + ".zqm");
        EXPECT_TRUE(ed.Document().WriteMechFile(path)) << shownTexts();
        return path;
    }

    // Walking up to the largest standard engine rating (400) over the tonnage; jumping up to
    // the walking MP with standard jets, the running MP with improved ones.
    static void expectMaxima(DesignEditor& ed, const std::string& what) {
        const Mech& m = ed.CurrentMech();
        EXPECT_EQ(ed.Setup().spinWalking.max, 400 / m.Tonnage()) << what;
        EXPECT_EQ(ed.Setup().spinJumping.max, m.JumpJetType() == 0 ? m.Walking() : m.Running()) << what;
        EXPECT_LE(ed.Setup().spinWalking.value, ed.Setup().spinWalking.max) << what;
        EXPECT_LE(ed.Setup().spinJumping.value, ed.Setup().spinJumping.max) << what;
    }
};

TEST_F(MovementMaximaTest, EveryWayToADesignEndsWithItsOwnMaxima) {
    const QString heavy = writeDesign(100, "Heavy");
    const QString light = writeDesign(20, "Light");
    const QString broken = folder.file("Broken.zqm");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a mech file");
    }
    struct Path {
        const char* what;
        std::function<void(DesignEditor&)> before;  // the design shown before
        std::function<void(DesignEditor&)> go;
        int tonnage;
    };
    const auto asHeavy = [](DesignEditor& ed) {
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "100"));
        ed.SetValue(ed.Setup().spinWalking, 3);
        ed.SetValue(ed.Setup().spinJumping, 3);
    };
    const auto asLight = [](DesignEditor& ed) {
        ed.SetValue(ed.Setup().spinWalking, 12);
        ed.SetValue(ed.Setup().spinJumping, 12);
    };
    const auto nothing = [](DesignEditor&) {};
    const Path paths[] = {
        {"first design", nothing, [](DesignEditor&) {}, 20},
        {"New after a 100-ton design", asHeavy, [](DesignEditor& ed) { ed.NewDesign(); }, 20},
        {"New after a 20-ton design at speed", asLight, [](DesignEditor& ed) { ed.NewDesign(); }, 20},
        {"failed open after a 100-ton design", asHeavy,
         [&](DesignEditor& ed) {
             QString reason;
             EXPECT_FALSE(ed.OpenMech(broken, false, reason));
         },
         20},
        {"open of a 20-ton file after a 100-ton design", asHeavy,
         [&](DesignEditor& ed) {
             QString reason;
             ASSERT_TRUE(ed.OpenMech(light, false, reason)) << reason.toStdString();
         },
         20},
        {"open of a 100-ton file after a 20-ton design", asLight,
         [&](DesignEditor& ed) {
             QString reason;
             ASSERT_TRUE(ed.OpenMech(heavy, false, reason)) << reason.toStdString();
         },
         100},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        DesignEditor ed;
        ed.LoadNewDesign();
        p.before(ed);
        p.go(ed);
        ASSERT_EQ(ed.CurrentMech().Tonnage(), p.tonnage);
        expectMaxima(ed, p.what);
        if (p.tonnage != 20) continue;
        // A new 20-ton design walks 8 and jumps 8, and no further than 20 and its walking.
        EXPECT_EQ(ed.Setup().spinWalking.max, 20);
        ed.SetValue(ed.Setup().spinWalking, 8);
        EXPECT_EQ(ed.CurrentMech().Walking(), 8);
        EXPECT_EQ(ed.Setup().spinJumping.max, 8);
        ed.SetValue(ed.Setup().spinJumping, 8);
        EXPECT_EQ(ed.CurrentMech().Jumping(), 8);
    }
}

// A new design walking 1 jumps at most 1: the maximum is the walking MP from the start.
TEST_F(MovementMaximaTest, ANewDesignWalkingOneJumpsAtMostOne) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ASSERT_EQ(ed.CurrentMech().Walking(), 1);
    EXPECT_EQ(ed.Setup().spinJumping.max, 1);
}

// Taking improved jump jets off with the rules level brings the jumping maximum back to the
// walking MP.
TEST_F(MovementMaximaTest, LeavingLevelThreeWithImprovedJetsLowersTheJumpingMaximum) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
    ed.SetValue(ed.Setup().spinWalking, 4);
    ed.SetValue(ed.Setup().CBoxImpJJs, true);
    ASSERT_EQ(ed.CurrentMech().JumpJetType(), 1);
    EXPECT_EQ(ed.Setup().spinJumping.max, 6);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "2"));
    ASSERT_EQ(ed.CurrentMech().JumpJetType(), 0);
    EXPECT_EQ(ed.Setup().spinJumping.max, 4);
}

// Every change of what waits for slots is announced, so that the list showing it is redrawn:
// raising the jump MP lists the jets at once.
TEST_F(MovementMaximaTest, EveryChangeOfAWaitingCountIsAnnounced) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.SetValue(ed.Setup().spinWalking, 4);
    int notices = 0;
    QObject::connect(&ed, &DesignEditor::paneChanged, [&](EditorPane p) {
        // The notices after which the window redraws the list of waiting items.
        notices += p == EditorPane::WaitingItems || p == EditorPane::Crits || p == EditorPane::Equipment ||
                           p == EditorPane::All
                       ? 1
                       : 0;
    });
    struct Step {
        const char* what;
        std::function<void()> act;
        int jets;  // waiting jump jets afterwards
    };
    const Step steps[] = {
        {"jumping 1", [&] { ed.SetValue(ed.Setup().spinJumping, 1); }, 1},
        {"jumping 3", [&] { ed.SetValue(ed.Setup().spinJumping, 3); }, 3},
        {"jumping 2", [&] { ed.SetValue(ed.Setup().spinJumping, 2); }, 2},
        {"jumping 0", [&] { ed.SetValue(ed.Setup().spinJumping, 0); }, 0},
    };
    for (const Step& s : steps) {
        notices = 0;
        s.act();
        EXPECT_GT(notices, 0) << s.what;
        const auto row = ed.UnallocatedItems().FindRowByCode("cJJ");
        EXPECT_EQ(row ? ed.UnallocatedItems().Row(*row).count : 0, s.jets) << s.what;
    }
}

}  // namespace
