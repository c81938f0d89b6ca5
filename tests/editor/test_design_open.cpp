// A design file opened without any window comes out as the design editor leaves it after
// opening the same file: the same design (what the file writes back, its game-server
// text, its record sheet), the same message about what fell back, the same saved state,
// and the same design after a switch of OmniMech configuration. Each sample exercises a
// rule of the open: a quad's front legs, limited slots, the Clan ammunition rule, what a
// rules level lets fall back, and the version-1 readers.

#include <QFile>
#include <functional>

#include "WeaponFixture.h"
#include "files/DesignOpen.h"
#include "files/MechFileIO.h"
#include "files/MechFixtures.h"
#include "files/MechMux.h"
#include "print/PrintJobSettings.h"
#include "print/RecordSheetPrinter.h"
#include "print/RecordingSurface.h"
#include "rules/ConstructionTables.h"

namespace {

struct Built {
    const char* name;
    std::function<void(DesignEditor&)> build;
};

// What a design shows to everything that reads it without editing it.
QString Seen(Mech& mech) {
    QStringList out;
    QByteArray bytes;
    ErrorInfo failure;
    if (mech.IsOmniMech() && mech.OmniBaseLocked() && mech.OmniConfigCount() > 0) mech.SaveCurrentConfig();
    out << (BuildMechData(mech, bytes, failure) ? QString::fromLatin1(bytes.toHex()) : failure.description);
    out << QString::fromLatin1(MUXFileText(mech));
    RecordingSurface sheet;
    PrintJobSettings job;
    job.target = &sheet;
    job.toPrinter = false;
    job.pilotName = "Kai";
    job.pilotGunnery = "3";
    job.pilotPiloting = "4";
    job.adjustBV = true;
    PrintRecordSheet(mech, job);
    out << sheet.Text();
    return out.join('\n');
}

}  // namespace

class DesignOpenTest : public WeaponEditorTest {
protected:
    // The messages of an open, without those of the editor's controls (a combo that does not
    // list a value of the file), which a design without a window has none of.
    QStringList Told() {
        QStringList out;
        for (const QString& text : ui.services.messageTexts())
            if (!text.startsWith("Unable to find string")) out << text;
        ui.services.clear();
        return out;
    }

    void ExpectSameOpen(const QString& path, const char* what) {
        SCOPED_TRACE(what);
        ui.services.clear();
        DesignEditor editor;
        QString reason;
        ASSERT_TRUE(editor.OpenMech(path, false, reason)) << reason.toStdString();
        const QStringList editorTold = Told();
        Mech design;
        bool asStored = false;
        ASSERT_TRUE(OpenDesign(design, path, false, reason, &asStored)) << reason.toStdString();
        EXPECT_EQ(Told(), editorTold);
        EXPECT_EQ(asStored, editor.IsSaved());
        EXPECT_EQ(design.ParentWindow(), nullptr);
        EXPECT_EQ(Seen(design), Seen(editor.CurrentMech()));

        Mech& opened = editor.CurrentMech();
        if (!opened.IsOmniMech() || !opened.OmniBaseLocked()) return;
        for (qint16 c = 0; c < opened.OmniConfigCount(); ++c) {
            const QString name = opened.GetOmniConfigName(c);
            if (name == opened.CurrentConfig()) continue;
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(opened.ChangeOmniConfig(name, false));
            editor.Weapons().RefreshSelectedWeapons();
            editor.UpdateAllTonnages(false);
            ASSERT_TRUE(SwitchDesignConfig(design, name));
            EXPECT_EQ(Seen(design), Seen(opened));
        }
        EXPECT_FALSE(SwitchDesignConfig(design, "No Such Config"));
    }

    QString Write(const Built& sample) {
        DesignEditor ed;
        ed.LoadNewDesign();
        sample.build(ed);
        ed.UpdateAllTonnages();
        const QString path = folder.file(QString::fromLatin1(sample.name) + ".zqm");
        Mech& mech = ed.CurrentMech();
        if (mech.IsOmniMech() && mech.OmniBaseLocked() && mech.OmniConfigCount() > 0)
            mech.SaveCurrentConfig();
        EXPECT_TRUE(SaveMech(mech, path, true));
        return path;
    }
};

