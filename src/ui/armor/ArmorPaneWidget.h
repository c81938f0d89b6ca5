#pragma once
// The "Armor and Internals" tab: the diagram with its location labels and patchwork combo
// boxes (each box arranged beside its label, in the room around the picture), the scroll
// bar, "Balance Armor Locations", the totals line with its bar, the two panels that "Switch
// Armor Diagram" swaps, and the "Points", "Tonnage" and "Maximize" buttons. The widgets draw
// the ArmorPane model and forward the user's actions to it (a patchwork combo's choice to
// the owner of the armor model, as a control's change); the keys that step the scroll bar
// are taken here, once per press, while the tab shows. The lower part of the right-hand
// column is left free for the armor and structure types, CASE and turrets.

#include <QWidget>
#include <array>

#include "armor/ArmorPane.h"

class ArmorBar;
class ArmorDiagram;
class ArmorLocLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

class ArmorPaneWidget : public QWidget {
    Q_OBJECT
public:
    // The owner calls refresh() whenever the pane changes (the editor names the armor pane).
    // The widgets read pane and hand the user's actions to input, the patchwork combos'
    // choices to changes (the owner of the pane's model).
    ArmorPaneWidget(const ArmorPane& pane, ArmorPaneInput& input, ControlChanges& changes,
                    QWidget* parent = nullptr);

    // Redraws every control from the model.
    void refresh();
    // The virtual key code of a key press that steps the armor (0 for any other key).
    static int ArmorKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

    ArmorDiagram* picArmor = nullptr;
    std::array<ArmorLocLabel*, armor::kArmorLocations> lblArmorLoc{};
    std::array<QComboBox*, armor::kArmorLocations> cmboPatchwork{};
    QScrollBar* scrlArmor = nullptr;
    QCheckBox* CBoxBalanceArmor = nullptr;
    ArmorBar* picArmorTotal = nullptr;
    QLabel* lblArmorTotal = nullptr;
    QPushButton* cmdSwitchArmor = nullptr;
    std::array<QWidget*, 2> frameArmorDiagram{};
    ArmorBar* picArmorCurLoc = nullptr;
    QLabel* lblArmPercent = nullptr;
    std::array<ArmorBar*, 8> picArmGraphVert{};  // by body location
    std::array<QLabel*, 8> lblVertGraphLoc{};    // the caption above each bar, by body location
    QPushButton* PButArmorAddPoints = nullptr;
    QPushButton* PButArmorAddTonnage = nullptr;
    QPushButton* PButMaxArmor = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    // The parts of build, in this order (it is the widgets' order).
    void buildDiagram();
    void buildTotalsColumn();
    void buildLocationPanels();
    void buildArmorButtons();
    void placeLabels();
    void placePatchworkBoxes();
    void showPatchworkBox(int loc);
    static int patchworkComboWidth(const QComboBox* combo, bool current = false);
    void scrollMoved(int value);

    const ArmorPane& pane_;
    ArmorPaneInput& input_;
    ControlChanges& changes_;
    bool syncing_ = false;
    std::array<bool, armor::kArmorLocations> patchworkReady_{};  // readied by showPatchworkBox
};
