#pragma once
// The editor's status bar: the seven panels (total and free tonnage, maximum heat, heat
// dissipation, free slots, Battle Value, cost), whether the design weighs more than its
// tonnage, and the saved label (StatusPanels.cpp).
//
// The central refresh and the slot book's free-slot count set the texts; the cost and Battle
// Value are computed into the design here. A panel whose text changes is announced through
// StatusLinks::changed (the views redraw the status bar). It works on the workspace (the
// design); the saved flag comes in as a link.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class DesignWorkspace;

// What the status bar reads of the editor and tells it.
struct StatusLinks {
    // A panel's text changed.
    std::function<void()> changed;
    // The saved flag as the current command leaves it.
    std::function<bool()> isSaved;
};

class StatusPanels {
public:
    StatusPanels(DesignWorkspace& workspace, StatusLinks links);
    StatusPanels(const StatusPanels&) = delete;
    StatusPanels& operator=(const StatusPanels&) = delete;

    // ---- what the views read ----
    // The panels' keys in the order the bar shows them ("colTotalTonnage", "colFreeTonnage",
    // "colMaxHeat", "colHeatDissipate", "colFreeSlots", "colBV", "colCost").
    static const QStringList& Keys();
    // The text and tip of a panel by its key.
    QString Text(const QString& key) const { return texts_.value(key); }
    static QString ToolTip(const QString& key);
    // The widest text a panel is expected to show (the window sizes the panel for it once,
    // so that the bar does not change width as the totals change).
    static QString WidestText(const QString& key);
    // True while the design weighs more than its tonnage (the window blinks its warning).
    bool IsOverweight() const { return overweight_; }
    // The text and colour of the saved label ("Saved" green, "Not Saved" red; 0x00BBGGRR).
    QString SavedText() const;
    quint32 SavedColor() const;

    // ---- what the refresh shows ----
    // The design's total and free tonnage.
    void ShowTonnage();
    // The design's maximum heat and heat dissipation.
    void ShowHeat();
    // The free-slot panel as the slot book counts it.
    void ShowFreeSlots(const QString& text);
    // Whether the design is overweight now (exactly 0 free tons is not); not announced on
    // its own, the refresh announces the status bar after it.
    void CheckOverweight();
    // The design's cost and Battle Value computed and shown.
    void GenTotalCostAndBV();

private:
    void setPanel(const QString& key, const QString& text);

    DesignWorkspace& ws_;
    StatusLinks links_;
    QMap<QString, QString> texts_;
    bool overweight_ = false;
};
