#pragma once
// The "Setup Mech" pane: one widget per control of the editor's setup model (name, model,
// tonnage and weight class, tech base, rules level, chassis, modifications, OmniMech
// variant, engine, movement, heat sinks, gyro, cockpit, targeting, physical weapons,
// special systems, Artemis, armor and structure types, arm actuators and the component
// tonnages). Each widget is bound both ways to its model (ModelBinder); the pane keeps no
// state of its own. Widgets carry the control's name as their object name.

#include <QWidget>

class DesignEditor;
class ModelBinder;
class QGroupBox;

class SetupPane : public QWidget {
    Q_OBJECT
public:
    explicit SetupPane(DesignEditor& editor, QWidget* parent = nullptr);

    // Draws every control from the model, with the widgets' signals blocked.
    void redraw();

private:
    // The five groups of controls, built in this order (it is the widgets' order), laid in
    // three columns: chassis; engine and special systems; components and arms.
    QGroupBox* buildChassisGroup();
    QGroupBox* buildEngineGroup();
    QGroupBox* buildPartsGroup();
    QGroupBox* buildSpecialGroup();
    QGroupBox* buildArmsGroup();

    DesignEditor& editor_;
    ModelBinder* binder_ = nullptr;
    // Shown only while one of its option boxes is offered.
    QGroupBox* specialBox_ = nullptr;
};
