#pragma once
// The weapon-model picker: the models offered for one weapon type, in the order added,
// with Add (a custom model), Select and Cancel. The dialog (frmWeapManu) draws this model;
// the caller fills it, shows it and reads Cancelled() and SelectedText() afterwards.

#include <QString>
#include <QStringList>
#include <functional>

class WeaponModelPicker {
public:
    // The text of the picker's information label.
    static QString InfoText();

    void AddItem(const QString& text) { items_.append(text); }
    const QStringList& Items() const { return items_; }
    // The position of an entry equal to text without regard to case, or -1.
    int FindIgnoringCase(const QString& text) const;

    int Selected() const { return selected_; }
    void Select(int position);
    QString SelectedText() const { return selected_ >= 0 ? items_.at(selected_) : QString(); }

    bool Cancelled() const { return cancel_; }
    // True once Select or Cancel has ended the picker.
    bool Finished() const { return finished_; }

    // The buttons (a double click on the list is Select).
    void Add();
    void SelectCommand();
    void CancelCommand();

    std::function<void()> changed;

private:
    void notify() {
        if (changed) changed();
    }

    QStringList items_;
    int selected_ = -1;
    bool cancel_ = true;  // a picker closed any other way counts as cancelled
    bool finished_ = false;
};
