// The folder walk over a temporary tree and the texts of its result rows.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "SearchFixture.h"
#include "common/Progress.h"
#include "files/MechFileFormat.h"
#include "files/MechFileIO.h"
#include "search/SearchWalk.h"

namespace {

class WalkTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        root = folder_.path() + "/Mechs";
        for (const char* sub : {"Mechs", "Mechs/sub", "Mechs/sub/deep", "Mechs/noread", "Mechs/Empty"})
            ASSERT_TRUE(QDir(folder_.path()).mkpath(sub));
        const QByteArray match = DesignBytes();
        put("a.zqm", match);
        put("B.ZQM", match);
        put("c.zqm", DesignBytes([](Mech& m) { m.Fields().Tonnage = 80; }));
        QByteArray v1 = match;
        v1[25] = 1;  // the version after the 25-character header
        put("v1.zqm", v1);
        put("trunc.zqm", match.left(match.size() / 2));
        QByteArray wrong = match;
        wrong[0] = 'X';
        put("wrong.zqm", wrong);
        put("text.zqm", "just a text file\r\n");
        put("notes.txt", match);
        put(".hidden.zqm", match);
        ASSERT_EQ(mkfifo(QFile::encodeName(root + "/fifo.zqm").constData(), 0600), 0);
        put("sub/d.zqm", match);
        put("sub/deep/e.zqm", match);
        put("noread/f.zqm", match);
        ASSERT_TRUE(QFile::link(root, root + "/sub/loop"));  // sub/loop -> the root: a loop
        ASSERT_EQ(chmod(QFile::encodeName(root + "/noread").constData(), 0), 0);
        // Running as root, the permission does not keep the folder from being listed.
        noreadListed = access(QFile::encodeName(root + "/noread").constData(), R_OK | X_OK) == 0;
        criteria = EditorDefaultCriteria();
        criteria.TonnageMode = kRangeLessThan;
        criteria.Tonnage1 = 10;  // less than 60 tons
    }
    void TearDown() override {
        chmod(QFile::encodeName(root + "/noread").constData(), 0700);
        SearchTest::TearDown();
    }
    void put(const QString& relative, const QByteArray& bytes) {
        QFile f(root + "/" + relative);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QStringList walk(const QList<SearchFolderEntry>& dirs,
                     const std::function<void(const QString&)>& onRow = {}) {
        criteria.Dirs = dirs;
        QStringList paths;
        SearchFolders(criteria, [&](const SearchResultRow& row) {
            paths.append(row.Path);
            if (onRow) onRow(row.Path);
        }, progress);
        return paths;
    }

    SearchCriteria criteria;
    Progress progress;
    QString root;
    bool noreadListed = false;
};

TEST_F(WalkTest, ExactRowsInOrder) {
    QStringList expected{root + "/a.zqm", root + "/B.ZQM"};
    if (noreadListed) expected.append(root + "/noread/f.zqm");
    expected += QStringList{root + "/sub/d.zqm", root + "/sub/deep/e.zqm"};
    EXPECT_EQ(walk({{root, true}}), expected);
    // Without the mark, the folder alone; a trailing separator is dropped.
    EXPECT_EQ(walk({{root + "/", false}}), (QStringList{root + "/a.zqm", root + "/B.ZQM"}));
    EXPECT_EQ(walk({{root + "/sub", false}}), (QStringList{root + "/sub/d.zqm"}));
}

TEST_F(WalkTest, LinkedFoldersAreSearchedAndEachRealFolderOnce) {
    // A folder outside the tree, reached by two links; it links back to the tree's root.
    const QString outside = folder_.path() + "/Outside";
    ASSERT_TRUE(QDir().mkpath(outside + "/inner"));
    for (const char* name : {"/o.zqm", "/inner/i.zqm"}) {
        QFile f(outside + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.write(DesignBytes()) > 0);
    }
    ASSERT_TRUE(QFile::link(outside, root + "/linked"));
    ASSERT_TRUE(QFile::link(outside, root + "/sub/again"));
    ASSERT_TRUE(QFile::link(root, outside + "/back"));

    QStringList expected{root + "/a.zqm", root + "/B.ZQM", root + "/linked/o.zqm"};
    if (noreadListed) expected.append(root + "/noread/f.zqm");
    expected += QStringList{root + "/sub/d.zqm", root + "/linked/inner/i.zqm", root + "/sub/deep/e.zqm"};
    EXPECT_EQ(walk({{root, true}}), expected);
    // A link named as the folder to search, without its sub-folders.
    EXPECT_EQ(walk({{root + "/sub/again", false}}), QStringList{root + "/sub/again/o.zqm"});
}

