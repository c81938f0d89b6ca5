// The window registry: openers registered, replaced and removed in any order, entries bound
// to a window that follow its registration, and a window without an opener that opens
// nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>
#include <memory>

#include "design/Mech.h"
#include "design/widgets/DesignHost.h"
#include "design/widgets/WindowOpeners.h"
#include "rules/Pilots.h"

namespace {

// A host whose widget, design and pilot list are its own members; its OpenDesignFile always
// returns false. Test 61 checks that openers receive this very object.
class FakeHost : public DesignHost {
public:
    QWidget* HostWidget() override { return &widget; }
    const Mech& CurrentDesign() const override { return design; }
    bool OpenDesignFile(const QString&) override { return false; }
    PilotList& Pilots() override { return pilots; }

    QWidget widget;
    Mech design;
    PilotList pilots;
};

class WindowOpenersTest : public ::testing::Test {
protected:
    // The registry is reached through class-level calls, so it outlives each fixture; clearing
    // before and after keeps one test's openers from reaching the next.
    void SetUp() override { clearAll(); }
    void TearDown() override { clearAll(); }
    static void clearAll() {
        // Setting an empty function removes a window's opener, as Has turning false in these tests
        // shows.
        for (SubsystemWindow which : kSubsystemWindows) WindowOpeners::Set(which, {});
    }

    FakeHost host;
};

TEST_F(WindowOpenersTest, AWindowWithoutAnOpenerOpensNothingAndItsEntryStaysDisabled) {
    for (SubsystemWindow which : kSubsystemWindows) {
        // Tags each failure with the window's enum value, since the loop runs the same checks for
        // every window.
        SCOPED_TRACE(int(which));
        QAction entry(QStringLiteral("entry"));
        WindowOpeners::BindEntry(&entry, which);
        EXPECT_FALSE(WindowOpeners::Has(which));
        EXPECT_FALSE(WindowOpeners::Open(which, host));
        EXPECT_FALSE(entry.isEnabled());
        // Removing what was never registered changes nothing.
        WindowOpeners::Set(which, {});
        EXPECT_FALSE(entry.isEnabled());
    }
    // A window opened through another's opener is not shown either.
    int opened = 0;
    // Only Unit gets an opener; opening BVCalc must neither succeed nor run Unit's function, so
    // openers are kept per window.
    WindowOpeners::Set(SubsystemWindow::Unit, [&](DesignHost&) { ++opened; });
    EXPECT_FALSE(WindowOpeners::Open(SubsystemWindow::BVCalc, host));
    EXPECT_EQ(opened, 0);
}

TEST_F(WindowOpenersTest, EntriesFollowTheirWindowWhetherBoundBeforeOrAfterItsRegistration) {
    // Each order runs on a cleared registry and fresh entries, because entries and opened are
    // declared inside the loop.
    for (const bool bindFirst : {true, false}) {
        SCOPED_TRACE(bindFirst ? "entries bound first" : "openers registered first");
        clearAll();
        QList<SubsystemWindow> opened;
        auto registerAll = [&] {
            for (SubsystemWindow which : kSubsystemWindows)
                WindowOpeners::Set(which, [&opened, which, this](DesignHost& h) {
                    EXPECT_EQ(&h, &host);
                    opened.append(which);
                });
        };
        // The actions live behind unique_ptr so their addresses stay fixed while the vector grows;
        // BindEntry is handed the raw pointer.
        std::vector<std::unique_ptr<QAction>> entries;
        auto bindAll = [&] {
            for (SubsystemWindow which : kSubsystemWindows) {
                entries.push_back(std::make_unique<QAction>(QStringLiteral("entry")));
                WindowOpeners::BindEntry(entries.back().get(), which);
            }
        };
        if (bindFirst) {
            bindAll();
            for (const auto& entry : entries) EXPECT_FALSE(entry->isEnabled());
            registerAll();
        } else {
            registerAll();
            bindAll();
        }
        for (const auto& entry : entries) EXPECT_TRUE(entry->isEnabled());
        for (SubsystemWindow which : kSubsystemWindows) EXPECT_TRUE(WindowOpeners::Open(which, host));
        // The expected order is kSubsystemWindows' order, because the loop above opens the windows
        // in that order.
        EXPECT_EQ(opened, QList<SubsystemWindow>(std::begin(kSubsystemWindows), std::end(kSubsystemWindows)));

        // Removing one window's opener disables its entry alone.
        WindowOpeners::Set(SubsystemWindow::Summary, {});
        // Entry i belongs to kSubsystemWindows[i] because bindAll pushed one entry per window in
        // that order.
        for (size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i]->isEnabled(), kSubsystemWindows[i] != SubsystemWindow::Summary) << i;
    }
}

TEST_F(WindowOpenersTest, ALaterRegistrationReplacesTheEarlierOne) {
    QStringList opened;
    WindowOpeners::Set(SubsystemWindow::Search, [&](DesignHost&) { opened.append("first"); });
    WindowOpeners::Set(SubsystemWindow::Search, [&](DesignHost&) { opened.append("second"); });
    EXPECT_TRUE(WindowOpeners::Open(SubsystemWindow::Search, host));
    EXPECT_EQ(opened, QStringList{"second"});
}

TEST_F(WindowOpenersTest, AnOpenerMayRemoveItsOwnRegistrationWhileItsWindowIsShown) {
    int opened = 0;
    WindowOpeners::Set(SubsystemWindow::MultiPrint, [&](DesignHost&) {
        // The opener clears its own slot while it is being run; Open must still return true for
        // this call.
        WindowOpeners::Set(SubsystemWindow::MultiPrint, {});
        ++opened;
    });
    EXPECT_TRUE(WindowOpeners::Open(SubsystemWindow::MultiPrint, host));
    EXPECT_EQ(opened, 1);
    // Once removed, the opener stays gone, so the count stays at 1.
    EXPECT_FALSE(WindowOpeners::Open(SubsystemWindow::MultiPrint, host));
    EXPECT_EQ(opened, 1);
}

TEST_F(WindowOpenersTest, AnEntryThatIsGoneIsNoLongerFollowed) {
    auto entry = std::make_unique<QAction>(QStringLiteral("entry"));
    WindowOpeners::BindEntry(entry.get(), SubsystemWindow::Unit);
    // The entry is destroyed while still bound, so the later Set must update no action for Unit.
    entry.reset();
    // A registration after the entry was deleted reaches no deleted entry.
    WindowOpeners::Set(SubsystemWindow::Unit, [](DesignHost&) {});
    EXPECT_TRUE(WindowOpeners::Has(SubsystemWindow::Unit));
}

}  // namespace
