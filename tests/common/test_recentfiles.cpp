/*
 * Tests the recent-file helpers: adding a path at the top of a fixed-length list, shortening long
 * paths for display, and numbering menu captions.
 */
#include <gtest/gtest.h>

#include "common/RecentFiles.h"

TEST(RecentFiles, AddMovesAnEntryToTheTopWithoutRegardToCase) {
    QStringList list{"/m/x.zqm", "/m/y.zqm", "c:/mechs/a.zqm", "/m/z.zqm"};
    // The match with "c:/mechs/a.zqm" ignores case. The old entry is removed and the new spelling
    // takes the top.
    AddToRecentList(list, "C:/Mechs/A.zqm");
    EXPECT_EQ(list, (QStringList{"C:/Mechs/A.zqm", "/m/x.zqm", "/m/y.zqm", "/m/z.zqm"}));

    // Already at the top: only its letter case changes.
    AddToRecentList(list, "c:/MECHS/a.zqm");
    EXPECT_EQ(list, (QStringList{"c:/MECHS/a.zqm", "/m/x.zqm", "/m/y.zqm", "/m/z.zqm"}));
}

TEST(RecentFiles, AddingANewPathToAFullListDropsTheLast) {
    QStringList list{"/a", "/b", "/c", "/d"};
    AddToRecentList(list, "/e");
    EXPECT_EQ(list, (QStringList{"/e", "/a", "/b", "/c"}));

    // Empty slots count as entries: the list keeps its length of four, and the last empty slot
    // goes.
    QStringList partly{"/a", "", "", ""};
    AddToRecentList(partly, "/b");
    EXPECT_EQ(partly, (QStringList{"/b", "/a", "", ""}));

    QStringList empty;
    AddToRecentList(empty, "/a");
    EXPECT_EQ(empty, (QStringList{"/a"}));
}

TEST(RecentFiles, ShownTextShortensLongPaths) {
    const QString forty = QString("0123456789").repeated(4);
    const QString thirty = forty.left(30);
    struct Case {
        QString entry;
        int type;
        int len;
        QString shown;
    };
    // For type 1, each side keeps (len − 2) / 2 characters, rounded half to even: len 31 gives
    // 14.5 → 14, and len 33 gives 15.5 → 16. Entries no longer than len, and other types, come
    // back whole.
    const Case cases[] = {
        {forty, 1, 30, forty.left(14) + "..." + forty.right(14)},
        {thirty, 1, 30, thirty},
        {forty, 1, 31, forty.left(14) + "..." + forty.right(14)},  // 14.5 -> 14
        {forty, 1, 33, forty.left(16) + "..." + forty.right(16)},  // 15.5 -> 16
        {forty, 0, 30, forty},
        {forty, 2, 10, forty},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecentShownText(c.entry, c.type, c.len), c.shown) << c.len << " " << c.type;
    // The shortened text is 14 + 3 + 14 = 31 characters, one more than len.
    EXPECT_EQ(RecentShownText(forty, 1, 30).size(), 31);
}

TEST(RecentFiles, CaptionsCarryThePositionAsAccelerator) {
    EXPECT_EQ(RecentMenuCaption(0, "/a.zqm"), "&1. /a.zqm");
    EXPECT_EQ(RecentMenuCaption(9, "/j.zqm"), "&10. /j.zqm");
}