TEST_F(WalkTest, FilesListedByTypeAndNameInOrderIgnoringCase) {
    const QString kinds = root + "/Kinds";
    ASSERT_TRUE(QDir().mkpath(kinds));
    const QByteArray match = DesignBytes();
    // Names in an order that neither a plain byte order nor a case-blind order without
    // the tie-break gives.
    for (const QString& name : {QStringLiteral("Zeta.zqm"), QStringLiteral("ab.zqm"), QStringLiteral("Ab.zqm"),
                                QStringLiteral("_under.zqm"), QStringLiteral("\u00C9mile.zqm"),
                                QStringLiteral("alpha.zqm"), QStringLiteral("x.ZqM"), QStringLiteral("x.zqm.bak"),
                                QStringLiteral("zqm")})
        put("Kinds/" + name, match);
    ASSERT_TRUE(QFile::link(kinds + "/alpha.zqm", kinds + "/link.zqm"));  // a link to a file
    ASSERT_TRUE(QFile::link(kinds + "/gone", kinds + "/broken.zqm"));     // a broken link
    ASSERT_TRUE(QDir().mkpath(kinds + "/folder.zqm"));
    ASSERT_EQ(mkfifo(QFile::encodeName(kinds + "/pipe.zqm").constData(), 0600), 0);
    QStringList expected;
    for (const char* name : {"_under.zqm", "Ab.zqm", "ab.zqm", "alpha.zqm", "link.zqm", "x.ZqM", "Zeta.zqm"})
        expected.append(kinds + "/" + name);
    expected.append(kinds + QStringLiteral("/\u00C9mile.zqm"));
    EXPECT_EQ(walk({{kinds, false}}), expected);
}

TEST_F(WalkTest, MissingEmptyAndPlaceholderFoldersYieldNothing) {
    EXPECT_EQ(walk({{root + "/missing", true}, {"", false}, {"-1", false}, {root + "/Empty", true}}),
              QStringList());
    EXPECT_EQ(walk({{root + "/missing", false}, {root + "/sub", false}}), (QStringList{root + "/sub/d.zqm"}));
}

TEST_F(WalkTest, StopInsideASubFolderOpensNothingFurther) {
    const QStringList paths = walk({{root + "/sub", true}, {root, false}}, [this](const QString& path) {
        if (path.endsWith("/d.zqm")) progress.requestStop();
    });
    EXPECT_EQ(paths, (QStringList{root + "/sub/d.zqm"}));
    progress = Progress();
    EXPECT_FALSE(progress.stopRequested());
    EXPECT_EQ(walk({{root + "/sub", false}}).size(), 1);
}

TEST_F(WalkTest, WalkPumpsEventsThroughTheProgressHelperOnly) {
    const int before = services().eventYields;
    walk({{root, true}});
    EXPECT_GT(services().eventYields, before);
}

TEST_F(WalkTest, ReadsOnlyVersionTwoFiles) {
    Mech good, old, text;
    EXPECT_TRUE(ReadSearchedMechFile(root + "/a.zqm", good));
    EXPECT_EQ(good.MechName(), "Test");
    EXPECT_FALSE(ReadSearchedMechFile(root + "/v1.zqm", old));
    EXPECT_FALSE(ReadSearchedMechFile(root + "/text.zqm", text));
    EXPECT_TRUE(services().shown.isEmpty()) << "the walk reads quietly";
}

// ---- The front of a body and damaged files -------------------------------------------------

