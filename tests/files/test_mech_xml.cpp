// The XML line writers and the edge cases of the XML export.

#include <QFile>
#include <QTemporaryDir>

#include "ExportFixture.h"
#include "files/MechXml.h"
#include "files/MechXmlItems.h"
#include "files/XmlFunctions.h"

namespace {

// Splits exported text at each CRLF and checks that the text ends with a line break, so the last
// piece is empty. That piece is then dropped, leaving one entry per written line:
// "<a>\r\n</a>\r\n" gives "<a>", "</a>".
QStringList Lines(const QByteArray& text) {
    QStringList lines = QString::fromUtf8(text).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.last(), QString());
    lines.removeLast();
    return lines;
}

}  // namespace

// Each IndentIn adds two spaces of indentation, so Indent() reads 4 after two calls. Lines are
// written at the indentation in force when the call is made, which is why CloseElement of "b"
// follows the first IndentOut.
TEST(XmlFunctions, LineShapesIndentationAndEscaping) {
    XmlWriter xml;
    xml.OpenElement(QStringLiteral("a"));
    xml.IndentIn();
    // Each attribute string is split at its first bar into name and value. "x|1" gives x="1",
    // "y|a|b" keeps the later bar as y="a|b", and "z|" gives z="". "skipped" has no bar and writes
    // no attribute. In values, < & and the double quote are escaped, while ' and > stay as they
    // are.
    xml.OpenElementAttr(QStringLiteral("b"), {QStringLiteral("x|1"), QStringLiteral("skipped"),
                                              QStringLiteral("y|a|b"), QStringLiteral("z|"),
                                              QStringLiteral("q|<\"&'>")});
    xml.IndentIn();
    EXPECT_EQ(xml.Indent(), 4);
    // An empty text writes no line at all. WriteElementAttr below still writes "<e k=\"v\"></e>"
    // with empty text, because it carries attributes.
    xml.WriteElement(QStringLiteral("empty"), QString());  // nothing
    xml.WriteElement(QStringLiteral("t"), QStringLiteral("R&D <5> \"q\""));
    xml.WriteElementAttr(QStringLiteral("e"), QString(), {QStringLiteral("k|v")});
    // A barless attribute is dropped here too, leaving the plain "<n>v</n>".
    xml.WriteElementAttr(QStringLiteral("n"), QStringLiteral("v"), {QStringLiteral("none")});
    // Number forms expected: 0.25 stays "0.25", 12.0 loses its fraction to "12", true is written
    // as "True", and both integer widths are written in decimal.
    xml.WriteElement(QStringLiteral("f"), 0.25);
    xml.WriteElement(QStringLiteral("g"), 12.0);
    xml.WriteElement(QStringLiteral("h"), true);
    xml.WriteElement(QStringLiteral("i"), qint16(-7));
    xml.WriteElement(QStringLiteral("j"), qint32(2000000000));
    xml.WriteElement(QStringLiteral("u"), QStringLiteral("\u00e9"));
    xml.IndentOut();
    xml.CloseElement(QStringLiteral("b"));
    xml.IndentOut();
    // A third IndentOut at zero leaves the indentation at 0 instead of going negative.
    xml.IndentOut();  // never below 0
    EXPECT_EQ(xml.Indent(), 0);
    xml.CloseElement(QStringLiteral("a"));
    const QByteArray out = xml.Text();
    EXPECT_EQ(Lines(out),
              QStringList({"<a>", "  <b x=\"1\" y=\"a|b\" z=\"\" q=\"&lt;&quot;&amp;'>\">",
                           "    <t>R&amp;D &lt;5> \"q\"</t>", "    <e k=\"v\"></e>", "    <n>v</n>",
                           "    <f>0.25</f>", "    <g>12</g>", "    <h>True</h>", "    <i>-7</i>",
                           "    <j>2000000000</j>", "    <u>\u00e9</u>", "  </b>", "</a>"}));
    // The é must reach the bytes as its two-byte UTF-8 form, not as Latin-1.
    EXPECT_TRUE(out.contains("\xc3\xa9"));  // UTF-8
}

// A list holding only -1 gives an empty string, and several locations are joined with '/'. The
// second argument picks the naming: with 0, locations 0, 2, 3, 5 read LA/LL/RL/RA; with 1, the
// same numbers read FLL/RLL/RRL/FRL. Locations 1 and 6 read LT and CT.
TEST(XmlFunctions, LocationList) {
    DynArray<qint16> locations;
    locations.items = {-1};
    EXPECT_EQ(xmlLocationList(locations, 0), QString());
    locations.items = {1, 6};
    EXPECT_EQ(xmlLocationList(locations, 0), QStringLiteral("LT/CT"));
    locations.items = {0, 2, 3, 5};
    EXPECT_EQ(xmlLocationList(locations, 1), QStringLiteral("FLL/RLL/RRL/FRL"));
    EXPECT_EQ(xmlLocationList(locations, 0), QStringLiteral("LA/LL/RL/RA"));
}

