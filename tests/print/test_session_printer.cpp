// The session printer: what the record sheets print on without a further dialog, Print
// Setup that replaces it, and its cancel that changes nothing.
#include <gtest/gtest.h>

#include "print/PrinterChoice.h"
#include "print/RecordingSurface.h"

namespace {

// A chooser that hands out the queued surfaces (nullptr: the user cancels) and counts
// how often it was asked.
struct QueuedChooser {
    std::vector<std::shared_ptr<DrawingSurface>> answers;
    int asked = 0;
    PrinterSurfaceChooser fn() {
        return [this](const QString&) -> std::shared_ptr<DrawingSurface> {
            ++asked;
            if (answers.empty()) return nullptr;
            auto next = answers.front();
            answers.erase(answers.begin());
            return next;
        };
    }
};

}  // namespace

TEST(SessionPrinter, PrintSetupReplacesItAndItsCancelChangesNothing) {
    auto first = std::make_shared<RecordingSurface>();
    auto second = std::make_shared<RecordingSurface>();
    ScopedSessionPrinterSurface session(first);
    QueuedChooser chooser;
    chooser.answers = {nullptr, second};
    ScopedPrinterSurfaceChooser installed(chooser.fn());

    EXPECT_FALSE(RunPrintSetup());  // cancelled
    EXPECT_EQ(SessionPrinterSurface(), first);
    EXPECT_TRUE(RunPrintSetup());
    EXPECT_EQ(SessionPrinterSurface(), second);
    // With a session printer a print command asks nothing.
    EXPECT_EQ(SessionPrinterOrSetup(), second);
    EXPECT_EQ(chooser.asked, 2);
}

TEST(SessionPrinter, WithoutOneAPrintCommandShowsPrintSetupFirst) {
    ScopedSessionPrinterSurface none(nullptr);
    QueuedChooser chooser;
    chooser.answers = {nullptr};
    auto chosen = std::make_shared<RecordingSurface>();
    {
        ScopedPrinterSurfaceChooser installed(chooser.fn());
        EXPECT_EQ(SessionPrinterOrSetup(), nullptr);  // cancelled: nothing to print on
        EXPECT_EQ(SessionPrinterSurface(), nullptr);
        chooser.answers = {chosen};
        EXPECT_EQ(SessionPrinterOrSetup(), chosen);
        EXPECT_EQ(SessionPrinterOrSetup(), chosen);  // kept for the session
        EXPECT_EQ(chooser.asked, 2);
    }
    // Without any chooser installed Print Setup counts as cancelled.
    SetSessionPrinterSurface(nullptr);
    EXPECT_FALSE(RunPrintSetup());
    EXPECT_EQ(SessionPrinterOrSetup(), nullptr);
}

TEST(SessionPrinter, TheGuardRestoresThePreviousPrinter) {
    auto outer = std::make_shared<RecordingSurface>();
    ScopedSessionPrinterSurface a(outer);
    {
        auto inner = std::make_shared<RecordingSurface>();
        ScopedSessionPrinterSurface b(inner);
        EXPECT_EQ(SessionPrinterSurface(), inner);
        SetSessionPrinterSurface(nullptr);  // changed inside the guard: still restored
    }
    EXPECT_EQ(SessionPrinterSurface(), outer);
}