// The walk tests the criteria on the front of a body (the values and weapons they test) and
// checks the rest only for the designs that pass, keeping what their rows show. Whatever a
// file holds, it must give the rows of a walk that reads every file whole: a row exactly
// when the whole read accepts the file and the design passes, with the same texts.
class LeanWalkTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        root = folder_.path() + "/Lean";
        ASSERT_TRUE(QDir().mkpath(root));
    }
    // A locked OmniMech carrying a medium laser (unplaced) in configuration "A".
    static QByteArray ArmedOmniBytes() {
        return DesignBytes([](Mech& m) {
            qint16 id = 0;
            m.AddWeapon(kMediumLaser, false, id);
            m.SetMechMod(2);
            EXPECT_TRUE(m.LockBaseOmni());
            EXPECT_TRUE(m.AddNewVariant(QStringLiteral("Prime")));
            m.SetInitialOmniConfig(QStringLiteral("Prime"));
            EXPECT_TRUE(m.SaveCurrentConfig());
        });
    }
    void put(const QString& name, const QByteArray& bytes) {
        QFile f(root + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
        files.push_back({root + "/" + name, bytes});
    }
    // The rows of a walk that reads every file whole, in name order.
    QList<QStringList> wholeReadRows() {
        if (whole.empty()) {
            for (const auto& [path, bytes] : files) {
                auto m = std::make_unique<Mech>();
                QString error;
                if (bytes.size() > 26 && bytes[25] == char(kMechFileVersion) && bytes[26] == 0 &&
                    ReadMechData(*m, path, bytes, true, error))
                    whole.emplace_back(path, std::move(m));
            }
        }
        QList<QStringList> rows;
        for (const auto& [path, m] : whole)
            if (TMechMatchesCriteria(*m, criteria)) rows.append(MakeSearchResultRow(*m, path).columns());
        return rows;
    }
    QList<QStringList> walkRows() {
        criteria.Dirs = {{root, false}};
        QList<QStringList> rows;
        SearchFolders(criteria, [&](const SearchResultRow& row) { rows.append(row.columns()); }, progress);
        return rows;
    }

    SearchCriteria criteria;
    Progress progress;
    QString root;
    std::vector<std::pair<QString, QByteArray>> files;  // in name order
    std::vector<std::pair<QString, std::unique_ptr<Mech>>> whole;  // the files that read whole
};

TEST_F(LeanWalkTest, FileDamagedBehindTheTestedValuesIsNotListed) {
    const QByteArray good = DesignBytes();
    // The last value of a design that is no locked OmniMech is the CASE type of the centre
    // torso; the front of the body ends long before it.
    QByteArray badCase = good;
    badCase[badCase.size() - 2] = 7;
    put("a-good.zqm", good);
    put("b-bad-case.zqm", badCase);
    put("c-cut-omni.zqm", ArmedOmniBytes().chopped(2));
    criteria = EditorDefaultCriteria();
    for (const auto& [path, bytes] : files) {
        if (path.endsWith("good.zqm")) continue;
        Mech m;
        QString error;
        EXPECT_FALSE(ReadMechData(m, path, bytes, true, error)) << path.toStdString();
        EXPECT_TRUE(error.contains("damaged")) << error.toStdString();
    }
    const QList<QStringList> rows = walkRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().front(), root + "/a-good.zqm");
    // Asking for the weapon the cut OmniMech carries lists nothing either.
    criteria.Weapons = {kMediumLaser};
    EXPECT_EQ(walkRows(), QList<QStringList>());
}

TEST_F(LeanWalkTest, EachFileOfAFolderIsReadIntoANewDesign) {
    // An OmniMech, one cut inside its configurations, then plain designs: nothing of an
    // earlier file shows in a later file's row.
    put("a-omni.zqm", ArmedOmniBytes());
    put("b-cut-omni.zqm", ArmedOmniBytes().chopped(40));
    put("c-plain.zqm", DesignBytes());
    put("d-heavy.zqm", DesignBytes([](Mech& m) { m.Fields().Tonnage = 80; }));
    criteria = EditorDefaultCriteria();
    const QList<QStringList> rows = walkRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows, wholeReadRows());
    EXPECT_EQ(rows[1].mid(7), (QStringList{"N/A", "N/A"}));
    EXPECT_EQ(rows[2][3], "80");
}

TEST_F(LeanWalkTest, EveryCutAndDamagedByteGivesTheRowsOfTheWholeRead) {
    const QByteArray bytes = ArmedOmniBytes();
    // Cut at and damaged in every byte of the front (the values and the weapon list end
    // within the first 640 bytes), where the front and the whole read could part; at
    // every eighth byte of the rest.
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const QString n = QStringLiteral("%1").arg(at, 6, 10, QLatin1Char('0'));
        if (at >= 640 && at % 8 != 0) continue;
        put(n + "-cut.zqm", bytes.left(at));
        QByteArray high = bytes, low = bytes;
        high[at] = char(0xFF);
        low[at] = char(bytes[at] == 1 ? 0 : 1);
        put(n + "-high.zqm", high);
        put(n + "-low.zqm", low);
    }
    struct Criteria {
        const char* name;
        std::function<void(SearchCriteria&)> set;
        bool anyRow;  // whether the undamaged file passes
    };
    const Criteria cases[] = {
        {"everything", [](SearchCriteria&) {}, true},
        {"the weapon carried", [](SearchCriteria& c) { c.Weapons = {kMediumLaser}; }, true},
        {"another weapon", [](SearchCriteria& c) { c.Weapons = {kAutocannon}; }, false},
        {"50 tons, walking 5",
         [](SearchCriteria& c) {
             c.TonnageMode = kRangeEqualTo;
             c.Tonnage1 = 8;
             c.WalkingMode = kRangeEqualTo;
             c.Walking1 = 4;
         },
         true},
        {"an OmniMech with 10 heat sinks",
         [](SearchCriteria& c) {
             c.MechMod = 3;
             c.HSMode = kRangeEqualTo;
             c.HS1 = 0;
         },
         true},
    };
    for (const Criteria& c : cases) {
        SCOPED_TRACE(c.name);
        criteria = EditorDefaultCriteria();
        c.set(criteria);
        const QList<QStringList> expected = wholeReadRows();
        EXPECT_EQ(!expected.isEmpty(), c.anyRow);
        EXPECT_EQ(walkRows(), expected);
    }
}

