// Feeds arbitrary bytes to the version-1 mech file reader (slots laid, OmniMech
// configurations recalculated through the workspace's grids). A file that reads converts:
// it writes as version 2, and that file reads back into the same design (the values its
// version-1 rules imply: land-air and OmniMech from the old movement type, the renumbered
// items) and writes the same bytes again. Every other input must end in a clean refusal.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "FuzzMechSupport.h"
#include "common/ScriptedUiServices.h"
#include "files/DesignOpen.h"

namespace {

struct State {
    ScriptedUiServices script;
    ScopedServices installed{script};
    DesignEditor old;
    DesignEditor converted;
    State() {
        fuzzmech::InstallWeapons();
        // Set up as the main window sets up its editor (the lists of every control filled),
        // so that the refresh finds every value in its list.
        old.LoadNewDesign();
        converted.LoadNewDesign();
        // Every run starts where the one before ends: on a new design.
        old.NewDesign();
        converted.NewDesign();
    }
};

QByteArray Write(Mech& m, const char* what) {
    QByteArray out;
    ErrorInfo failure;
    if (!BuildMechData(m, out, failure)) fuzzmech::Fail(what);
    return out;
}

// The design read from version 1 and the one read from its version-2 file hold the same.
void ExpectSameDesign(DesignEditor& a, DesignEditor& b) {
    const MechFields& x = a.CurrentMech().Fields();
    const MechFields& y = b.CurrentMech().Fields();
    if (x.MechName != y.MechName || x.MechModel != y.MechModel || x.CurrentConfig != y.CurrentConfig)
        fuzzmech::Fail("the converted design has other names");
    const auto same = [](const char* what, const auto& p, const auto& q) {
        if (p == q) return;
        std::fprintf(stderr, "the converted design has another %s\n", what);
        fuzzmech::Fail("the converted design has other values");
    };
    same("tonnage", x.Tonnage, y.Tonnage);
    same("tech base", x.TechBase, y.TechBase);
    same("movement type", x.MechMoveType, y.MechMoveType);
    same("OmniMech flag", x.IsOmniMech, y.IsOmniMech);
    same("land-air flag", x.IsLAM, y.IsLAM);
    same("base chassis lock", x.OmniBaseLocked, y.OmniBaseLocked);
    same("walking", x.Walking, y.Walking);
    same("heat sink count", x.HSCount, y.HSCount);
    same("armor", x.Armor, y.Armor);
    same("CASE", x.CASE, y.CASE);
    if (x.MechMoveType < 0 || x.MechMoveType > 1) fuzzmech::Fail("an old movement type survived the conversion");
    if (x.Weapons != y.Weapons) fuzzmech::Fail("the converted design has other weapons");
    // Only a locked OmniMech keeps configurations in its file (a design that fell back from
    // the OmniMech modification keeps them in memory, unseen).
    if (x.IsOmniMech && x.OmniBaseLocked && x.ConfigNames != y.ConfigNames)
        fuzzmech::Fail("the converted design has other configurations");
    for (int loc = 0; loc < 8; ++loc) {
        const LocationSlots& g = a.Slots(loc);
        const LocationSlots& h = b.Slots(loc);
        if (g.SlotCount() != h.SlotCount()) fuzzmech::Fail("the converted design has other slot counts");
        for (int i = 0; i < g.SlotCount(); ++i) {
            const LocCriticalSlot* s = g.SlotAt(i);
            const LocCriticalSlot* t = h.SlotAt(i);
            if (!s || !t) fuzzmech::Fail("a slot holds nothing");
            if (s->ItemID != t->ItemID || s->IsWeapon != t->IsWeapon || s->IsLocked != t->IsLocked ||
                s->IsActive != t->IsActive || s->IsArmored != t->IsArmored || s->IsRearMounted != t->IsRearMounted ||
                s->IsSpread != t->IsSpread || s->IsTurretMounted != t->IsTurretMounted)
                fuzzmech::Fail("the converted design has other slots");
        }
    }
}

}  // namespace

// Puts both editors back on a new design when a run ends, so that every run starts from
// the controls the open starts from and ends holding the same objects (a run that ends
// holding more than it started with is run again by libFuzzer looking for a leak). A read
// refused before the refresh left the controls as they were: its editor only gets a new
// design, which costs far less than the reset.
class NewDesignsAtEnd {
public:
    explicit NewDesignsAtEnd(State& state) : state_(state) {}
    ~NewDesignsAtEnd() {
        if (controlsChanged)
            state_.old.NewDesign();
        else
            state_.old.ReplaceDesign();
        if (converted) state_.converted.NewDesign();
    }
    NewDesignsAtEnd(const NewDesignsAtEnd&) = delete;
    NewDesignsAtEnd& operator=(const NewDesignsAtEnd&) = delete;
    bool controlsChanged = true;
    bool converted = false;

private:
    State& state_;
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static State state;
    const fuzzmech::ForgetShownAtEnd forget(state.script);
    NewDesignsAtEnd reset(state);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    // Both reads run as the editor's open runs them: on the controls of a new design (the
    // open resets the editor first), with the loading flag up. The version-1 reader settles
    // a locked OmniMech with configurations by the open's rules before it recalculates the
    // configurations (cutting limited slots and a quad's front legs); the version-2 read of
    // its output is settled by the same rules.
    const auto settle = [](Mech& m) { SettleOpenedDesign(m); };
    Mech& old = state.old.CurrentMech();
    state.old.SetIsLoadingFile(true);
    const bool read = ReadMechDataV1(old, QStringLiteral("/nonexistent/old.zqm"), bytes, false, error, settle);
    state.old.SetIsLoadingFile(false);
    reset.controlsChanged = read || (old.IsOmniMech() && old.OmniBaseLocked());
    if (!read) return 0;
    const QByteArray once = Write(old, "a version-1 file that reads does not write");
    reset.converted = true;
    Mech& converted = state.converted.CurrentMech();
    state.converted.SetIsLoadingFile(true);
    if (!ReadMechData(converted, QString(), once, false, error))
        fuzzmech::Fail("the converted file does not read back");
    if (converted.IsOmniMech() && converted.OmniBaseLocked() && converted.OmniConfigCount() > 0)
        settle(converted);
    state.converted.SetIsLoadingFile(false);
    ExpectSameDesign(state.old, state.converted);
    const QByteArray twice = Write(converted, "the converted file read back does not write");
    if (once != twice) fuzzmech::Fail("converted, read and written again, the bytes differ", once, twice);
    return 0;
}
