#pragma once
// The pick list (the "Select" dialog) as a model: a sorted list of entries, each carrying
// a value of the caller's, the current entry, the type-ahead text and how the dialog was
// left. The caller empties it (ResetList), fills it (AddItem), shows it modally, then reads
// Cancel and, when Cancel is false, the value of the current entry.
//
// The dialog forwards its events here: a change of the search text (SetSearchText), the
// keys pressed in the search box (KeyDown), Select (SelectEntry; also a double click on an
// entry and Enter), Cancel, and a close through the window frame, which counts as Cancel.

#include <QList>
#include <QString>

class PickListModel {
public:
    struct Entry {
        QString text;
        int value = 0;
    };
    // The keys the search box passes on.
    enum class Key { Enter, Up, Down, PageUp, PageDown };

    // The search text emptied, then the list cleared (no current entry).
    void ResetList();
    // Adds an entry at its sorted place (case ignored); the current entry stays the same
    // entry.
    void AddItem(const QString& text, int value);

    int Count() const { return static_cast<int>(entries_.size()); }
    QString Text(int index) const { return entries_.at(index).text; }
    int ItemData(int index) const { return entries_.at(index).value; }
    // The current entry, -1 for none.
    int ListIndex() const { return current_; }
    // Makes an entry current (-1 for none; anything else outside the list is ignored).
    void SetListIndex(int index);
    // The value of the current entry; 0 when there is none.
    int CurrentItemData() const { return current_ >= 0 ? entries_.at(current_).value : 0; }

    QString SearchText() const { return search_; }
    // The type-ahead: the first entry that begins with the text, case ignored, becomes
    // current; an empty text or one that matches nothing leaves the current entry alone.
    void SetSearchText(const QString& text);
    // A key in the search box. Enter is Select; the others move the current entry and do
    // nothing while there is none. Returns true when the dialog is to close (Enter with a
    // current entry).
    bool KeyDown(Key key);

    // Select: with a current entry Cancel becomes false and the dialog closes (true);
    // without one nothing happens and the dialog stays open (false).
    bool SelectEntry();
    // Cancel, or a close through the window frame: Cancel becomes true; the dialog closes.
    void CancelEntry() { cancel_ = true; }

    // How the dialog was left: true for Cancel (and before any answer).
    bool Cancel() const { return cancel_; }
    // The dialog is about to be shown again: no answer yet.
    void BeginShow() { cancel_ = true; }

    // The widest entry's text length in characters (the list's horizontal extent follows it).
    int WidestEntryLength() const { return widest_; }

private:
    QList<Entry> entries_;
    int current_ = -1;
    QString search_;
    bool cancel_ = true;
    int widest_ = 0;
};