// The check of the body after its front (slot lists, base chassis, configurations and
// their weapons) passes and refuses exactly what the whole read does, at every byte.
TEST_F(LeanWalkTest, EveryDamagedByteOfTheRestGivesTheRowsOfTheWholeRead) {
    const QByteArray bytes = ArmedOmniBytes();
    for (qsizetype at = 640; at < bytes.size(); ++at) {
        const QString n = QStringLiteral("%1").arg(at, 6, 10, QLatin1Char('0'));
        QByteArray high = bytes, low = bytes;
        high[at] = char(0xFF);
        low[at] = char(bytes[at] == 1 ? 0 : 1);
        put(n + "-high.zqm", high);
        put(n + "-low.zqm", low);
    }
    criteria = EditorDefaultCriteria();
    const QList<QStringList> expected = wholeReadRows();
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_LT(expected.size(), qsizetype(files.size()));  // some damage is refused
    EXPECT_EQ(walkRows(), expected);
}

// ---- Row texts ------------------------------------------------------------------------------

struct RowCase {
    const char* name;
    std::function<QByteArray()> bytes;
    const char* speed;
    const char* current;
    const char* available;
};

class RowTest : public SearchTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowTest, Columns) {
    const QString path = file("x.zqm");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().bytes());
    f.close();
    Mech m;
    ASSERT_TRUE(ReadSearchedMechFile(path, m));
    const SearchResultRow row = MakeSearchResultRow(m, path);
    EXPECT_EQ(row.columns(), (QStringList{path, "Test", "T-1", "50", GetParam().speed, "Inner Sphere", "2",
                                          GetParam().current, GetParam().available}));
    // The walk keeps only what the row shows; the row is the one of the whole design.
    Mech whole;
    QString error;
    ASSERT_TRUE(ReadMechData(whole, path, GetParam().bytes(), true, error));
    EXPECT_EQ(MakeSearchResultRow(whole, path), row);
}

const RowCase kRows[] = {
    {"Plain", [] { return DesignBytes(); }, "5/8/0", "N/A", "N/A"},
    {"MASC", [] { return DesignBytes([](Mech& m) { m.Fields().MASC = true; }); }, "5 [10]/8/0",
     "N/A", "N/A"},
    {"Supercharger",
     [] {
         return DesignBytes([](Mech& m) {
             m.Fields().Supercharger = true;
             m.Fields().Walking = 6;
             m.Fields().Running = 9;
             m.Fields().Jumping = 4;
         });
     },
     "6 [12]/9/4", "N/A", "N/A"},
    {"MASCAndSupercharger",
     [] {
         return DesignBytes([](Mech& m) {
             m.Fields().MASC = m.Fields().Supercharger = true;
             m.Fields().Walking = 6;
             m.Fields().Running = 9;
             m.Fields().Jumping = 3;
         });
     },
     "6 [15]/9/3", "N/A", "N/A"},
    {"UnlockedOmni", [] { return DesignBytes([](Mech& m) { m.SetMechMod(2); }); }, "5/8/0",
     "Base", "N/A"},
    {"LockedOmni", [] { return LockedOmniBytes(); }, "5/8/0", "A", "Prime,A"},
};

INSTANTIATE_TEST_SUITE_P(Search, RowTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SearchResultRow, ColumnTitles) {
    EXPECT_EQ(SearchResultColumnTitles(),
              (QStringList{"File Name", "Mech Name", "Mech Ref", "Tonnage", "Speed", "Tech Base",
                           "Tech Level", "Current Config", "Available Configs"}));
}

}  // namespace
