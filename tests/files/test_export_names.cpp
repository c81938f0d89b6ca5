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
        {"WHM-6R", "Warhammer", false, "", "WHM-6R Warhammer"},
        {"Atlas", "Atlas", false, "", "Atlas"},
        {"Prime", "Timber Wolf", true, "A", "PrimeA Timber Wolf"},
        {"TW", "TW", true, "Prime", "TWPrime"},
        {"", "Locust", false, "", " Locust"},
        {"WHM-6R", "Warhammer", false, "ignored", "WHM-6R Warhammer"},
        {"A/B", "C\\D", false, "", "A-B C-D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XmlExportDefaultName(c.model, c.name, c.omni, c.config), QString(c.expected)) << c.expected;
}

TEST(ExportNames, MuxDefaultName) {
    EXPECT_EQ(MuxExportDefaultName("WHM-6R", "Warhammer"), "WHM-6R");
    EXPECT_EQ(MuxExportDefaultName("", "Warhammer"), "Warhammer");
    EXPECT_EQ(MuxExportDefaultName("Atlas", "Atlas"), "Atlas");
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
    for (const auto& c : cases) EXPECT_EQ(withoutSeparators(c.in), QString(c.out)) << c.in;
}
