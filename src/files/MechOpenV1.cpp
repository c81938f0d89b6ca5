// The version-1 mech file reader: the older body, upgraded to the current design model on
// the way in (old movement types, renumbered items, shots from the weapons database, the
// separate history file, recalculated OmniMech configurations).

#include <QFileInfo>
#include <memory>

#include "common/BusyGuards.h"
#include "common/TextHelpers.h"
#include "design/ConfigStorage.h"
#include "design/LocCriticalSlot.h"
#include "design/Mech.h"
#include "files/HistoryFile.h"
#include "files/MechFileIO.h"
#include "files/MechFileReader.h"
#include "files/MechOpenCommon.h"
#include "files/QuietMessages.h"
#include "valuation/MechValuation.h"

namespace {

// The stored configurations get their Battle Value and cost, which version 1 did not keep.
// A design read for use is brought under the open's rules first (cutting limited slots) by
// the reader's caller.
bool RecalculateConfigurations(Mech& mech, const std::function<void(Mech&)>& settle, ErrorInfo& failure) {
    try {
        if (settle) {
            settle(mech);
            if (!FitStoredLayoutsToSlots(mech, failure, true)) return false;
        }
        if (RecalcAllOmniConfigs(mech)) return true;
        failure = ErrorInfo{
            5, QStringLiteral("The OmniMech configurations of this design could not be recalculated.")};
    } catch (const std::exception& e) {
        failure = ErrorInfo{5, QString::fromLocal8Bit(e.what())};
    }
    return false;
}

// A current configuration that names none of the stored ones cannot be made live again.
bool CurrentConfigStored(const MechFields& f) {
    if (f.ConfigNames.empty() || f.ConfigNames.front().isEmpty()) return true;
    for (const QString& name : f.ConfigNames) {
        if (name.compare(f.CurrentConfig, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace

bool ReadMechV1Body(Mech& mech, const QByteArray& data, ReadTelling telling, QString& refusal,
                    const std::function<void(Mech&)>& settle) {
    const MechFileHead head = ReadMechFileHead(data);
    if (!head.headerOk) {
        RefuseFile(telling, refusal, MechHeaderRefusalText(), QStringLiteral("Incorrect header"));
        return false;
    }
    BinaryReader reader(data);
    reader.readBytes(kMechFileHeadSize);
    MechFileContent content{mech.Fields(), {}};
    // A version-1 file holds no history: its texts and weapon manufacturers start empty
    // (the history import may set them below), never from what the design held before the
    // read (a reset history pane writes "Unknown" into its fields).
    content.fields.History = HistoryRecord{};
    content.fields.OmniBaseHistory = HistoryRecord{};
    content.fields.ConfigHistory.clear();
    ParseMechBodyV1(reader, content);
    if (!reader.failed() && content.fields.IsOmniMech && content.fields.OmniBaseLocked &&
        !CurrentConfigStored(content.fields))
        reader.fail(QStringLiteral("the current configuration \"%1\" is not one of the stored configurations")
                        .arg(content.fields.CurrentConfig));
    if (reader.failed()) {
        ReportReadFailure(telling, refusal, DamagedFailure(reader.errorText()));
        return false;
    }

    mech.Fields() = std::move(content.fields);
    // The file keeps the physical weapon, not its size.
    mech.CalcPhysicalSize();
    // The slots are laid even on a quiet read: the configurations are recalculated from
    // them, and the bulk conversion saves them.
    LaySavedSlots(mech, content.designSlots);

    const QString historyFile = mech.HistoryFile();
    if (!historyFile.isEmpty()) {
        const QString resolved = zResolveRelativePath(mech.SaveFilePath(), historyFile);
        if (TFileExists(resolved) && ImportHistory(mech, resolved, true)) mech.Fields().MergedHistory = true;
    }

    if (mech.IsOmniMech() && mech.OmniBaseLocked() && mech.OmniConfigCount() > 0) {
        ErrorInfo failure;
        if (!RecalculateConfigurations(mech, settle, failure)) {
            ReportReadFailure(telling, refusal, failure);
            return false;
        }
    }
    return true;
}

bool ReadMechDataV1(Mech& mech, const QString& path, const QByteArray& data, bool quiet, QString& errorText,
                    const DesignSettle& settle) {
    mech.SetSaveFilename(path);
    ScopedBusyCursor busy;
    QuietMessageCollector collector(quiet);
    QString refusal;
    const bool result = ReadMechV1Body(mech, data, ReadTellingOf(quiet), refusal, settle);
    if (quiet) FinishQuietText(collector, refusal, errorText);
    return result;
}

bool TOpenMechV1(Mech& mech, const QString& path, bool quiet, QString& errorText) {
    QByteArray data;
    if (!ReadMechFileOrReport(mech, path, ReadTellingOf(quiet), errorText, data)) return false;
    return ReadMechDataV1(mech, path, data, quiet, errorText);
}
