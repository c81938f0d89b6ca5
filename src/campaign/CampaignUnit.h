#pragma once
// A campaign unit: a name and the array of every member ever added. Members are never
// taken out, only marked inactive, so an index handed out by AddMech names the same
// element for the life of the unit; AddMech reuses the first inactive element with a new,
// empty member. A new unit holds one inactive member at index 0.

#include <QString>
#include <memory>
#include <vector>

#include "campaign/CampaignMech.h"

class clsCampaignUnit {
public:
    clsCampaignUnit();

    // Adds a fresh, active member and returns it with its index.
    clsCampaignMech& AddMech(int& index);
    // The member at index, active or not; SubscriptError outside the array.
    clsCampaignMech& Mech(int index);
    const clsCampaignMech& Mech(int index) const;
    // Marks the member at index inactive (its data stays until the element is reused).
    void RemoveMech(int index);
    int Count() const { return int(members_.size()); }

    const QString& UnitName() const { return name_; }
    void SetUnitName(const QString& name) { name_ = name; }

private:
    QString name_;
    std::vector<std::unique_ptr<clsCampaignMech>> members_;
};
