#pragma once
// The "Armor and Internals" pane without its widgets: the armor of the eleven locations as
// the diagram's label captions, the selected location with its scroll bar, the balance
// box, the label colours, the totals line and the bars of both panels, the outline shown
// and the places of the labels, and the commands that set all locations at once. Every
// change goes into the workspace's current design. The captions, the balance box, the
// selection and the panel shown are the editor's ArmorPaneModel; the rest of the pane's
// state is kept here. The pane's widgets draw both and forward the user's clicks, keys and
// bar moves to the handlers (ArmorPaneInput). Questions and refusals go through Services().
//
// The implementation is split by subject:
//   ArmorPane.cpp          selection, scroll bar, keys, balance and label colours
//   ArmorPaneCommands.cpp  CheckValidArmor, AllocateArmorPoints, "Points", "Tonnage",
//                          "Maximize"
//   ArmorPaneDisplay.cpp   outline choice, label places, location texts, totals and bars

#include <QString>
#include <array>
#include <functional>

#include "armor/ArmorLimits.h"
#include "armor/ArmorOutlines.h"
#include "armor/ArmorPaneInput.h"
#include "armor/ArmorPaneModel.h"

class DesignWorkspace;
class Mech;

class ArmorPane final : public ArmorPaneInput {
public:
    // Colours in the 0x00BBGGRR form.
    static constexpr quint32 kSelectedLabelColor = 0x00FFFF;  // yellow
    static constexpr quint32 kLabelColor = 0xFFFFFF;          // white
    static constexpr quint32 kBarColor = 0x00FF00;            // green

    // Virtual key codes of the keys that step the scroll bar.
    static constexpr int kKeyPageUp = 33;
    static constexpr int kKeyPageDown = 34;
    static constexpr int kKeyPadPlus = 107;
    static constexpr int kKeyPadMinus = 109;

    // The designer places of the panels, in twips relative to their panel.
    static constexpr int kTotalBarWidthTwips = 2130;
    static constexpr int kTotalBarHeightTwips = 255;
    static constexpr int kCurLocBarTopTwips = 120;
    static constexpr int kPercentLabelTopTwips = 420;
    static constexpr int kPercentLabelWidthTwips = 2085;
    static constexpr int kPercentLabelHeightTwips = 675;
    static constexpr int kVertBarWidthTwips = 150;
    static constexpr int kCenterTorsoBarHeightTwips = 1095;
    static constexpr int kVertCaptionTopTwips = 120;

    // One of the eight vertical bars of panel 1, by body location 0-7.
    struct VertBar {
        int leftTwips = 0;
        double topTwips = kVertCaptionTopTwips + 240;
        double heightTwips = kCenterTorsoBarHeightTwips;
        QString caption;  // the label above the bar ("H", "LT", ...)
        QString toolTip;
        // The filled polygon runs from (-1, -1) to (fillRight, fillBottom) in the bar's
        // pixels; fillBottom -1 shows nothing.
        int fillRight = -1;
        int fillBottom = -1;
    };

    // A horizontal bar (totals, selected location): the fill from (-1, -1) to
    // (fillRight, fillBottom) in pixels; fillRight -1 shows nothing.
    struct HorzBar {
        int fillRight = -1;
        int fillBottom = -1;
    };

    // model: the editor's armor pane model, which must outlive the pane.
    ArmorPane(DesignWorkspace& workspace, ArmorPaneModel& model);

    // ---- hooks set by the owner ----
    // The central refresh after an armor change (the armor tonnage is already current).
    std::function<void()> updateAllTonnages;
    // True while a design is opened quietly: nothing is drawn.
    std::function<bool()> isQuietLoad;
    // Runs after every change of the pane's state; views redraw.
    std::function<void()> onChanged;

    // ---- limits ----
    qint16 CalcMaxArmor() const;
    // Cuts every location back to its cap (after a tonnage or chassis change): an overfull
    // torso is split one quarter rear, the rest front.
    void CheckValidArmor();

    // ---- distribution and the three commands ----
    // Distributes `points` over all locations, replacing what they held; `points` keeps
    // the part that found no place. Below 1 nothing changes.
    void AllocateArmorPoints(qint16& points);
    void PButArmorAddPoints_Click() override;
    void PButArmorAddTonnage_Click() override;
    void PButMaxArmor_Click() override;
    // "Tonnage" is offered only while the armor type has points per ton (not patchwork).
    bool TonnageCommandEnabled() const;

