// Damaged and truncated mech files are refused with a clear message and leave the design
// they were read into unused: every count, length, index and location is checked.

#include "MechFixtures.h"
#include "design/MechCritLocation.h"
#include "files/MechFileFormat.h"
#include "files/MechFileIO.h"
#include "search/SearchWalk.h"

namespace {

// Names a fixture for SCOPED_TRACE and for lookup by name in the count test. build returns new
// bytes on each call, so every variant starts from a clean copy.
struct Fixture {
    const char* name;
    Bytes (*build)();
};

Bytes V2Plain() { return BuildV2Plain(); }
Bytes V2Omni() { return BuildV2Omni(); }
// The argument is the history file name, left empty. VersionOneCurrentConfigurationMustBeStored
// relies on this to find the current configuration right after it.
Bytes V1Omni() { return BuildV1Omni(""); }
Bytes V1Plain() { return BuildV1Plain(2); }

const Fixture kFixtures[] = {
    {"v2 plain", V2Plain}, {"v2 omni", V2Omni}, {"v1 omni", V1Omni}, {"v1 plain", V1Plain}};

class MechDamagedTest : public FilesTest {
protected:
    // A quiet read that must be refused; returns the error text. The bytes are read from
    // memory by the reader behind TOpenMech (thousands of variants; the file path is
    // covered by the other tests).
    QString Refused(const QByteArray& bytes) {
        // A new design for every variant, so nothing read by one variant can leak into the next.
        TestDesign d;
        QString error;
        // quiet is true, so the reader returns its text in error instead of showing it.
        EXPECT_FALSE(ReadMechData(d.mech, file("damaged.zqm"), bytes, true, error));
        EXPECT_FALSE(error.isEmpty());
        ExpectUnused(d);
        return error;
    }

    // Nothing of the file reached the design or its grids.
    static void ExpectUnused(TestDesign& d) {
        // A default-constructed Mech supplies the default values that an untouched design must
        // still have.
        const Mech fresh;
        const MechFields& f = d.mech.Fields();
        EXPECT_EQ(f.MechName, QString());
        EXPECT_EQ(f.Tonnage, 0);
        EXPECT_EQ(f.HSCount, fresh.HSCount());
        EXPECT_FALSE(f.IsOmniMech);
        EXPECT_FALSE(f.OmniBaseLocked);
        EXPECT_EQ(f.Weapons, fresh.Fields().Weapons);
        EXPECT_EQ(f.History, HistoryRecord{});
        EXPECT_EQ(f.ConfigNames, fresh.Fields().ConfigNames);
        EXPECT_FALSE(f.OmniBaseSlots);
        EXPECT_EQ(f.ConfigSlots.Count(), 0);
        EXPECT_EQ(f.Armor, fresh.Fields().Armor);
        // Covers all eight body locations, 0 to 7. Each grid must keep its standard slot count,
        // and every slot must still hold ItemID "-1".
        for (int loc = 0; loc < 8; ++loc) {
            const LocationSlots& grid = d.window.Slots(loc);
            EXPECT_EQ(grid.SlotCount(), LocationSlots::SlotCountOf(loc));
            for (int i = 0; i < grid.SlotCount(); ++i)
                EXPECT_EQ(grid.SlotAt(i)->ItemID, QStringLiteral("-1"));
        }
    }

    // The refusal closes the error text; messages collected while the junk was parsed (an
    // unknown item number) may stand before it.
    static bool IsDamagedText(const QString& error) {
        // lastIndexOf finds the refusal after any earlier messages. It counts only at the very
        // start or right after "\r\n". For example, "Invalid index ... (500)\r\n(321) This mech
        // file is damaged..." passes, while the text in the middle of a line would not.
        const qsizetype at =
            error.lastIndexOf(QStringLiteral("(321) This mech file is damaged and will not be opened: "));
        return at == 0 || (at > 0 && error.mid(at - 2, 2) == QStringLiteral("\r\n"));
    }
};

TEST_F(MechDamagedTest, FileCutAtEveryLengthIsRefused) {
    for (const Fixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.name);
        const QByteArray whole = fixture.build().data();
        for (int length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(length);
            const QString error = Refused(whole.left(length));
            // Below 25 bytes the header is incomplete. Exactly 25 bytes hold a whole header but no
            // version, and the refusal names version 0. Any longer cut is reported as damage.
            if (length < 25)
                EXPECT_EQ(error, MechHeaderRefusalText());
            else if (length == 25)
                EXPECT_EQ(error, MechVersionRefusalText(0));
            else
                EXPECT_TRUE(IsDamagedText(error)) << error.toStdString();
            // Stops at the first failure; otherwise one fault would repeat for each of thousands
            // of lengths.
            if (HasFailure()) return;
        }
    }
}

