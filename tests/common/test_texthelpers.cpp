/*
 * Tests the text, path and file helpers. Most tests run a table of inputs and expected outputs
 * through one helper, and print the input on a failure. The path tests mix '/' and '\\' separators
 * and relative names written either way. The folder tests build real trees with links in a
 * temporary directory and check which folders GetSubFolders appends, and in what order. A last
 * test checks that a whole-file save overwrites fully and fails without leaving a file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/Progress.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"

// Readable failure output for texts and text lists.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(", ").toStdString(); }

TEST(Text, ReplaceEveryOccurrenceRepeatedly) {
    const struct {
        const char* text;
        const char* find;
        const char* repl;
        const char* expected;
    } cases[] = {
        {"AXBXC", "X", "", "ABC"},
        {"AXBXC", "x", "-", "AXBXC"},  // case counts
        {"%%00", "%0", "", ""},        // a new occurrence formed by the replacement
        {"aaa", "aa", "a", "a"},
        {"1,000,000", ",", "", "1000000"},
        {"-1-1", "-1", "0", "00"},
        {"", "X", "Y", ""},
        {"no match", "zz", "y", "no match"},
        {"@%0 (%2)", "%0", "AC/10 Ammo", "@AC/10 Ammo (%2)"},
    };
    // zReplace repeats until no occurrence is left. "%%00" loses "%0" at index 1, leaving "%0",
    // which is removed in turn to give an empty text. "aaa" goes to "aa" and then to "a".
    for (const auto& c : cases)
        EXPECT_EQ(
            zReplace(QString::fromLatin1(c.text), QString::fromLatin1(c.find), QString::fromLatin1(c.repl)),
            QString::fromLatin1(c.expected))
            << c.text;
}

TEST(Text, ReplaceOutsideItsLimitsStillEnds) {
    // An empty search text, or a replacement that holds the search text, would never run out of
    // matches. The results show the text returned as it is in the first case, and a single pass in
    // the second.
    EXPECT_EQ(zReplace("abc", "", "x"), QStringLiteral("abc"));
    EXPECT_EQ(zReplace("a-b", "-", "--"), QStringLiteral("a--b"));  // one pass only
}

TEST(Text, TrimBlanksTakesOnlySpaces) {
    const struct {
        const char* text;
        const char* both;
        const char* left;
    } cases[] = {
        {"  Brannoc  ", "Brannoc", "Brannoc  "},
        {"\tBrannoc \t", "\tBrannoc \t", "\tBrannoc \t"},  // tabs are not blanks
        {" a b ", "a b", "a b "},
        {"    ", "", ""},
        {"", "", ""},
        {" \r\n", "\r\n", "\r\n"},
    };
    // Only the space character is trimmed; tabs, carriage returns and line feeds stay at both
    // ends.
    for (const auto& c : cases) {
        EXPECT_EQ(TrimBlanks(QString::fromLatin1(c.text)), QString::fromLatin1(c.both)) << c.text;
        EXPECT_EQ(TrimLeftBlanks(QString::fromLatin1(c.text)), QString::fromLatin1(c.left)) << c.text;
    }
}

TEST(Text, PadAndAppend) {
    QString s = "12";
    zPadString(s, "0", 8);
    EXPECT_EQ(s, QStringLiteral("00000012"));
    s = "abc";
    zPadString(s, "xy", 5);
    // Only the first character of the pad text is used, so "xy" pads "abc" to "xxabc".
    EXPECT_EQ(s, QStringLiteral("xxabc"));
    s = "123456789";
    zPadString(s, "0", 8);
    // A text already longer than the target length is left as it is, and an empty pad text adds
    // nothing.
    EXPECT_EQ(s, QStringLiteral("123456789"));
    s = "12";
    zPadString(s, "", 8);
    EXPECT_EQ(s, QStringLiteral("12"));

    QString list;
    AppendWithSeparator(list, "MASC", " ");
    EXPECT_EQ(list, QStringLiteral("MASC"));
    AppendWithSeparator(list, "TSM", " ");
    // A separator goes in only before an item that is not the first, and each call supplies its
    // own separator.
    AppendWithSeparator(list, "CASE", ", ");
    EXPECT_EQ(list, QStringLiteral("MASC TSM, CASE"));
}

TEST(Text, AmmoHeaders) {
    const QString special = DefaultAmmoSpecialHeader(), standard = DefaultAmmoStandardHeader();
    // An empty special name selects the standard template. With a special name, the special
    // template also puts it in place of "%1".
    EXPECT_EQ(gFormatAmmoHeaderWith(special, standard, "AC/10 Ammo", "", 10),
              QStringLiteral("@AC/10 Ammo (10)"));
    EXPECT_EQ(gFormatAmmoHeaderWith(special, standard, "AC/10 Ammo", "Precision", 10),
              QStringLiteral("@AC/10 Ammo [Precision] (10)"));
    // "%1" is not replaced in the standard template; "%2" is replaced last.
    EXPECT_EQ(gFormatAmmoHeaderWith(special, "%0/%1/%2", "LRM", "", -1), QStringLiteral("LRM/%1/-1"));
    // A name holding "%2" is replaced as well, since "%2" goes last.
    EXPECT_EQ(gFormatAmmoHeaderWith(special, standard, "X%2", "", 5), QStringLiteral("@X5 (5)"));
}

TEST(Text, AmmoHeadersFollowThePreferences) {
    const IniSettings saved = gSettings;
    gSettings = IniSettings();
    // gFormatAmmoHeader reads its templates from gSettings at each call, so the test saves the
    // global and restores it afterwards.
    EXPECT_EQ(gFormatAmmoHeader("AC/10 Ammo", "", 10), QStringLiteral("@AC/10 Ammo (10)"));
    EXPECT_EQ(gFormatAmmoHeader("AC/10 Ammo", "Precision", 10),
              QStringLiteral("@AC/10 Ammo [Precision] (10)"));
    // Templates changed in the preferences are used at once.
    gSettings.DefaultAmmoSpecialHeader = "%1 %0 x%2";
    gSettings.DefaultAmmoStandardHeader = "%0 x%2";
    EXPECT_EQ(gFormatAmmoHeader("LRM 20 Ammo", "", 6), QStringLiteral("LRM 20 Ammo x6"));
    EXPECT_EQ(gFormatAmmoHeader("LRM 20 Ammo", "Swarm", 6), QStringLiteral("Swarm LRM 20 Ammo x6"));
    gSettings = saved;
}

TEST(Paths, SplittersAcceptBothSeparators) {
    const struct {
        const char* path;
        const char* folder;
        const char* file;
        const char* noExt;
    } cases[] = {
        {"C:\\Mechs\\Orvik.zqm", "C:\\Mechs\\", "Orvik.zqm", "C:\\Mechs\\Orvik"},
        {"/home/u/Mechs/Orvik.zqm", "/home/u/Mechs/", "Orvik.zqm", "/home/u/Mechs/Orvik"},
        {"Orvik.zqm", "", "", "Orvik"},
        {"C:\\Rules.old\\Orvik", "C:\\Rules.old\\", "Orvik", "C:\\Rules"},
        {"/a/b/", "/a/b/", "", ""},
        {"/a\\b.c", "/a\\", "b.c", "/a\\b"},
        {"", "", "", ""},
    };
    // The folder part keeps its trailing separator. A name with no separator gives an empty folder
    // and an empty file part. zRemoveExtension cuts at the last '.', even one inside a folder
    // name, and gives an empty text when there is none.
    for (const auto& c : cases) {
        EXPECT_EQ(zGetPathFromFile(QString::fromLatin1(c.path)), QString::fromLatin1(c.folder)) << c.path;
        EXPECT_EQ(zGetFileFromPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.file)) << c.path;
        EXPECT_EQ(zRemoveExtension(QString::fromLatin1(c.path)), QString::fromLatin1(c.noExt)) << c.path;
    }
    EXPECT_EQ(zAddBackslash("/a/b"), QStringLiteral("/a/b/"));
    EXPECT_EQ(zAddBackslash("/a/b/"), QStringLiteral("/a/b/"));
    EXPECT_EQ(zAddBackslash("C:\\a\\"), QStringLiteral("C:\\a\\"));
    // An empty path becomes "/", and a path that already ends in either separator is left alone.
    EXPECT_EQ(zAddBackslash(""), QStringLiteral("/"));
    EXPECT_EQ(zToNativeSeparators("..\\Hist\\A.hst"), QStringLiteral("../Hist/A.hst"));
}

TEST(Paths, ResolveRelativeNamesOfOldFiles) {
    const struct {
        const char* base;
        const char* path;
        const char* expected;
    } cases[] = {
        {"/home/u/Mechs/Old/", ".\\Hist.hst", "/home/u/Mechs/Old/Hist.hst"},
        {"/home/u/Mechs/Old/", "..\\Hist\\A.hst", "/home/u/Mechs/Hist/A.hst"},
        {"/home/u/Mechs/Old", "..\\Hist\\A.hst", "/home/u/Mechs/Hist/A.hst"},
        {"/home/u/Mechs/Old/", "..\\..\\A.hst", "/home/u/A.hst"},
        {"/home/u/Mechs/Old/", ".\\..\\A.hst", "/home/u/Mechs/A.hst"},
        {"/home/u/Mechs/Old/", "./Sub/B.hst", "/home/u/Mechs/Old/Sub/B.hst"},
        {"/home/u/Mechs/Old/", "../../../../../../A.hst", "/A.hst"},  // never above the root
        {"C:\\Mechs\\Old\\", ".\\Hist.hst", "C:/Mechs/Old/Hist.hst"},
        {"C:\\Mechs\\Old\\", "..\\Hist\\A.hst", "C:/Mechs/Hist/A.hst"},
        {"rel/dir/", "..\\..\\..\\A.hst", "A.hst"},
        // returned unchanged
        {"/home/u/", "C:\\Hist\\A.hst", "C:\\Hist\\A.hst"},
        {"/home/u/", "\\\\server\\share\\A.hst", "\\\\server\\share\\A.hst"},
        {"/home/u/", "Hist\\A.hst", "Hist\\A.hst"},
        {"/home/u/", "/abs/A.hst", "/abs/A.hst"},
        {"/home/u/", "", ""},
    };
    // Only names that begin with "./", "../", ".\\" or "..\\" are resolved against the base, which
    // may lack its trailing separator. With an absolute base, ".." steps stop at "/"; with a
    // relative base, the extra steps drop away. Resolved results use '/' throughout. Drive names,
    // network shares, bare relative names, absolute paths and empty text come back unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(zResolveRelativePath(QString::fromLatin1(c.base), QString::fromLatin1(c.path)),
                  QString::fromLatin1(c.expected))
            << c.base << " + " << c.path;
}

TEST(Files, FileAndFolderExistence) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("a.zqm");
    EXPECT_FALSE(TFileExists(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(TFileExists(file));
    // Empty names and names under a missing folder are not files.
    EXPECT_FALSE(TFileExists(QString()));
    EXPECT_FALSE(TFileExists(QDir(dir.path()).filePath("missing/a.zqm")));
    // A name read from a damaged file may hold a NUL character: no file has such a name.
    EXPECT_FALSE(TFileExists(file + QChar(0) + "x"));
    // A file that exists but cannot be read still counts as existing.
    f.setPermissions(QFileDevice::WriteOwner);
    // Only the owner's write permission is left, so existence does not depend on read access. Read
    // permission is put back afterwards.
    EXPECT_TRUE(TFileExists(file));
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    EXPECT_TRUE(TFolderExists(dir.path()));
    EXPECT_TRUE(TFolderExists(dir.path() + "/"));
    EXPECT_TRUE(TFolderExists("/"));
    EXPECT_FALSE(TFolderExists(QDir(dir.path()).filePath("missing")));
    // A file is not a folder, but the root and a trailing separator are accepted.
    EXPECT_FALSE(TFolderExists(file));
    // A relative name is false whatever is on disk.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QDir().mkdir("sub");
    // "sub" exists in the current folder yet counts as absent, as does a bare drive name. The
    // current folder is restored afterwards so later tests are not affected.
    EXPECT_FALSE(TFolderExists("sub"));
    EXPECT_FALSE(TFolderExists("C:"));
    QDir::setCurrent(previous);
}

TEST(Files, SubFoldersListEachLevelBeforeTheNext) {
    QTemporaryDir dir;
    QDir root(dir.path());
    for (const char* sub : {"b/B1", "A/A2", "A/A1", "A/A1/deep", ".hidden/x"}) ASSERT_TRUE(root.mkpath(sub));
    QFile plain(root.filePath("A/file.zqm"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QFile::link(root.filePath("A"), root.filePath("A/A2/loop")));
    // Links to a file or to a hidden folder are no folders to list.
    ASSERT_TRUE(QFile::link(root.filePath("A/file.zqm"), root.filePath("b/tofile")));
    ASSERT_TRUE(QFile::link(root.filePath(".hidden"), root.filePath(".tohidden")));

    // GetSubFolders appends to the list it is given, so "kept" stays first.
    QStringList folders{"kept"};
    GetSubFolders(dir.path(), folders);
    const QString p = dir.path() + "/";
    // Each folder's subfolders are listed together, sorted by name, and each is then walked in
    // turn: A and b, then A1 and A2 under A, then deep under A1, and only then B1 under b. Hidden
    // folders, links to a file or a hidden folder, and the loop link back to A are absent.
    EXPECT_EQ(folders,
              (QStringList{"kept", p + "A", p + "b", p + "A/A1", p + "A/A2", p + "A/A1/deep", p + "b/B1"}));

    QStringList none;
    GetSubFolders(root.filePath("b/B1/"), none);
    EXPECT_TRUE(none.isEmpty());
    GetSubFolders(root.filePath("missing"), none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(Files, SubFoldersFollowLinksAndListEachRealFolderOnce) {
    QTemporaryDir dir;
    QDir top(dir.path());
    // The tree walked is "tree"; "elsewhere" lies outside it.
    for (const char* sub : {"tree/a/deep", "tree/b", "elsewhere/inner"}) ASSERT_TRUE(top.mkpath(sub));
    const QString tree = top.filePath("tree");
    const QString elsewhere = top.filePath("elsewhere");
    ASSERT_TRUE(QFile::link(elsewhere, tree + "/linked"));       // a folder outside
    ASSERT_TRUE(QFile::link(elsewhere, tree + "/b/again"));      // a second link to it
    ASSERT_TRUE(QFile::link(tree, tree + "/a/deep/up"));         // to an ancestor: a loop
    ASSERT_TRUE(QFile::link(tree + "/a", elsewhere + "/back"));  // back into the tree
    ASSERT_TRUE(QFile::link(top.filePath("gone"), tree + "/broken"));

    QStringList folders;
    GetSubFolders(tree, folders);
    const QString t = tree + "/";
    // "broken" names nothing. "b/again" reaches the same real folder as "linked", which is listed
    // first. "a/deep/up" leads back to the tree, and "back" inside the linked folder reaches
    // tree/a, already listed.
    EXPECT_EQ(folders, (QStringList{t + "a", t + "b", t + "linked", t + "a/deep", t + "linked/inner"}));

    // Started at a link: the folder it names, under the link's name; what leads back to the
    // start is not listed again.
    QStringList fromLink;
    GetSubFolders(t + "linked", fromLink);
    // Through "up", the tree's "b" is new. The tree's "a" was already reached as "back", and the
    // tree's "linked" and "b/again" both lead to the start, so none of the three is listed again.
    EXPECT_EQ(fromLink, (QStringList{t + "linked/back", t + "linked/inner", t + "linked/back/deep",
                                     t + "linked/back/deep/up", t + "linked/back/deep/up/b"}));
}

TEST(Files, SubFolderWalkStopsOnRequest) {
    QTemporaryDir dir;
    QDir root(dir.path());
    for (const char* sub : {"A/A1", "B/B1"}) ASSERT_TRUE(root.mkpath(sub));
    Progress progress(0);
    int steps = 0;
    progress.onProgress = [&](qint64, qint64) {
        if (++steps == 2) progress.requestStop();
    };
    QStringList folders;
    GetSubFolders(dir.path(), folders, &progress);
    // The stop asked for at the second progress step leaves only the first level, without A1 or
    // B1.
    EXPECT_EQ(folders.size(), 2);  // A and B; the walk did not go deeper
}

TEST(Text, SaveWholeFileReplacesTheFileOnlyWhenWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("whole.bin");
    QString error;
    ASSERT_TRUE(SaveWholeFile(path, QByteArray("first contents"), &error)) << error.toStdString();
    ASSERT_TRUE(SaveWholeFile(path, QByteArray("new", 3), &error)) << error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The second, three-byte save leaves nothing of the longer first contents.
    EXPECT_EQ(written.readAll(), QByteArray("new"));

    // A folder that does not exist: false with a reason, and no file made.
    const QString missing = dir.filePath("no-such-folder/whole.bin");
    error.clear();
    EXPECT_FALSE(SaveWholeFile(missing, QByteArray("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    // A failed save gives its reason through the error pointer and creates no file.
    EXPECT_FALSE(QFile::exists(missing));
}
