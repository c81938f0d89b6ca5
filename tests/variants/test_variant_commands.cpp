// The OmniMech variant commands of the design editor with scripted answers: every refusal
// in its order with its text, the lock, add, delete and compare commands and what they
// leave behind on the design, the variant combo box and the buttons.

#include "common/Win1252.h"
#include "editor/DesignEditor.h"
#include "print/QtGtestPrinters.h"
#include "rules/Vocabulary.h"
#include "support/TestSupport.h"
#include "valuation/ValuationFixture.h"
#include "variants/OmniComparisonModel.h"
#include "support/EditorModelAccess.h"
#include "support/ScriptedEditorDialogs.h"

namespace {

// Drives the OmniMech variant commands of DesignEditor (lock the base chassis, add, delete and
// compare variants) by queueing scripted answers before each click and then checking the messages
// shown and the state left on the design and the setup pane. The fixture rebuilds one lockable
// chassis that passes every lock test, so each test only has to change what it examines. Helpers
// push their answers first because the scripted services hand them out in order as the command
// asks. Refusal texts are compared exactly as the editor shows them, so these constants must match
// its wording character for character.
const QString kUnallocated = "You can not lock the base omni chassis when you still have unallocated items.";
const QString kNoName = "You can not lock the base omni chassis if you have not given this mech is name.";
const QString kOverweight = "The base omni chassis is overweight. You can not lock an overweight chassis.";
const QString kComputer =
    "This mech has a targeting computer mounted but has not been allocated since there are no weapons. Since "
    "the "
    "targeting computer must be mounted before the chassis is locked, it must either be removed or weapons "
    "must be "
    "added so that it can be allocated.";
const QString kLowerArm =
    "You may not mount lower or hand actuators on the base omni chassis. These must be removed before "
    "locking.";
const QString kArmless = "You may not make armless omnimechs.";
const QString kExists = "This is an illegal variant name because it already exists.";
const QString kBase = "This is an illegal variant name. You may not name a variant 'Base'";
const QString kTooLong = "This is an illegal variant name. A variant name may be at most 25 characters long.";

class VariantCommandsTest : public ValuationFixture {
public:
    // Builds the chassis, then swaps the comparison dialog for a recorder before giving the
    // dialogs to the editor.
    void SetUp() override {
        ValuationFixture::SetUp();
        BuildChassis();
        // Stores the address of the Mech handed to the comparison, so a test can check that the
        // editor's own live design was passed and not another object.
        dialogs.variantComparison = [this](const Mech& shown) { compared.push_back(&shown); };
        ws.SetDialogs(&dialogs);
    }
    // A valid 50-ton OmniMech chassis, named, with a placed laser and no lower arms.
    void BuildChassis() {
        Mech& m = mech();
        // The lock test reads the name from the setup pane's name field, so the name is set both
        // on the Mech and in txtName; the "empty name" case clears only the field and still gets
        // kNoName.
        SetUpDesign(m);
        m.SetMechMod(ModOmniMech);
        m.SetMechName("Quillo");
        EditorModelAccess::Setup(ws).txtName.text = "Quillo";
        // Actuators 2 and 3 on both arms are cleared because index 2 on either arm triggers
        // kLowerArm, while index 3 alone passes (see the lock cases).
        for (qint16 a : {2, 3}) {
            m.SetLAActuator(a, false);
            m.SetRAActuator(a, false);
        }
        // The laser is mounted and then placed in left-arm slot 4, so nothing is unallocated;
        // LockMakesTheFirstConfiguration later expects that slot to be locked.
        Mount(m, kMediumLaser, LocLeftArm);
        ws.Slots(LocLeftArm).ChangeCrit("Medium Laser", 4, true, false, false, true, false, "1");
        Refresh(m);
        ws.Weapons().RefreshSelectedWeapons();
        // The chassis must not be overweight, or every case would stop at kOverweight; the "free
        // tonnage 0 passes" case shows that zero is accepted.
        ASSERT_GE(m.FreeTonnage(), 0);
    }
    Mech& mech() { return ws.CurrentMech(); }
    ScriptedUiServices& ui() { return services.services; }
    // Read-only view of the variant combo; tests that need to set the selection write it through
    // EditorModelAccess instead.
    const ComboModel& combo() const { return ws.Setup().cmboOmniVariant; }