TEST_F(DesignOpenTest, ADesignOpenedWithoutAWindowIsTheEditorsOpenedDesign) {
    const Built samples[] = {
        {"quad",
         [](DesignEditor& ed) {
             Pick(ed, ed.Setup().cmboMechType, "Quad");
             Place(ed, Index("Medium Laser"), 5, 4);
         }},
        {"limited",
         [this](DesignEditor& ed) {
             Design(ed, 0, 3);
             ed.SetValue(ed.Setup().CBoxLimitCrits, true);
             Place(ed, Index("Medium Laser"), 1, 0);
         }},
        {"clan-ammo-no-case",
         [this](DesignEditor& ed) {
             // A Clan design whose file stores no CASE where its ammunition is: the open
             // adds it without a word.
             Design(ed, 1, 2);
             Place(ed, Index("SRM-2", 1), 1, 0);
             Place(ed, Index("SRM-2 Ammo", 1), 1, 1);
             ed.CurrentMech().Fields().CASE = {};
         }},
        {"level-one-with-level-three-items",
         [this](DesignEditor& ed) {
             // Built at level 3, stored as level 1: the open lets the items fall back.
             Design(ed, 0, 3);
             ed.SetValue(ed.Setup().CBoxLimitCrits, true);
             ed.SetValue(ed.Setup().CBoxTSM, true);
             ed.SetValue(ed.Armor().CBoxLTTurret, true);
             ed.SetValue(ed.Setup().CBoxNullSigSys, true);
             Place(ed, Index("Medium Laser"), 1, 3);
             ed.CurrentMech().Fields().TechLevel = 1;
         }},
        {"clan-level-one-with-level-two-choices",
         [this](DesignEditor& ed) {
             // A Clan design stored as level 1 with double heat sinks and ferro-fibrous
             // armor: the open keeps both.
             Design(ed, 1, 2);
             Pick(ed, ed.Setup().cmboHeatsinkType, "Double");
             Pick(ed, ed.Armor().cmboArmorType, "Ferro-Fibrous");
             ed.CurrentMech().Fields().TechLevel = 1;
         }},
        {"clan-omni",
         [this](DesignEditor& ed) {
             Design(ed, 1, 2);
             Mech& mech = ed.CurrentMech();
             mech.SetMechMod(2);
             ASSERT_TRUE(mech.LockBaseOmni());
             ASSERT_TRUE(mech.AddNewVariant("Prime"));
             mech.SetInitialOmniConfig("Prime");
             Place(ed, Index("LRM-5", 1), 4, 0);
             Place(ed, Index("LRM-5 Ammo", 1), 4, 1);
             ed.UpdateAllTonnages();
             ASSERT_TRUE(mech.AddNewVariant("Bravo"));
             ASSERT_TRUE(mech.ChangeOmniConfig("Bravo", true));
             Place(ed, Index("ER Medium Laser", 1), 0, 4);
             ed.UpdateAllTonnages();
         }},
    };
    for (const Built& sample : samples) ExpectSameOpen(Write(sample), sample.name);

    // Version-1 files: a plain design whose level takes its turret and limited slots, and a
    // locked OmniMech whose configurations are recalculated on the way in.
    const QString plain = folder.file("v1-plain.zqm");
    ASSERT_TRUE(WriteFile(plain, BuildV1Plain(3).data()));
    ExpectSameOpen(plain, "version-1 plain");
    const QString omni = folder.file("v1-omni.zqm");
    ASSERT_TRUE(WriteFile(omni, BuildV1Omni(QByteArray()).data()));
    ExpectSameOpen(omni, "version-1 OmniMech");
}

TEST_F(DesignOpenTest, AFileThatDoesNotOpenIsReportedAsTheEditorReportsIt) {
    const QString junk = folder.file("junk.zqm");
    ASSERT_TRUE(WriteFile(junk, "not a mech file"));
    DesignEditor editor;
    QString editorReason;
    EXPECT_FALSE(editor.OpenMech(junk, true, editorReason));
    Mech design;
    QString reason;
    EXPECT_FALSE(OpenDesign(design, junk, true, reason));
    EXPECT_EQ(reason, editorReason);
    EXPECT_TRUE(ui.services.shown.isEmpty());

    EXPECT_FALSE(OpenDesign(design, junk, false, reason));
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_FALSE(ui.services.messages().front().text.isEmpty());
}
