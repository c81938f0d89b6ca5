#pragma once
// The generic items (armor, structure, heat sinks, jump jets and the like) that a design
// carries but has not yet placed into critical slots, one row per item code. A plain
// list model: the allocation code decides what goes in; a list widget shows the rows and
// connects to the change notification. Rows are numbered from 1.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct UnallocatedItemRow {
    int count = 0;  // units still to place (the row text)
    QString name;   // display name of the item
    int unitSlots = 0;  // slots of one unit
    QString code;   // item code (such as "cHS")

    bool operator==(const UnallocatedItemRow&) const = default;
};

class UnallocatedItemsList {
public:
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The row at a number from 1; a number outside 1 to RowCount throws std::out_of_range.
    const UnallocatedItemRow& Row(int row) const;
    // Appends a row and returns its number.
    int AddRow(const UnallocatedItemRow& row);
    void SetCount(int row, int count);
    // The slots of one unit of a row (a variable-size item resized while it waits).
    void SetUnitSlots(int row, int unitSlots);
    void RemoveRow(int row);
    void Clear();
    // The first row with that item code (exact comparison), if any.
    std::optional<int> FindRowByCode(const QString& code) const;

    void SetChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    size_t checked(int row) const;
    void changed() const {
        if (onChange_) onChange_();
    }

    std::vector<UnallocatedItemRow> rows_;
    std::function<void()> onChange_;
};
