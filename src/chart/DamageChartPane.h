#pragma once
// The "Charts" tab without widgets: the option controls' state, the chart state of the last
// computation, the picture plan of the last painting with its hit regions, and the
// handlers of the options, the pointer and the main tab change. The widgets draw this
// model, read-only, and forward the user's choices to its handlers (ChartUserActions).

#include <QString>
#include <QStringList>
#include <functional>

#include "chart/ChartData.h"
#include "chart/ChartPlan.h"
#include "common/ControlModels.h"

class Mech;

// The controls under the chart, by their names on the tab.
struct ChartControls {
    ComboModel cmboChartType;  // "Max Damage", "Average Damage"
    ComboModel cmboGunSkill;   // "0" to "6"
    ComboModel cmboShowHexes;  // "1" up to the longest reach
    CheckModel cboxShowHeatLimited;
    LabelModel Label3, Label4, lblGunSkillDesc;
    TextModel txtChartInfo;
    LabelModel lblDamPerWeap, lblDamPerMech;

    ChartControls();
};

// What the user does on the "Charts" tab: an option chosen, the pointer moved over the
// picture, the picture resized. The tab reads the chart model only and sends these to the
// model's owner (the model itself, or the design editor for its own chart).
class ChartUserActions {
public:
    virtual void ChartTypeClicked(int index) = 0;
    virtual void GunSkillClicked(int index) = 0;
    virtual void ShowHexesClicked(int index) = 0;
    virtual void ShowHeatLimitedClicked(bool ticked) = 0;
    // The pointer in the picture's twips.
    virtual void PointerMoved(double xTwips, double yTwips) = 0;
    // The picture's size and the screen's twips per pixel.
    virtual void SetPictureGeometry(double widthTwips, double heightTwips, double twipsPerPixelX,
                                    double twipsPerPixelY) = 0;

protected:
    ~ChartUserActions() = default;
};

class DamageChartPane final : public ChartUserActions {
public:
    // The design and the window's flags, read at each use: the design may be replaced.
    DamageChartPane(std::function<Mech&()> design, std::function<bool()> isBusy,
                    std::function<bool()> isQuietLoad);

    ChartControls controls;

    // The control reset of a new or opened design: both option lists refilled, the first
    // chart type and the gunnery skill "4" selected.
    void ResetControls();

    // Recomputes the chart state and sets the controls from it (not while busy or loading
    // quietly).
    void CalcChartData();
    // Recomputes and repaints, and shows the two damage-per-ton figures.
    void GenerateChart();
    // Plans the picture again from the state and the options (not while busy or loading
    // quietly).
    void RedrawChart();
    // Drops the hit regions (not while busy); the picture stays as painted.
    void FreeChartRegions();

    // Handlers of the option controls.
    void ChartTypeClicked(int index) override;
    void GunSkillClicked(int index) override;
    void ShowHexesClicked(int index) override;
    void ShowHeatLimitedClicked(bool ticked) override;
    // The pointer over the picture, in the picture's twips: the text of the bar under it
    // goes into the information box; elsewhere the text stays.
    void PointerMoved(double xTwips, double yTwips) override;

    const ChartState& State() const { return state_; }
    const ChartPlan& Plan() const { return plan_; }
    const std::vector<ChartRegion>& Regions() const { return regions_; }

    // The picture's size and the screen's twips per pixel.
    void SetPictureGeometry(double widthTwips, double heightTwips, double twipsPerPixelX,
                            double twipsPerPixelY) override;
    ChartView View() const;

    // Called after every change of the controls or the picture.
    std::function<void()> changed;

private:
    // The damage per weapon ton and per mech ton of the chart state: "0" with nothing in
    // reach, the state's figures when its chart has a peak.
    void showDamagePerTon();
    void notify() {
        if (changed) changed();
    }

    std::function<Mech&()> design_;
    std::function<bool()> isBusy_;
    std::function<bool()> isQuietLoad_;
    ChartState state_;
    ChartPlan plan_;
    std::vector<ChartRegion> regions_;
    double width_ = 8775, height_ = 3135, tppX_ = 15, tppY_ = 15;
};

// The main window's tab change: "Armor and Internals" (1) resets the armor selection,
// "Charts" (4) regenerates the chart, every other tab clears the armor selection.
void MainTabChanged(int tab, DamageChartPane& chart, const std::function<void()>& resetArmorSelection,
                    const std::function<void()>& clearArmorSelection);