// Every count and length of the fixtures, cut and inflated.
TEST_F(MechDamagedTest, CountsAndLengthsCutOrInflatedAreRefused) {
    // mark is an offset recorded by the fixture builder and read back with Bytes::offset.
    struct Target {
        const char* fixture;
        const char* mark;
        bool wide;  // a 32-bit element count
    };
    const Target targets[] = {
        {"v2 plain", "extra.count", false},
        {"v2 plain", "name.len", false},
        {"v2 plain", "model.len", false},
        {"v2 plain", "config.len", false},
        {"v2 plain", "hist.text0.len", false},
        {"v2 plain", "hist.manu.dims", false},
        {"v2 plain", "hist.manu.count", true},
        {"v2 plain", "hist.manu.text.len", false},
        {"v2 plain", "format", false},
        {"v2 plain", "weapons.last", false},
        {"v2 plain", "w0.loc.dims", false},
        {"v2 plain", "w0.loc.count", true},
        {"v2 plain", "w0.manu.len", false},
        {"v2 plain", "w1.loc.count", true},
        {"v2 plain", "slots.last", false},
        {"v2 plain", "slot0.text.len", false},
        {"v2 plain", "slot0.itemid.len", false},
        {"v2 omni", "config.len", false},
        {"v2 omni", "weapons.last", false},
        {"v2 omni", "slots.last", false},
        {"v2 omni", "base.weapons.last", false},
        {"v2 omni", "base.hist.text0.len", false},
        {"v2 omni", "base.hist.manu.dims", false},
        {"v2 omni", "base.slots.last.0", false},
        {"v2 omni", "base.slots.last.7", false},
        {"v2 omni", "base.slot0.text.len", false},
        {"v2 omni", "configs.last", false},
        {"v2 omni", "config0.slots.last.1", false},
        {"v2 omni", "config1.slots.last.5", false},
        {"v2 omni", "config.slot.text.len", false},
        {"v2 omni", "config0.weapons.count", false},
        {"v2 omni", "config1.weapons.count", false},
        {"v2 omni", "cw0.loc.count", true},
        {"v2 omni", "config0.hist.text0.len", false},
        {"v1 omni", "historyfile.len", false},
        {"v1 omni", "weapons.last", false},
        {"v1 omni", "slots.last", false},
        {"v1 omni", "base.weapons.last", false},
        {"v1 omni", "base.slots.last.0", false},
        {"v1 omni", "base.slot0.itemid.len", false},
        {"v1 omni", "configs.last", false},
        {"v1 omni", "config0.weapons.count", false},
    };
    // The last list of a file cut by one leaves bytes behind the end, which a reader
    // ignores (a file may carry more bytes than its design uses); inflated, it is refused.
    {
        // Only raising this last count is tested; lowering it is accepted, as the comment above
        // explains, so it is not among the targets.
        Bytes b = BuildV2Omni();
        const int at = b.offset("config1.hist.manu.count");
        QByteArray changed = b.data();
        changed[at] = 2;
        EXPECT_TRUE(IsDamagedText(Refused(changed)));
    }
    for (const Target& t : targets) {
        SCOPED_TRACE(std::string(t.fixture) + " " + t.mark);
        Bytes b;
        for (const Fixture& f : kFixtures)
            if (std::string(f.name) == t.fixture) b = f.build();
        const int at = b.offset(t.mark);
        const QByteArray& data = b.data();
        if (t.wide) {
            // Reads the 32-bit count little-endian: bytes 02 00 00 00 give 2.
            const qint32 original =
                qint32(quint32(quint8(data[at])) | quint32(quint8(data[at + 1])) << 8 |
                       quint32(quint8(data[at + 2])) << 16 | quint32(quint8(data[at + 3])) << 24);
            // One more, one fewer, the largest value and -1 must each be refused.
            for (qint32 value : {original + 1, original - 1, qint32(0x7FFFFFFF), qint32(-1)}) {
                SCOPED_TRACE(value);
                QByteArray changed = data;
                // Writes the value back little-endian over the same four bytes.
                for (int i = 0; i < 4; ++i) changed[at + i] = char((quint32(value) >> (8 * i)) & 0xFF);
                const QString error = Refused(changed);
                EXPECT_TRUE(IsDamagedText(error)) << error.toStdString();
            }
            continue;
        }
        const qint16 original = Int16At(data, at);
        // Configuration markers below 0 mean "no configuration": the file may end there.
        const bool marker = std::string(t.mark) == "configs.last";
        // Tries each 16-bit mark with its neighbours and with the extremes 32767, -2 and -32768.
        for (int value : {original + 1, original - 1, 32767, -2, -32768}) {
            // The negative values are skipped only for configs.last, where they mean "no
            // configuration" and the file may end.
            if (marker && value < 0) continue;
            SCOPED_TRACE(value);
            const QString error = Refused(WithInt16(data, at, qint16(value)));
            EXPECT_TRUE(IsDamagedText(error)) << error.toStdString();
        }
    }
}

