#pragma once
// The main window as the windows of other subsystems see it: the window that owns them
// while they are shown, the design it shows, and opening a design file into it. The main
// window implements it; the search, batch printing, unit and breakdown windows use it
// without knowing the main window. The main window also owns the pilot list of the run.

class Mech;
class PilotList;
class QString;
class QWidget;

class DesignHost {
public:
    virtual ~DesignHost() = default;

    // The window over which the windows of other subsystems are shown.
    virtual QWidget* HostWidget() = 0;
    // The design the window shows.
    virtual const Mech& CurrentDesign() const = 0;
    // Opens a design file into the window, which reports what fails. It records nothing
    // else: neither the folder nor the recent files. True when the file opened.
    virtual bool OpenDesignFile(const QString& path) = 0;
    // The pilot list of the program run, which the print dialogs offer and edit.
    virtual PilotList& Pilots() = 0;
    // Says in the window's status bar what a job of another window has done when that
    // window has no status line of its own, or is gone when the job ends (where a printout
    // was written); an empty note takes an earlier one away. A host without a status bar
    // shows nothing.
    virtual void ShowJobNote(const QString& /*note*/) {}

protected:
    DesignHost() = default;
    DesignHost(const DesignHost&) = default;
    DesignHost& operator=(const DesignHost&) = default;
};