    // Yes to the question, then the name.
    void Lock(const QString& name = "Prime") {
        ui().messageAnswers.push_back(MsgResult::Yes);
        ui().inputAnswers.push_back(name);
        ws.Omni().PButLockChassis_Click();
    }
    // std::nullopt scripts a cancelled input box; a string scripts what the user typed.
    void AddVariant(const std::optional<QString>& name) {
        ui().inputAnswers.push_back(name);
        ws.Omni().PButAddVariant_Click();
    }
    // The last message's text and title.
    std::pair<QString, QString> LastMessage() const {
        // Returns an empty pair when nothing was shown, so comparisons fail plainly instead of
        // reading past an empty list.
        const QList<MessageRequest> shown = services.services.messages();
        return shown.isEmpty() ? std::pair<QString, QString>()
                               : std::pair(shown.last().text, shown.last().title);
    }

    ScriptedServicesFixture services;
    DesignEditor ws;
    // Raw pointers to whatever the comparison was given; they stay valid only while ws holds that
    // design.
    std::vector<const Mech*> compared;
    // The comparison window: records the design it was shown.
    ScriptedEditorDialogs dialogs;
};

// Each case starts from a fresh chassis and makes one change. No is queued, so a case that passes
// stops at the confirmation, and exactly one message comes either way. A case that breaks two
// rules shows which test runs first: an unplaced weapon together with an empty name reports
// kUnallocated.
TEST_F(VariantCommandsTest, LockRefusalsInTheirOrder) {
    const struct Case {
        const char* what;
        std::function<void(VariantCommandsTest&)> change;
        QString text;  // empty: the tests pass and the question comes
    } cases[] = {
        {"unplaced weapon",
         [](VariantCommandsTest& t) {
             // Carry adds the weapon without placing it, so it stays unallocated.
             Carry(t.mech(), kSRM6);
             t.ws.Weapons().RefreshSelectedWeapons();
         },
         kUnallocated},
        {"unplaced item row only",
         [](VariantCommandsTest& t) {
             // A row in the unallocated-items list is enough to refuse the lock, even when the
             // Mech itself has nothing unplaced.
             t.ws.UnallocatedItems().AddRow({2, "Heat Sink", 1, "cHS"});
         },
         kUnallocated},
        {"unplaced weapon before empty name",
         [](VariantCommandsTest& t) {
             Carry(t.mech(), kSRM6);
             t.ws.Weapons().RefreshSelectedWeapons();
             EditorModelAccess::Setup(t.ws).txtName.text.clear();
         },
         kUnallocated},
        {"empty name", [](VariantCommandsTest& t) { EditorModelAccess::Setup(t.ws).txtName.text.clear(); }, kNoName},
        {"name of spaces passes", [](VariantCommandsTest& t) { EditorModelAccess::Setup(t.ws).txtName.text = "   "; }, QString()},
        {"overweight", [](VariantCommandsTest& t) { t.mech().Fields().FreeTonnage = -0.5; }, kOverweight},
        {"free tonnage 0 passes", [](VariantCommandsTest& t) { t.mech().Fields().FreeTonnage = 0; },
         QString()},
        {"computer without weapons",
         [](VariantCommandsTest& t) {
             // Both targeting system values 7 and 8 are refused with TCSize 0; the next case shows
             // that TCSize 1 passes.
             t.mech().Fields().TargSysType = 7;
             t.mech().Fields().TCSize = 0;
         },
         kComputer},
        {"clan computer without weapons",
         [](VariantCommandsTest& t) {
             t.mech().Fields().TargSysType = 8;
             t.mech().Fields().TCSize = 0;
         },
         kComputer},
        {"computer with weapons passes",
         [](VariantCommandsTest& t) {
             t.mech().Fields().TargSysType = 7;
             t.mech().Fields().TCSize = 1;
         },
         QString()},
        {"left lower arm", [](VariantCommandsTest& t) { t.mech().SetLAActuator(2, true); }, kLowerArm},
        {"right lower arm", [](VariantCommandsTest& t) { t.mech().SetRAActuator(2, true); }, kLowerArm},
        {"hand alone passes", [](VariantCommandsTest& t) { t.mech().SetRAActuator(3, true); }, QString()},
        {"armless left", [](VariantCommandsTest& t) { t.mech().SetLAActuator(1, false); }, kArmless},
        {"armless right passes", [](VariantCommandsTest& t) { t.mech().SetRAActuator(1, false); }, QString()},
        {"quad skips the actuator tests",
         [](VariantCommandsTest& t) {
             // With MechMoveType 1, a left arm that would be refused twice on a biped passes, so
             // the actuator tests do not run for that move type.
             t.mech().Fields().MechMoveType = 1;
             t.mech().Fields().LAActuators[2] = true;
             t.mech().Fields().LAActuators[1] = false;
         },
         QString()},
    };
    for (const Case& c : cases) {
        // A fresh design and cleared services keep one case's changes and messages out of the
        // next, so the size-1 check counts only this click.
        ws.ReplaceDesign();
        BuildChassis();
        ui().clear();
        c.change(*this);
        ui().messageAnswers.push_back(MsgResult::No);  // stop at the question
        ws.Omni().PButLockChassis_Click();
        ASSERT_EQ(ui().messages().size(), 1) << c.what;
        const MessageRequest shown = ui().messages().first();
        if (c.text.isEmpty()) {
            EXPECT_EQ(shown.title, QString("Lock base chassis?")) << c.what;
            EXPECT_EQ(shown.buttons, MsgButtons::YesNo);
            EXPECT_EQ(shown.icon, MsgIcon::Question);
        } else {
            EXPECT_EQ(shown.text, c.text) << c.what;
            EXPECT_EQ(shown.title, QString("Unable to lock chassis")) << c.what;
            EXPECT_EQ(shown.icon, MsgIcon::Critical);
        }
        // After a refusal or a No, the chassis stays unlocked, no variants are listed and Add
        // stays disabled.
        EXPECT_FALSE(mech().OmniBaseLocked()) << c.what;
        EXPECT_TRUE(combo().items.isEmpty());
        EXPECT_FALSE(ws.Setup().PButAddVariant.enabled);
    }
}

TEST_F(VariantCommandsTest, LockMakesTheFirstConfiguration) {
    // Marking the design saved first lets the later IsSaved check show that locking counts as
    // unsaved work.
    ws.SetSaved(true);
    // Surrounding spaces are trimmed: "  Prime " is stored as "Prime".
    Lock("  Prime ");
    ASSERT_TRUE(mech().OmniBaseLocked());
    EXPECT_EQ(mech().OmniConfigCount(), 1);
    EXPECT_EQ(mech().GetOmniConfigName(0), QString("Prime"));
    EXPECT_EQ(mech().CurrentConfig(), QString("Prime"));
    EXPECT_EQ(combo().items, QStringList{"Prime"});
    EXPECT_EQ(combo().index, 0);
    EXPECT_FALSE(ws.Setup().PButLockChassis.enabled);
    EXPECT_TRUE(combo().enabled && combo().visible && ws.Setup().PButAddVariant.enabled &&
                ws.Setup().PButDelVariant.enabled && ws.Setup().cmdOmniVariantCompare.enabled);
    // Every critical slot is locked, along with the placed laser's slot in the left arm.
    for (bool locked : ws.Crits().omniLocked) EXPECT_TRUE(locked);
    EXPECT_TRUE(ws.Slots(LocLeftArm).TSlotLocked(4));
    EXPECT_FALSE(ws.Setup().cmboTonnage.enabled);  // the chassis controls are locked
    EXPECT_FALSE(ws.IsSaved());
    EXPECT_FALSE(ws.IsBusy());
    // Each busy state begun by the command has been ended again.
    EXPECT_EQ(ui().busyDepth, 0);
    // The prompts.
    ASSERT_EQ(ui().shown.size(), 2);
    EXPECT_EQ(ui().shown[1].kind, ScriptedUiServices::Shown::Input);
    EXPECT_EQ(ui().shown[1].message.title, QString("First Variant"));
    EXPECT_EQ(ui().shown[1].message.text,
              QString("Please enter the designation of the first variant. For example, the first variant is "
                      "customarily named Primary, second Alpha, etc."));
}

TEST_F(VariantCommandsTest, LockEndsQuietlyOrRefusesTheName) {
    // No to the question, a cancelled and a blank name: nothing happens and nothing is said.
    ui().messageAnswers.push_back(MsgResult::No);
    ws.Omni().PButLockChassis_Click();
    // A cancelled input box after Yes ends the command without a message.
    ui().messageAnswers.push_back(MsgResult::Yes);
    ui().inputAnswers.push_back(std::nullopt);
    ws.Omni().PButLockChassis_Click();
    // A name that is blank after trimming is treated like a cancel.
    Lock("   ");
    EXPECT_EQ(ui().messages().size(), 3);  // the three questions only
    EXPECT_FALSE(mech().OmniBaseLocked());
    // A name wider than the file keeps is refused before anything changes.
    Lock(QString(26, 'x'));
    EXPECT_EQ(LastMessage(), std::pair(kTooLong, QString("Illegal Name")));
    EXPECT_FALSE(mech().OmniBaseLocked());
    EXPECT_TRUE(combo().items.isEmpty());
    // Base is allowed as the first name.
    Lock("Base");
    EXPECT_TRUE(mech().OmniBaseLocked());
    EXPECT_EQ(combo().items, QStringList{"Base"});
}

TEST_F(VariantCommandsTest, AddNames) {
    Lock("Prime");
    ws.SetSaved(true);
    // The added name is trimmed, appended after the existing ones, and does not become current.
    AddVariant(" Alpha ");
    EXPECT_EQ(combo().items, QStringList({"Prime", "Alpha"}));
    EXPECT_EQ(combo().index, 0);  // the current configuration stays
    EXPECT_EQ(mech().CurrentConfig(), QString("Prime"));
    EXPECT_EQ(mech().OmniConfigCount(), 2);
    EXPECT_FALSE(ws.IsSaved());  // the new configuration is unsaved work
    EXPECT_FALSE(ws.IsBusy());
    EXPECT_EQ(ui().shown.last().message.title, QString("New variant"));

    const struct {
        std::optional<QString> answer;
        QString text, title;
    } refusals[] = {{"ALPHA", kExists, "Variant exists"}, {"prime", kExists, "Variant exists"},
                    {"Base", kBase, "Illegal Name"},      {"BASE", kBase, "Illegal Name"},
                    {"  base  ", kBase, "Illegal Name"},  {QString(26, 'y'), kTooLong, "Illegal Name"}};
    for (const auto& r : refusals) {
        ui().clear();
        AddVariant(r.answer);
        EXPECT_EQ(LastMessage(), std::pair(r.text, r.title)) << r.answer->toStdString();
        // After clear() the refusal is the only message, so first() is the refusal itself.
        EXPECT_EQ(ui().messages().first().icon, MsgIcon::Critical);
        EXPECT_EQ(mech().OmniConfigCount(), 2) << r.answer->toStdString();
        EXPECT_EQ(combo().items.size(), 2);
    }
    ui().clear();
    // A blank or cancelled name ends silently, as it does for Lock.
    AddVariant("    ");
    AddVariant(std::nullopt);
    EXPECT_TRUE(ui().messages().isEmpty());
    EXPECT_EQ(mech().OmniConfigCount(), 2);
    // 25 characters is the longest accepted name; 26 gets kTooLong.
    AddVariant(QString(25, 'z'));
    EXPECT_EQ(mech().OmniConfigCount(), 3);
}

// An added name is news for the setup pane's views (the variant list they show).
TEST_F(VariantCommandsTest, AnAddedNameRedrawsTheSetupPane) {
    Lock("Prime");
    QList<EditorPane> told;
    // Records every pane the editor reports as changed.
    QObject::connect(&ws, &DesignEditor::paneChanged, [&told](EditorPane pane) { told.append(pane); });
    AddVariant("Alpha");
    EXPECT_TRUE(told.contains(EditorPane::Setup));
    told.clear();
    AddVariant("Alpha");  // refused: nothing changed
    EXPECT_FALSE(told.contains(EditorPane::Setup));
}

TEST_F(VariantCommandsTest, DeleteDownToOne) {
    Lock("Prime");
    AddVariant("Alpha");
    AddVariant("Beta");
    // Deleting the first entry makes the next one (now first) current.
    ui().clear();
    // An unallocated row and a saved flag set before the delete show that deleting empties the
    // unallocated list and marks the design unsaved.
    ws.UnallocatedItems().AddRow({1, "Heat Sink", 1, "cHS"});
    ws.SetSaved(true);
    ui().messageAnswers.push_back(MsgResult::Yes);
    // The selected entry is deleted; after the lock the combo selects index 0, so Prime goes.
    ws.Omni().PButDelVariant_Click();
    ASSERT_EQ(ui().messages().size(), 1);
    EXPECT_EQ(ui().messages().first().text,
              QString("Are you sure you want to delete the variant named Prime?"));
    EXPECT_EQ(ui().messages().first().title, QString("Delete variant?"));
    EXPECT_EQ(ui().messages().first().buttons, MsgButtons::YesNo);
    EXPECT_EQ(combo().items, QStringList({"Alpha", "Beta"}));
    EXPECT_EQ(combo().Text(), QString("Alpha"));
    EXPECT_EQ(mech().CurrentConfig(), QString("Alpha"));
    EXPECT_EQ(mech().OmniConfigCount(), 2);
    EXPECT_EQ(ws.UnallocatedItems().RowCount(), 0);
    EXPECT_FALSE(ws.IsSaved());
    // Deleting another entry makes the first current; No keeps everything.
    EditorModelAccess::Setup(ws).cmboOmniVariant.index = 1;
    ui().messageAnswers.push_back(MsgResult::No);
    ws.Omni().PButDelVariant_Click();
    EXPECT_EQ(mech().OmniConfigCount(), 2);
    ui().messageAnswers.push_back(MsgResult::Yes);
    // Deleting Beta leaves only Alpha, which is first and becomes current.
    ws.Omni().PButDelVariant_Click();
    EXPECT_EQ(combo().items, QStringList{"Alpha"});
    EXPECT_EQ(combo().index, 0);
    EXPECT_EQ(mech().OmniConfigCount(), 1);
    // One left: refused.
    ui().clear();
    // Nothing is queued: with one variant left the refusal comes before any question.
    ws.Omni().PButDelVariant_Click();
    EXPECT_EQ(LastMessage(),
              std::pair(QString("You need at have atleast two variants before you can delete one."),
                        QString("Unable to remove config")));
    EXPECT_EQ(mech().OmniConfigCount(), 1);
    EXPECT_FALSE(ws.IsBusy());
}

TEST_F(VariantCommandsTest, CompareNeedsTwoConfigurations) {
    Lock("Prime");
    // With only Prime there is nothing to compare: an Information message and no window.
    ws.Omni().cmdOmniVariantCompare_Click();
    EXPECT_EQ(LastMessage(),
              std::pair(QString("There aren't enough variants to compare."), QString("Unable to compare")));
    EXPECT_EQ(ui().messages().last().icon, MsgIcon::Information);
    EXPECT_TRUE(compared.empty());
    AddVariant("Alpha");
    ui().clear();
    ws.Omni().cmdOmniVariantCompare_Click();
    EXPECT_TRUE(ui().messages().isEmpty());
    ASSERT_EQ(compared.size(), 1u);
    // The window gets the editor's current Mech itself, checked by address.
    EXPECT_EQ(compared[0], &mech());
}

// The comparison reads the configuration being edited as it stands: a weapon added to it
// is listed at once, before any switch stores it; the other configurations come from their
// stores.
TEST_F(VariantCommandsTest, CompareListsTheLiveConfigurationsWeapons) {
    Lock("Prime");
    AddVariant("A");
    // Choose acts like a user picking the entry, which switches the current configuration to A.
    ws.Choose(ws.Setup().cmboOmniVariant, 1);
    ASSERT_EQ(mech().CurrentConfig(), QString("A"));
    Mount(mech(), kSRM6, LocRightTorso);
    // Opens the comparison and flattens its weapon rows into text: a variant row shows its name,
    // and a weapon row is indented by two spaces.
    const auto listed = [this] {
        compared.clear();
        ws.Omni().cmdOmniVariantCompare_Click();
        EXPECT_EQ(compared.size(), 1u);
        OmniComparisonModel model;
        if (!compared.empty()) model.SetupData(*compared[0]);
        QStringList texts;
        for (const OmniWeaponRow& row : model.WeaponRows())
            texts << (row.variant.isEmpty() ? "  " + row.weapons : row.variant);
        return texts;
    };
    // The base laser was placed before locking, so it appears under both Prime and A; the SRM 6
    // just mounted on A appears at once.
    EXPECT_EQ(listed(), QStringList({"Prime", "  Medium Laser", "A", "  Medium Laser", "  SRM 6"}));

    // Back on Prime (A is stored by the switch), a second SRM 6 on Prime is listed there only.
    ws.Choose(ws.Setup().cmboOmniVariant, 0);
    ASSERT_EQ(mech().CurrentConfig(), QString("Prime"));
    // Two identical weapons in one configuration are listed as a single row with a count prefix,
    // "[2] SRM 6".
    Mount(mech(), kSRM6, LocLeftTorso);
    Mount(mech(), kSRM6, LocLeftTorso);
    EXPECT_EQ(listed(),
              QStringList({"Prime", "  Medium Laser", "  [2] SRM 6", "A", "  Medium Laser", "  SRM 6"}));
}

}  // namespace