TEST_F(MechDamagedTest, IndexesAndLocationsOutsideTheirTablesAreRefused) {
    struct Case {
        const char* what;
        Bytes (*build)();
        std::vector<std::pair<const char*, qint16>> changes;
        const char* finding;
    };
    // Each case writes one or two 16-bit values at named marks. The error must contain finding,
    // which names the faulty value.
    const Case cases[] = {
        {"weapon not in the database", V2Plain, {{"w0.index", 500}}, "weapon index 500"},
        {"weapon past the table", V2Plain, {{"w1.index", kFilesTableSize}}, "weapon index 120"},
        {"weapon slot not in the database", V2Omni, {{"slot0.itemindex", 999}}, "weapon index 999"},
        {"slot location 8", V2Plain, {{"slot0.location", 8}}, "body location 8"},
        {"slot location -1", V2Plain, {{"slot0.location", -1}}, "body location -1"},
        {"slot beyond the arm", V2Plain, {{"slot0.index", 12}}, "design slot 12"},
        {"slot beyond the leg", V2Plain, {{"slot0.location", 2}, {"slot0.index", 6}}, "design slot 6"},
        {"base slot list longer than the head", V2Omni, {{"base.slots.last.7", 6}}, "last slot index 6"},
        {"base slot missing", V2Omni, {{"base.slot0.index", 1}}, "has no slot 0"},
        {"configuration slot beyond the base", V2Omni, {{"config.slot.index", 12}}, "slot 12 beyond"},
        {"weapon instance twice in a configuration", V2Omni, {{"cw1.id", 1}}, "weapon instance 1 twice"},
        {"unknown weapon record format", V2Plain, {{"format", 5}}, "weapon record format 5"},
        {"negative extra count", V2Plain, {{"extra.count", -1}}, "extra weapon definitions"},
        {"weapon list below -1", V2Plain, {{"weapons.last", -2}}, "last index -2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = c.build();
        QByteArray data = b.data();
        // Changes are applied in order to the same bytes, so a second change can build on the
        // first.
        for (const auto& [mark, value] : c.changes) data = WithInt16(data, b.offset(mark), value);
        const QString error = Refused(data);
        EXPECT_TRUE(IsDamagedText(error)) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.finding))) << error.toStdString();
        // The search's lean check of the same bytes refuses them too.
        const QString searched = file("searched.zqm");
        QFile out(searched);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(data), data.size());
        out.close();
        Mech m;
        EXPECT_FALSE(ReadSearchedMechFile(searched, m));
        // The message names the first byte of the faulty value (a missing slot is no value).
        if (c.finding != std::string("has no slot 0")) {
            const int at = b.offset(c.changes.back().first);
            EXPECT_TRUE(error.endsWith(QStringLiteral(" at offset %1.").arg(at))) << error.toStdString();
        }
    }
}

