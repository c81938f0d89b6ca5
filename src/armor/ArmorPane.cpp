/*
 * Selects an armor location, sets its points through a scroll value held between 0 and scrollMax_,
 * steps that value by keys and drops the selection when balancing is switched. A label or bar
 * click makes a location current, loads scrollMax_ with its cap and scrollValue_ with its stored
 * points, and colours its label (and the mirrored one when balancing). SetScrollValue, used by the
 * double-click prompt, the keys and the widgets, clamps the value and passes only real changes to
 * scrlArmor_Change. That handler writes the location, its torso partner and any mirror, then
 * commits, redraws and runs the owner's hooks.
 */
#include "armor/ArmorPane.h"

#include "common/Numbers.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "rules/Vocabulary.h"

namespace {

// Panel 1's bars by body location: left edge in twips and caption.
struct VertBarDesign {
    int left;
    const char* caption;
};
// Indexed by body location in the same order as bars_, so the constructor copies entry loc into
// bars_[loc].
constexpr VertBarDesign kVertBars[8] = {
    {1140, "LA"},  // 0 left arm
    {300, "LT"},   // 1 left torso
    {1740, "LL"},  // 2 left leg
    {1980, "RL"},  // 3 right leg
    {780, "RT"},   // 4 right torso
    {1380, "RA"},  // 5 right arm
    {540, "CT"},   // 6 centre torso
    {0, "H"},      // 7 head
};

}  // namespace

ArmorPane::ArmorPane(DesignWorkspace& workspace, ArmorPaneModel& model) : ws_(workspace), model_(model) {
    // Every label starts uncoloured; the biped places hold until PositionArmorLabels chooses by
    // movement type.
    labelColors_.fill(kLabelColor);
    places_ = BipedLabelPlaces();
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        bars_[loc].leftTwips = kVertBars[loc].left;
        bars_[loc].caption = QString::fromLatin1(kVertBars[loc].caption);
    }
}

// Each call reads the workspace's current design, so the pane follows a change of design without
// holding one itself.
Mech& ArmorPane::mech() const { return ws_.CurrentMech(); }

void ArmorPane::setLoc(int location, int points) {
    // Only the stored value changes; the totals wait for commitArmor, so a multi-location change
    // recomputes them once.
    mech().Fields().Armor.at(location) = qint16(points);
}

void ArmorPane::commitArmor() {
    // Recomputes the design's armor after a batch of setLoc writes, then re-reads every caption
    // from the design.
    mech().CalcArmor();
    ShowArmorPoints();
}

void ArmorPane::changed() {
    // The hooks are optional: an unset one is skipped.
    if (onChanged) onChanged();
}

void ArmorPane::refreshTonnages() {
    if (updateAllTonnages) updateAllTonnages();
}

// With no isQuietLoad hook set, the pane is never quiet.
bool ArmorPane::quiet() const { return isQuietLoad && isQuietLoad(); }

// -1 both when balancing is off and when the location has no mirror, so callers test only for a
// negative result.
int ArmorPane::mirrorOf(int location) const { return BalanceArmor() ? armor::BalanceMirror(location) : -1; }

void ArmorPane::ShowArmorPoints() {
    // The central refresh runs this at every edit: a caption that already shows its points
    // (every caption is written here, as the plain number) is read, not formatted again.
    for (int loc = 0; loc < armor::kArmorLocations; ++loc) {
        QString& caption = model_.lblArmorLoc[loc].caption;
        const int points = mech().GetArmor(qint16(loc));
        if (!IsNumberText(caption, points)) caption = QString::number(points);
    }
}

void ArmorPane::ShowArmLabels() {
    // The arm labels hide on a design without arms, so no hidden location can be clicked.
    for (int loc : {int(LocLeftArm), int(LocRightArm)})
        model_.lblArmorLoc[loc].visible = mech().HasLocation(loc);
}

// ---- selection ----

void ArmorPane::lblArmorLoc_Click(int index) {
    // Out-of-range indices, including -1, are ignored.
    if (index < 0 || index >= armor::kArmorLocations) return;
    model_.selectedArmorLoc = index;
    const int max = armor::LocationCap(mech(), index);
    // Clears every colour first so that only the new selection and its mirror end up coloured.
    ClearArmorLocHighlight();
    suspendArmorScroll_ = true;
    scrollMax_ = max;
    // Stored points above the cap are shown at the cap without changing the design: 40 points
    // under a cap of 34 shows 34.
    scrollValue_ = qBound(0, int(mech().GetArmor(qint16(index))), max);
    labelColors_[index] = kSelectedLabelColor;
    const int mirror = mirrorOf(index);
    if (mirror >= 0) labelColors_[mirror] = kSelectedLabelColor;
    suspendArmorScroll_ = false;
    RefreshArmorDiagram();
    changed();
}

