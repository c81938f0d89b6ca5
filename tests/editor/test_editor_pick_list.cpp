// The editor's pick list: emptied and filled for each use, shown through the installed
// dialogs.

#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "common/PickListModel.h"
#include "support/EditorModelAccess.h"
#include "support/ScriptedEditorDialogs.h"

// The editor's pick list: emptied and filled for each use, shown through the installed
// dialogs; without them it counts as cancelled.
TEST_F(EditorTest, TheEditorsPickListIsFilledShownAndRead) {
    DesignEditor ed;
    EXPECT_EQ(ed.SlotMenu().ChooseFromPickList({{"LRM-10 Ammo", 67}}), std::nullopt);
    EXPECT_TRUE(ed.SlotMenu().PickList().Cancel());

    QStringList shown;
    ScriptedEditorDialogs dialogs;
    ed.SetDialogs(&dialogs);
    dialogs.pickList = [&](PickListModel& m) {
        for (int i = 0; i < m.Count(); ++i) shown.append(m.Text(i));
        EXPECT_EQ(m.ListIndex(), -1);
        EXPECT_TRUE(m.Cancel());
        m.SetSearchText("srm");
        m.SelectEntry();
    };
    EditorModelAccess::PickList(ed).AddItem("left over", 1);
    EditorModelAccess::PickList(ed).SetSearchText("left");
    EXPECT_EQ(ed.SlotMenu().ChooseFromPickList({{"SRM-6 Ammo", 72}, {"LRM-10 Ammo", 67}}), 72);
    EXPECT_EQ(shown, (QStringList{"LRM-10 Ammo", "SRM-6 Ammo"}));
    EXPECT_EQ(ed.SlotMenu().PickList().SearchText(), "srm");

    dialogs.pickList = [](PickListModel& m) {
        m.SetListIndex(0);
        m.CancelEntry();
    };
    EXPECT_EQ(ed.SlotMenu().ChooseFromPickList({{"SRM-6 Ammo", 72}}), std::nullopt);
}