    // ---- input (ArmorPaneInput.h) ----
    void lblArmorLoc_Click(int index) override;
    void lblArmorLoc_DblClick() override;
    void picArmGraphVert_MouseUp(int index, Button button) override;
    void SetScrollValue(int value) override;
    void scrlArmor_Change();
    bool Form_KeyDown(int keyCode) override;
    void SetBalanceArmor(bool ticked) override;
    void CBoxBalanceArmor_Click();
    void ResetArmorLocSelection();
    void ClearArmorLocHighlight();
    // The selection dropped without a redraw (another tab was chosen).
    void DropSelection() { model_.selectedArmorLoc = -1; }

    // ---- display ----
    // Chooses the outline for the design and places the labels; with checkFirst nothing
    // happens while the outline shown already fits. True when it painted.
    bool PaintCorrectPicture(bool checkFirst);
    void PositionArmorLabels();
    void RefreshArmorDiagram() override;
    QString GetArmorLocationText(int location, double& ratio) const;
    void cmdSwitchArmor_Click() override;
    // The armor-point labels from the design: the one place that writes them. The captions
    // show every location's points (after the pane's own commands, in the editor's central
    // refresh and when a design is opened); the arms' labels show while the design has arms
    // (when it loses or gets back its arms).
    void ShowArmorPoints();
    void ShowArmLabels();
    void SetTwipsPerPixel(double across, double down) override;
    // Which panel shows (0 the selected location, 1 the bar graphs), without a redraw.
    void SetVisiblePanel(int panel) { model_.showHTAL = panel == 1; }

    // ---- state ----
    const ArmorPaneModel& Model() const { return model_; }
    const QString& Caption(int location) const { return model_.lblArmorLoc.at(location).caption; }
    quint32 LabelColor(int location) const { return labelColors_.at(location); }
    int SelectedArmorLoc() const { return model_.selectedArmorLoc; }
    bool BalanceArmor() const { return model_.CBoxBalanceArmor.value; }
    int ScrollMin() const { return 0; }
    int ScrollMax() const { return scrollMax_; }
    int ScrollValue() const { return scrollValue_; }
    int VisiblePanel() const { return model_.showHTAL ? 1 : 0; }
    ArmorOutline Outline() const { return outline_; }
    bool PictureIsQuad() const { return pictureIsQuad_; }
    bool PictureIsArmless() const { return pictureIsArmless_; }
    const ArmorLabelPlace& LabelPlace(int location) const { return places_.at(location); }
    const QString& TotalCaption() const { return totalCaption_; }
    const HorzBar& TotalBar() const { return totalBar_; }
    const QString& PercentCaption() const { return percentCaption_; }
    bool PercentVisible() const { return percentVisible_; }
    const HorzBar& CurLocBar() const { return curLocBar_; }
    const VertBar& Bar(int location) const { return bars_.at(location); }
    double TwipsPerPixelX() const { return tppX_; }
    double TwipsPerPixelY() const { return tppY_; }

private:
    Mech& mech() const;
    // Writes a location's points; the design's armor totals are recomputed and the captions
    // shown by commitArmor once the whole change is written.
    void setLoc(int location, int points);
    void commitArmor();
    void changed();
    void refreshTonnages();
    bool quiet() const;
    int mirrorOf(int location) const;
    void DrawArmorGraph(int location);

    DesignWorkspace& ws_;
    ArmorPaneModel& model_;
    std::array<quint32, armor::kArmorLocations> labelColors_;
    bool suspendArmorScroll_ = false;
    int scrollMax_ = 0;
    int scrollValue_ = 0;
    ArmorOutline outline_ = ArmorOutline::None;
    bool pictureIsQuad_ = false;
    bool pictureIsArmless_ = false;
    ArmorLabelTable places_{};
    QString totalCaption_;
    HorzBar totalBar_;
    QString percentCaption_;
    bool percentVisible_ = false;
    HorzBar curLocBar_;
    std::array<VertBar, 8> bars_;
    double tppX_ = 15.0;
    double tppY_ = 15.0;
};