TEST_F(MechDamagedTest, WeaponLocationOutsideTheBodyIsRefused) {
    Bytes b = BuildV2Plain();
    const int element = b.offset("w0.loc.count") + 8;
    // The value written here is taken as a weapon location. Both 8, one past the last body
    // location 7, and -2 are refused.
    for (qint16 location : {8, -2}) {
        const QString error = Refused(WithInt16(b.data(), element, location));
        EXPECT_TRUE(error.contains(QStringLiteral("body location %1").arg(location))) << error.toStdString();
    }
}

TEST_F(MechDamagedTest, ConfigurationNamesMustBeDistinct) {
    Bytes b = BuildV2Omni();
    QByteArray data = b.data();
    // Overwrites the second 25-byte name after the configs.last marker with "PRIME", padded with
    // spaces. This gives the first configuration's name twice.
    const int second = b.offset("configs.last") + 2 + 25;
    data.replace(second, 25, QByteArray("PRIME").leftJustified(25, ' '));
    const QString error = Refused(data);
    EXPECT_TRUE(error.contains(QStringLiteral("\"PRIME\" occurs twice"))) << error.toStdString();
}

TEST_F(MechDamagedTest, VersionOneCurrentConfigurationMustBeStored) {
    Bytes b = BuildV1Omni("");
    QByteArray data = b.data();
    const int config = b.offset("historyfile.len") + 2;  // empty history name, then CurrentConfig
    // The stored name is 5 characters long, so "Other" replaces it in place without shifting any
    // later bytes.
    ASSERT_EQ(Int16At(data, config), 5);
    data.replace(config + 2, 5, "Other");
    const QString error = Refused(data);
    EXPECT_TRUE(error.contains(QStringLiteral("\"Other\" is not one of the stored configurations")))
        << error.toStdString();
}

// When not quiet, the error argument stays "keep" and the finding is shown as an error report for
// Mech.OpenMech with number 321. The design stays unused, but its save file name is still set to
// the path.
TEST_F(MechDamagedTest, NotQuietTheErrorReportShowsTheFinding) {
    TestDesign d;
    const QString path = file("damaged.zqm");
    ASSERT_TRUE(WriteFile(path, BuildV2Plain().data().left(300)));
    QString error = QStringLiteral("keep");
    EXPECT_FALSE(TOpenMech(d.mech, path, false, error));
    EXPECT_EQ(error, QStringLiteral("keep"));
    ASSERT_EQ(services().messages().size(), 1);
    const MessageRequest shown = services().messages().front();
    EXPECT_EQ(shown.title, QStringLiteral("Error"));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Function: Mech.OpenMech")));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Error Number: 321")));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("This mech file is damaged")));
    ExpectUnused(d);
    EXPECT_EQ(d.mech.SaveFilename(), path);
}

// An unknown item number is not damage, so the read succeeds. Quiet, the message lands in error;
// loud, it is shown once and error stays empty. Either way the affected slot keeps empty text.
TEST_F(MechDamagedTest, UnknownItemNumberIsReportedAndTheReadGoesOn) {
    Bytes b = BuildV2Plain();
    const QByteArray data = WithInt16(b.data(), b.offset("slot0.itemindex"), 500);
    const QString path = file("odd.zqm");
    ASSERT_TRUE(WriteFile(path, data));

    TestDesign quiet;
    QString error;
    EXPECT_TRUE(TOpenMech(quiet.mech, path, true, error));
    EXPECT_EQ(error, QStringLiteral("Invalid index passed to gConvertSaveIdxToName (500)"));
    EXPECT_TRUE(services().shown.isEmpty());

    TestDesign shown;
    error.clear();
    EXPECT_TRUE(TOpenMech(shown.mech, path, false, error));
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(services().messages().size(), 1);
    EXPECT_EQ(services().messages().front().text,
              QStringLiteral("Invalid index passed to gConvertSaveIdxToName (500)"));
    EXPECT_EQ(shown.window.Slots(0).SlotAt(0)->Text, QString());
}

}  // namespace
