#include "campaign/UnitPrint.h"

#include <exception>

#include "campaign/CampaignMech.h"
#include "campaign/UnitWindowModel.h"
#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "print/PrintCommands.h"
#include "print/PrintDesignFile.h"
#include "print/PrintJobSettings.h"
#include "print/PrinterChoice.h"

void CopyCampaignDamage(const clsCampaignMech& member, Mech& design) {
    for (int loc = 0; loc < kCampaignArmorLocations; ++loc) {
        design.SetArmorDamage(qint16(loc), member.GetArmorDamage(loc));
        design.SetPermArmorDamage(qint16(loc), member.GetPermArmorDamage(loc));
    }
    for (int loc = 0; loc < kCampaignInternalLocations; ++loc) {
        design.SetInternalDamage(qint16(loc), member.GetIntDamage(loc));
        design.SetPermInternalDamage(qint16(loc), member.GetPermIntDamage(loc));
        design.SetDestroyLocStatus(qint16(loc), member.IsLocDestroyed(loc));
    }
}

namespace {

// The ticked rows' sheets as one job on the printer: to a PDF file, one file with a page
// per sheet. The job is finished (its file written or its failure reported) on return. The
// members whose design file could not be read are added to unopened, with the reason.
int printTickedRows(UnitWindowModel& model, DrawingSurface& printer, QStringList& unopened) {
    int printed = 0;
    ScopedPrintBatch batch(printer, QStringLiteral("UnitPrint"));
    try {
        // The rows cannot change while the window takes no input; a copy keeps the walk
        // independent of what the printing does.
        const std::vector<UnitRow> rows = model.list().rows();
        for (const UnitRow& row : rows) {
            if (!row.checked) continue;
            const clsCampaignMech member = model.unit().Mech(row.tag);
            const QString file = member.FileName();
            if (file.isEmpty()) continue;
            model.setStatus(QStringLiteral("Opening ") + file);

            PrintJobSettings settings;
            settings.pilotName = member.PilotName();
            settings.pilotGunnery = QString::number(member.GunnerySkill());
            settings.pilotPiloting = QString::number(member.PilotSkill());
            settings.adjustBV = true;
            settings.standardSheet = !gSettings.MultiPrintType;
            settings.toPrinter = true;
            // "N/A" names no configuration: the design prints as it opens.
            const QString config =
                member.OmniConfig() == QStringLiteral("N/A") ? QString() : member.OmniConfig();
            QString why;
            const PrintFileOutcome outcome = PrintDesignFile(
                file, config, settings, printer,
                [&](Mech& design) {
                    CopyCampaignDamage(member, design);
                    model.setStatus(QStringLiteral("Printing ") + file);
                },
                [&](const QString& text) { model.setStatus(text); }, &why);
            switch (outcome) {
                case PrintFileOutcome::Printed:
                    ++printed;
                    break;
                case PrintFileOutcome::OpenFailed:
                    unopened.append(UnopenedMemberLine(member, why));
                    break;
                case PrintFileOutcome::NoSuchConfig:
                    Services().message(QStringLiteral("The configuration \"") + member.OmniConfig() +
                                           QStringLiteral("\" is no longer in ") + file +
                                           QStringLiteral(". The record sheet of ") + member.PilotName() +
                                           QStringLiteral(" was not printed."),
                                       QStringLiteral("Unable to print"), MsgButtons::Ok,
                                       MsgIcon::Exclamation);
                    break;
                case PrintFileOutcome::PrintFailed:
                    // The sheet's own report has been shown; the printer will fail the next one too.
                    return printed;
            }
        }
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("UnitPrint"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
    }
    return printed;
}

}  // namespace

int UnitPrint(UnitWindowModel& model, DrawingSurface& printer) {
    QStringList unopened;
    int printed = 0;
    {
        UnitWindowModel::InputLock lock(model);
        ScopedBusyCursor busy;
        printed = printTickedRows(model, printer, unopened);
        // The progress text gives way to where the sheets went (nothing for a printer).
        model.setStatus(PrintJobNote(printer, printed));
    }
    // Said once, as the unit's load says it, when the window takes input again.
    TellUnopenedMembers(unopened, QStringLiteral("Their record sheets were not printed."));
    return printed;
}

int UnitPrint(UnitWindowModel& model) {
    const std::shared_ptr<DrawingSurface> printer = SessionPrinterOrSetup();
    if (!printer) return 0;
    return UnitPrint(model, *printer);
}
