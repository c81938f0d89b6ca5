// The keys of the "Select Equipment" tab: the type-ahead search box over the available
// list and the character typed in that list.

#include "editor/DesignEditor.h"

void DesignEditor::ConnectEquipmentTabHandlers() {
    equipment.txtAvailSearch.onChange = Command([this] { txtAvailSearch_Change(); });
}

void DesignEditor::txtAvailSearch_Change() {
    if (equipment.LBoxAvailEQ.Search(equipment.txtAvailSearch.text) >= 0) changed(EditorPane::Equipment);
}

void DesignEditor::txtAvailSearch_GotFocus() { equipment.txtAvailSearch.SelectAll(); }

void DesignEditor::txtAvailSearch_KeyDown(int keyCode) {
    TypeAheadListModel& list = equipment.LBoxAvailEQ;
    if (keyCode == TypeAheadListModel::KeyEnter) {
        Weapons().AddWeaponItems();
        // The next character typed replaces the text and starts a new search.
        equipment.txtAvailSearch.SelectAll();
        changed(EditorPane::Equipment);
        return;
    }
    if (list.MoveKey(keyCode)) changed(EditorPane::Equipment);
}

void DesignEditor::LBoxAvailEQ_KeyPress(const QString& typed) {
    SearchTextModel& box = equipment.txtAvailSearch;
    // The box holds the character alone and the list searches for it.
    box.Show(typed);
    txtAvailSearch_Change();
    box.selStart = static_cast<int>(box.text.size());
    box.selLength = 0;
    changed(EditorPane::Equipment);
}