// Export renders the workspace's current mech through MechXMLText and splits it with Lines. Plain
// gives the smallest design these tests build on: a name, 50 tons and the default layout.
class XmlExportTest : public ExportFixture {
protected:
    QStringList Export(DesignWorkspace& ws) {
        return Lines(MechXMLText(ws.CurrentMech()));
    }
    static void Plain(DesignWorkspace& ws) {
        MechFields& f = ws.CurrentMech().Fields();
        f.MechName = QStringLiteral("Plain");
        f.Tonnage = 50;
        LayDefaultLayout(ws);
    }
};

// With no weapons, the itemdefs and mounteditems groups are still written, each as an adjacent
// open/close pair. Model, omni, jump, specials and modification elements are left out entirely.
TEST_F(XmlExportTest, DesignWithoutWeaponsOrModel) {
    WindowlessWorkspace ws;
    Plain(ws);
    const QStringList lines = Export(ws);
    EXPECT_TRUE(lines.contains(QStringLiteral("  <itemdefs>")));
    const qsizetype defs = lines.indexOf(QStringLiteral("  <itemdefs>"));
    EXPECT_EQ(lines.mid(defs, 4),
              QStringList({"  <itemdefs>", "  </itemdefs>", "  <mounteditems>", "  </mounteditems>"}));
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("<model>")));
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("isomni")));
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("<jump")));
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("<specials>")));
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("movemechmod")));
}

// Fields are changed one after another on the same design, so each export sees every setting made
// before it. A LAM's line carries its tonnage; an omni design adds isomni and a podspace
// attribute, but no variant element while it has no configuration. Boolean options are written as
// "yes".
TEST_F(XmlExportTest, ModificationsAndOmniWithoutConfiguration) {
    WindowlessWorkspace ws;
    Plain(ws);
    MechFields& f = ws.CurrentMech().Fields();
    f.IsLAM = true;
    f.LAMTonnage = 2.5;
    EXPECT_TRUE(
        Export(ws).contains(QStringLiteral("    <movemechmod tonnage=\"2.5\">Land-Air Mech</movemechmod>")));
    f.IsLAM = false;
    f.IsUtility = true;
    EXPECT_TRUE(Export(ws).contains(QStringLiteral("    <movemechmod>Utility Mech</movemechmod>")));
    f.IsOmniMech = true;
    const QStringList omni = Export(ws);
    EXPECT_TRUE(omni.contains(QStringLiteral("    <isomni>true</isomni>")));
    EXPECT_FALSE(omni.join('\n').contains(QStringLiteral("<variant>")));
    EXPECT_TRUE(omni.contains(QStringLiteral("    <movemechmod podspace=\"0\">Omni-Mech</movemechmod>")));
    f.FractionalAccounting = true;
    f.LimitCrits = true;
    const QStringList flags = Export(ws);
    EXPECT_TRUE(flags.contains(QStringLiteral("    <fractionalaccounting>yes</fractionalaccounting>")));
    EXPECT_TRUE(flags.contains(QStringLiteral("    <limitedcrits>yes</limitedcrits>")));
}

