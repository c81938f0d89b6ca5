#pragma once
// The one registry of the windows of other subsystems that the main window's menus show.
// Each subsystem registers how its window is shown for a host (start-up does it for all);
// a menu entry bound to a window is enabled exactly while the window has an opener, from
// the moment it is registered, whether that is before or after the menu was built.

#include <QObject>
#include <functional>

class DesignHost;
class QAction;

enum class SubsystemWindow {
    Search,      // File > Open > Search: the search window
    MultiPrint,  // File > Multi-Print: the batch printing window
    Summary,     // Options > Cost/BV Breakdown: the breakdown of the host's design
    Unit,        // Options > Unit Management: the unit window
    BVCalc,      // Options > Battle Value Calculator
};
inline constexpr SubsystemWindow kSubsystemWindows[] = {SubsystemWindow::Search, SubsystemWindow::MultiPrint,
                                                        SubsystemWindow::Summary, SubsystemWindow::Unit,
                                                        SubsystemWindow::BVCalc};

// Shows the window for the given host (modally, over its widget).
using WindowOpener = std::function<void(DesignHost&)>;

class WindowOpeners : public QObject {
    Q_OBJECT
public:
    // Registers how the window is shown; an empty opener removes the registration. Bound
    // entries follow at once.
    static void Set(SubsystemWindow which, WindowOpener opener);
    // Whether the window has an opener.
    static bool Has(SubsystemWindow which);
    // Shows the window for the host through its opener; false (and nothing shown) when
    // the window has none.
    static bool Open(SubsystemWindow which, DesignHost& host);
    // Keeps the entry enabled exactly while the window has an opener, now and after every
    // later registration, for as long as the entry lives.
    static void BindEntry(QAction* entry, SubsystemWindow which);

signals:
    // A window's opener was registered, replaced or removed.
    void changed(SubsystemWindow which);

private:
    WindowOpeners() = default;
    static WindowOpeners& instance();
};
