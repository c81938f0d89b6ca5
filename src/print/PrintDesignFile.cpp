#include "print/PrintDesignFile.h"

#include "design/Mech.h"
#include "files/DesignOpen.h"

PrintFileOutcome PrintDesignFile(const QString& path, const QString& configName, PrintJobSettings settings,
                                 DrawingSurface& target, const std::function<void(Mech&)>& prepare,
                                 const std::function<void(const QString&)>& status) {
    // A design of its own: the main window's design stays as it is.
    Mech mech;
    QString reason;
    if (!OpenDesign(mech, path, false, reason)) return PrintFileOutcome::OpenFailed;
    if (!configName.isEmpty() && mech.IsOmniMech() && mech.CurrentConfig() != configName) {
        if (status) status(QStringLiteral("Changing omni config..."));
        if (!SwitchDesignConfig(mech, configName)) return PrintFileOutcome::NoSuchConfig;
    }
    if (prepare) prepare(mech);
    settings.target = &target;
    return mech.PrintMech(settings) ? PrintFileOutcome::Printed : PrintFileOutcome::PrintFailed;
}