void ArmorPane::lblArmorLoc_DblClick() {
    const int max = scrollMax_;
    const std::optional<QString> answer =
        Services().inputBox(QStringLiteral("How many points of armor would you like to mount here? \n\n"
                                           "The maximum possible is ") +
                                QString::number(max),
                            QStringLiteral("Mount Armor"), QString::number(max));
    if (!answer) return;
    const QString text = answer->trimmed();
    // Blank or non-numeric answers are dropped without a message, as is cancelling.
    if (text.isEmpty() || !IsNumericValue(text)) return;
    const double value = NumericValue(text);
    if (value < 0) return;
    const int points = value > max ? max : int(RoundEven(value));
    // Goes through SetScrollValue, so an answer equal to the current value writes nothing.
    SetScrollValue(points);
}

void ArmorPane::picArmGraphVert_MouseUp(int index, Button button) {
    // Only the eight body locations have bars; rear locations are reached through the right
    // button.
    if (index < 0 || index > LocHead) return;
    // An armless design has no arm to armor: its bar selects nothing, as its hidden label.
    if (!mech().HasLocation(index)) return;
    switch (button) {
        case Button::Left:
            lblArmorLoc_Click(index);
            break;
        case Button::Right: {
            // A torso's bar selects its rear; any other bar its own location.
            const int rear = armor::TorsoPartner(index);
            lblArmorLoc_Click(rear >= 0 ? rear : index);
            break;
        }
        case Button::Other:
            break;
    }
}

// ---- scroll bar ----

void ArmorPane::SetScrollValue(int value) {
    // Clamped to the bar's range: with scrollMax_ 20, a request of 25 becomes 20.
    value = qBound(0, value, scrollMax_);
    if (value == scrollValue_) return;
    scrollValue_ = value;
    scrlArmor_Change();
}

void ArmorPane::scrlArmor_Change() {
    if (suspendArmorScroll_) return;
    const int loc = model_.selectedArmorLoc;
    // With nothing selected there is no location to write, so the bar is reset to 0 instead.
    if (loc == -1) {
        ResetArmorLocSelection();
        return;
    }
    const int partner = armor::TorsoPartner(loc);
    const int mirror = mirrorOf(loc);
    const int mirrorPartner = mirror >= 0 ? armor::TorsoPartner(mirror) : -1;
    const int v = scrollValue_;
    const int max = scrollMax_;
    setLoc(loc, v);
    if (partner >= 0) {
        // The other face gives way so that the pair stays within its shared cap.
        if (mech().GetArmor(qint16(partner)) + v > max) setLoc(partner, max - v);
        if (mirror >= 0) {
            setLoc(mirror, v);
            // The mirror's partner copies the partner after its trim, so both sides end with
            // identical pairs.
            setLoc(mirrorPartner, mech().GetArmor(qint16(partner)));
        }
    } else if (mirror >= 0) {
        setLoc(mirror, v);
    }
    commitArmor();
    RefreshArmorDiagram();
    refreshTonnages();
    changed();
}

// ---- keys ----

bool ArmorPane::Form_KeyDown(int keyCode) {
    // Without a selection the key is not consumed and returns false for the caller to handle.
    if (model_.selectedArmorLoc == -1) return false;
    const int v = scrollValue_, max = scrollMax_, min = 0;
    switch (keyCode) {
        case kKeyPadMinus:
            if (v != min) SetScrollValue(v - 1);
            return true;
        case kKeyPadPlus:
            if (v != max) SetScrollValue(v + 1);
            return true;
        case kKeyPageUp:
            // Page keys step by 5 and stop at the limit: value 18 with max 20 becomes 20; a key at
            // its limit is still consumed.
            if (v != max) SetScrollValue(v <= max - 5 ? v + 5 : max);
            return true;
        case kKeyPageDown:
            if (v != min) SetScrollValue(v >= min + 5 ? v - 5 : min);
            return true;
        default:
            return false;
    }
}

// ---- balance and clearing ----

void ArmorPane::SetBalanceArmor(bool ticked) {
    // Re-ticking the current state does nothing, so the selection survives.
    if (model_.CBoxBalanceArmor.value == ticked) return;
    model_.CBoxBalanceArmor.value = ticked;
    CBoxBalanceArmor_Click();
}

// Switching balance drops the selection, so the old highlight and mirror pairing do not carry
// over.
void ArmorPane::CBoxBalanceArmor_Click() { ResetArmorLocSelection(); }

void ArmorPane::ResetArmorLocSelection() {
    // The value is zeroed directly while suspended, so no armor is written.
    suspendArmorScroll_ = true;
    model_.selectedArmorLoc = -1;
    scrollValue_ = 0;
    suspendArmorScroll_ = false;
    labelColors_.fill(kLabelColor);
    RefreshArmorDiagram();
    changed();
}

void ArmorPane::ClearArmorLocHighlight() {
    suspendArmorScroll_ = true;
    labelColors_.fill(kLabelColor);
    suspendArmorScroll_ = false;
    changed();
}
