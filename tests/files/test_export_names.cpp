/*
 * Checks the default file names offered for XML and game-server export, and the helper that turns
 * path separators into dashes. Each part is tested through a table of inputs and expected strings.
 * The tables pin down when the model, name and configuration are joined, and which characters
 * survive. Every expectation goes through the same separator rule, so neither '/' nor '\\' ever
 * reaches a suggested file name.
 */
#include <gtest/gtest.h>

#include "files/ExportNames.h"

TEST(ExportNames, XmlDefaultName) {
    struct Case {
        const char* model;
        const char* name;
        bool omni;
        const char* config;
        const char* expected;
    } cases[] = {
        {"HLW-6R", "Hallowrex", false, "", "HLW-6R Hallowrex"},
        {"Orvik", "Orvik", false, "", "Orvik"},
        {"Prime", "Tallow Fern", true, "A", "PrimeA Tallow Fern"},
        {"TW", "TW", true, "Prime", "TWPrime"},
        {"", "Skitra", false, "", " Skitra"},
        {"HLW-6R", "Hallowrex", false, "ignored", "HLW-6R Hallowrex"},
        {"A/B", "C\\D", false, "", "A-B C-D"},
    };
    // From the table: the XML name is the model, then for an omni the configuration without a
    // space, then a space and the name unless the name equals the model. The configuration is
    // ignored for a plain design, and an empty model still leaves the leading space (" Skitra").
    for (const Case& c : cases)
        EXPECT_EQ(XmlExportDefaultName(c.model, c.name, c.omni, c.config), QString(c.expected)) << c.expected;
}

TEST(ExportNames, MuxDefaultName) {
    // The model is preferred, and the name is used only when the model is empty. "../up" shows
    // that separators become dashes while the dots stay.
    EXPECT_EQ(MuxExportDefaultName("HLW-6R", "Hallowrex"), "HLW-6R");
    EXPECT_EQ(MuxExportDefaultName("", "Hallowrex"), "Hallowrex");
    EXPECT_EQ(MuxExportDefaultName("Orvik", "Orvik"), "Orvik");
    EXPECT_EQ(MuxExportDefaultName("X", ""), "X");
    EXPECT_EQ(MuxExportDefaultName("../up", "n"), "..-up");
}

TEST(ExportNames, SeparatorsBecomeDashes) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"XR-4C", "XR-4C"},  {"../x", "..-x"}, {"/tmp/y", "-tmp-y"},
        {"a\\b/c", "a-b-c"}, {"..", ".."},     {"", ""},
    };
    // Both '/' and '\\' become '-' and dots are kept, so "../x" gives "..-x" and "/tmp/y" gives
    // "-tmp-y". The result holds no directory part.
    for (const auto& c : cases) EXPECT_EQ(withoutSeparators(c.in), QString(c.out)) << c.in;
}
