// The batch printing list: the row texts of a design, reading files into rows, the column
// sort, the configuration names kept whole and the snapshot the loops work on.

#include "print/BatchFixture.h"
#include "print/BatchList.h"
#include "print/QtGtestPrinters.h"

namespace {

// Test cases needing design files on disk use BatchFixture's WritePlain, WriteOmni,
// WriteUnlockedOmni, MechPath, folder and ui(), which this empty subclass only names.
class BatchListTest : public BatchFixture {};

// The speed column is walking/running/jumping with a bracketed figure after walking when MASC or a
// supercharger is set. The figure is twice walking for one of them (4 gives [8], 5 gives [10]).
// For both it is two and a half times walking, rounded down (4 gives [10], 5 gives 12.5 and so
// [12]).
TEST(BatchRowTexts, SpeedAndOmniColumnsOfADesign) {
    const struct Case {
        const char* what;
        qint16 walking, running, jumping;
        bool masc, supercharger;
        const char* speed;
    } cases[] = {
        {"plain", 4, 6, 0, false, false, "4/6/0"},
        {"MASC", 4, 6, 0, true, false, "4 [8]/6/0"},
        {"supercharger", 5, 8, 3, false, true, "5 [10]/8/3"},
        {"both, rounded down", 5, 8, 0, true, true, "5 [12]/8/0"},
        {"both", 4, 6, 0, true, true, "4 [10]/6/0"},
    };
    for (const Case& c : cases) {
        Mech m;
        MechFields& f = m.Fields();
        f.Walking = c.walking;
        f.Running = c.running;
        f.Jumping = c.jumping;
        f.MASC = c.masc;
        f.Supercharger = c.supercharger;
        f.MechName = "Stone Heron";
        f.MechModel = "XR-4C";
        f.Tonnage = 45;
        f.TechBase = 1;
        f.TechLevel = 2;
        // RowFor builds the row from the Mech in memory and the given path alone, so nothing is
        // read from disk. A plain design gets "N/A" in both configuration columns.
        const BatchRow row = BatchListModel::RowFor(m, "/a/b.zqm");
        EXPECT_EQ(row.texts,
                  (QStringList{"/a/b.zqm", "Stone Heron", "XR-4C", "45", c.speed, "Clan", "2", "N/A", "N/A"}))
            << c.what;
        EXPECT_EQ(row.path, "/a/b.zqm");
        EXPECT_TRUE(row.configNames.isEmpty());
    }
}

TEST_F(BatchListTest, FilesBecomeRowsAndUnreadableOnesAreLeftOutSilently) {
    const QString plain = WritePlain("plain.zqm");
    const QString omni = WriteOmni("omni.zqm");
    const QString base = WriteUnlockedOmni("base.zqm");
    ASSERT_TRUE(folder.write("mechs/junk.zqm", "not a mech file"));
    // Clears what writing the files showed, so the later check sees only what AddFile showed.
    ui().clear();

    BatchListModel list;
    EXPECT_TRUE(list.AddFile(plain));
    EXPECT_TRUE(list.AddFile(omni));
    EXPECT_TRUE(list.AddFile(base));
    // Neither a file that is not a mech file nor a missing one gives a row; both return false.
    EXPECT_FALSE(list.AddFile(MechPath("junk.zqm")));
    EXPECT_FALSE(list.AddFile(MechPath("missing.zqm")));
    EXPECT_TRUE(list.AddFile(plain));  // a second pick is a second row
    EXPECT_TRUE(ui().shown.isEmpty());
    // Four rows: plain, omni, base and plain again; the two failures add nothing.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.rowCount(), 4);
    EXPECT_EQ(list.columnCount(), 9);

    EXPECT_EQ(list.Row(0).texts.mid(0, 3), (QStringList{plain, "Stone Heron", "XR-4C"}));
    EXPECT_EQ(list.Row(0).texts.mid(7), (QStringList{"N/A", "N/A"}));
    // The locked OmniMech: the stored current configuration and all names joined by ",",
    // while the row keeps the names whole.
    EXPECT_EQ(list.Row(1).texts.mid(7), (QStringList{"Beta", "Prime,Beta,Gamma, Two"}));
    // configNames is what a choice is checked against, since splitting the joined text at commas
    // would give four names, "Gamma" and " Two" among them.
    EXPECT_EQ(list.Row(1).configNames, (QStringList{"Prime", "Beta", "Gamma, Two"}));
    EXPECT_EQ(list.ConfigChoices(1), (QStringList{"Prime", "Beta", "Gamma, Two"}));
    // An OmniMech whose base is not locked shows "Base" and offers no configurations to choose.
    EXPECT_EQ(list.Row(2).texts.mid(7), (QStringList{"Base", "N/A"}));
    EXPECT_TRUE(list.ConfigChoices(2).isEmpty());
    EXPECT_TRUE(list.ConfigChoices(0).isEmpty());
    EXPECT_EQ(list.data(list.index(1, 7)).toString(), "Beta");
    EXPECT_EQ(list.headerData(8, Qt::Horizontal).toString(), "Available Configs");
}

TEST_F(BatchListTest, AConfigurationChangeTouchesOnlyTheRow) {
    const QString omni = WriteOmni("omni.zqm");
    const QByteArray before = folder.read("mechs/omni.zqm");
    BatchListModel list;
    ASSERT_TRUE(list.AddFile(omni));
    ASSERT_TRUE(list.AddFile(WritePlain("plain.zqm")));

    // A whole name is accepted even though it holds a comma, and the available-configurations text
    // stays as listed.
    EXPECT_TRUE(list.SetOmniConfig(0, "Gamma, Two"));
    EXPECT_EQ(list.Row(0).omniConfig(), "Gamma, Two");
    EXPECT_EQ(list.Row(0).texts.at(8), "Prime,Beta,Gamma, Two");
    // A piece of a name, a name of another row and a row without configurations are refused.
    EXPECT_FALSE(list.SetOmniConfig(0, "Gamma"));
    EXPECT_FALSE(list.SetOmniConfig(0, " Two"));
    EXPECT_FALSE(list.SetOmniConfig(1, "Prime"));
    EXPECT_FALSE(list.SetOmniConfig(5, "Prime"));
    EXPECT_EQ(list.Row(0).omniConfig(), "Gamma, Two");
    EXPECT_EQ(list.Row(1).omniConfig(), "N/A");
    // The choice lives in the list only; the design file keeps its bytes.
    EXPECT_EQ(folder.read("mechs/omni.zqm"), before);
    // Snapshot passes the row's choice on to the printing job.
    EXPECT_EQ(list.Snapshot().first().omniConfig, "Gamma, Two");
}

TEST(BatchListSort, ByTheClickedColumnTextCaseIgnoredFiguresByValueAndStable) {
    BatchListModel list;
    const char* rows[][3] = {{"/m/3", "alpha", "45"},
                             {"/m/1", "Charlie", "100"},
                             {"/m/2", "bravo", "20"},
                             {"/m/4", "Alpha", "45"}};
    for (const auto& r : rows) {
        BatchRow row;
        row.path = r[0];
        // Rows made by hand through AppendRow, so no file is read; only path and texts are set.
        row.texts = QStringList{r[0], r[1], "M", r[2], "4/6/0", "Clan", "2", "N/A", "N/A"};
        list.AppendRow(row);
    }
    auto paths = [&list] {
        QStringList out;
        for (const BatchJob& job : list.Snapshot()) out.append(job.path);
        return out;
    };
    // Case is ignored, so Charlie sorts after alpha and bravo although "C" comes before lowercase
    // letters in code order.
    list.SortByColumn(BatchListModel::ColName);
    EXPECT_EQ(paths(), (QStringList{"/m/4", "/m/3", "/m/2", "/m/1"}));
    list.SortByColumn(BatchListModel::ColName);  // the same direction again
    EXPECT_EQ(paths(), (QStringList{"/m/4", "/m/3", "/m/2", "/m/1"}));
    // Tonnage sorts by value (20, 45, 45, 100); equal values keep their order.
    list.SortByColumn(BatchListModel::ColTonnage);
    EXPECT_EQ(paths(), (QStringList{"/m/2", "/m/4", "/m/3", "/m/1"}));
    list.SortByColumn(BatchListModel::ColFilename);
    EXPECT_EQ(paths(), (QStringList{"/m/1", "/m/2", "/m/3", "/m/4"}));
    list.SortByColumn(42);  // no such column: nothing moves
    EXPECT_EQ(paths(), (QStringList{"/m/1", "/m/2", "/m/3", "/m/4"}));

    // Index 1 is /m/2 in the current order; -1 and 9 are out of range and remove nothing.
    list.RemoveRow(1);
    list.RemoveRow(-1);
    list.RemoveRow(9);
    EXPECT_EQ(paths(), (QStringList{"/m/1", "/m/3", "/m/4"}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
