#pragma once
// The editor's dialogs answered by the test: each dialog runs the test's answer over its
// model; a dialog without an answer leaves its model as it was, as when no dialogs are
// installed. Installed on an editor with SetDialogs.

#include <functional>

#include "editor/EditorDialogs.h"

class ScriptedEditorDialogs final : public EditorDialogs {
public:
    std::function<void(PickListModel&)> pickList;
    std::function<void(SelAllocModel&)> selAlloc;
    std::function<void(SpreadModel&)> spread;
    std::function<void(AdjustPositionModel&)> adjustPosition;
    std::function<void(const Mech&)> variantComparison;

    void ShowPickList(PickListModel& model) override {
        if (pickList) pickList(model);
    }
    void ShowSelAlloc(SelAllocModel& model) override {
        if (selAlloc) selAlloc(model);
    }
    void ShowSpread(SpreadModel& model) override {
        if (spread) spread(model);
    }
    void ShowAdjustPosition(AdjustPositionModel& model) override {
        if (adjustPosition) adjustPosition(model);
    }
    void ShowVariantComparison(const Mech& mech) override {
        if (variantComparison) variantComparison(mech);
    }
};