// Only the right-arm physical is set, yet the group holds both arm lines. The left arm reads
// "None" with the same tonnage of 4. Artemis appears as a nested group holding just the SRM entry.
TEST_F(XmlExportTest, SpecialsGroupAlwaysHoldsBothPhysicalLines) {
    WindowlessWorkspace ws;
    Plain(ws);
    MechFields& f = ws.CurrentMech().Fields();
    f.TSM = true;
    f.NullSigSys = true;
    f.Supercharger = true;
    f.SuperchargerTonnage = 1.5;
    f.ArtemisSRM = 2;
    f.PhysicalType = 1;
    f.PhysicalTonnage = 4;
    f.RAPhysical = true;
    const QStringList lines = Export(ws);
    const qsizetype at = lines.indexOf(QStringLiteral("      <specials>"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(
        lines.mid(at, 10),
        QStringList({"      <specials>", "        <tsm>yes</tsm>", "        <nullsigsys>yes</nullsigsys>",
                     "        <supercharger tonnage=\"1.5\">yes</supercharger>", "        <artemis>",
                     "          <srm>Artemis V FCS</srm>", "        </artemis>",
                     "        <raphysical tonnage=\"4\">Hatchet</raphysical>",
                     "        <laphysical tonnage=\"4\">None</laphysical>", "      </specials>"}));
}

// The same weapon type mounted twice produces one itemdata entry but two mounteditem lines. The
// weapon mounted with no locations gets location="". No heat element is written for either.
TEST_F(XmlExportTest, SameTypeTwiceUnplacedWeaponAndMissingHeat) {
    WindowlessWorkspace ws;
    Plain(ws);
    Mount(ws, kHeatlessBeam, 7, {{1, 0, 1}});
    Mount(ws, kHeatlessBeam, 9, {});
    const QStringList lines = Export(ws);
    EXPECT_EQ(lines.count(QStringLiteral("    <itemdata>")), 1);
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("<heat>")));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "    <mounteditem itemindex=\"7\" weaponrefindex=\"0\" location=\"LT\" rearmounted=\"False\" "
        "isspread=\"False\" turretmounted=\"False\" baseomniitem=\"False\" shots=\"0\">Heatless "
        "Beam</mounteditem>")));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "    <mounteditem itemindex=\"9\" weaponrefindex=\"0\" location=\"\" rearmounted=\"False\" "
        "isspread=\"False\" turretmounted=\"False\" baseomniitem=\"False\" shots=\"0\">Heatless "
        "Beam</mounteditem>")));
}

// The old file is written first so the test can show that a failed export does not replace it.
TEST_F(XmlExportTest, FailureLeavesNoFileAndKeepsAnOldOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.xml"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    WindowlessWorkspace ws;
    Plain(ws);
    Mount(ws, kMediumLaser, 1, {{1, 0, 1}});
    // A database index past the table's end makes the export fail with a non-empty error message.
    ws.CurrentMech().Fields().Weapons.front().WeaponDbIndex = 3999;  // outside the table
    QString error;
    EXPECT_FALSE(SaveMechXML(ws.CurrentMech(), path, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));

    WindowlessWorkspace good;
    Plain(good);
    // The stopped export left no indentation behind for the next one.
    EXPECT_EQ(Export(good).mid(0, 2), QStringList({"<mech>", "  <creator>"}));
    // A path inside a folder that does not exist fails, and no file is created there.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder.xml"));
    EXPECT_FALSE(SaveMechXML(good.CurrentMech(), missing, &error));
    EXPECT_FALSE(QFile::exists(missing));
}

// Engine types 0 to 13 each map to the name at that position in engines. HSType cycles through the
// five heat sink kinds by type % 5, so every kind is exported at least twice. Tonnage and rating
// attributes come straight from the fields set below.
TEST_F(XmlExportTest, EveryEngineAndHeatSinkKindIsNamed) {
    const char* const engines[] = {"Fusion",
                                   "Fusion XL",
                                   "Fusion XXL",
                                   "Large Fusion",
                                   "Large Fusion XL",
                                   "Large Fusion XXL",
                                   "Compact",
                                   "(C) Fusion XL",
                                   "(C) Fusion XXL",
                                   "(C) Large Fusion XL",
                                   "(C) Large Fusion XXL",
                                   "ICE",
                                   "Large ICE",
                                   "Light"};
    const char* const heatSinks[] = {"Single", "Double", "Compact (2)", "Laser", "(C) Double"};
    WindowlessWorkspace ws;
    Plain(ws);
    MechFields& f = ws.CurrentMech().Fields();
    f.EngineRating = 250;
    f.EngineTonnage = 12.5;
    f.HSTonnage = 0.25;
    for (qint16 type = 0; type < 14; ++type) {
        f.EngineType = type;
        f.HSType = qint16(type % 5);
        const QStringList lines = Export(ws);
        EXPECT_TRUE(lines.contains(QStringLiteral("      <engine tonnage=\"12.5\" rating=\"250\">") +
                                   QString::fromLatin1(engines[type]) + QStringLiteral("</engine>")))
            << type;
        EXPECT_TRUE(lines.contains(QStringLiteral("      <heatsinks tonnage=\"0.25\" count=\"10\">") +
                                   QString::fromLatin1(heatSinks[type % 5]) + QStringLiteral("</heatsinks>")))
            << type;
    }
    // Type 14 is one past the engines table, so the element is written with its attributes but no
    // name.
    f.EngineType = 14;  // outside the table: an empty element
    EXPECT_TRUE(
        Export(ws).contains(QStringLiteral("      <engine tonnage=\"12.5\" rating=\"250\"></engine>")));
}
