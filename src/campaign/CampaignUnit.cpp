/*
 * Keeps a unit's members as owned pointers that never shrink. Adding reuses an inactive slot, and
 * removing only clears the active flag, so handed-out indices stay valid.
 */
#include "campaign/CampaignUnit.h"

#include "common/SubscriptError.h"

// This first member is left at its default, inactive state, so the first AddMech call reuses index
// 0.
clsCampaignUnit::clsCampaignUnit() { members_.push_back(std::make_unique<clsCampaignMech>()); }

// Scans for the first inactive slot and otherwise appends one. Either way the slot receives a
// brand-new member, so nothing from the old occupant survives.
clsCampaignMech& clsCampaignUnit::AddMech(int& index) {
    auto member = std::make_unique<clsCampaignMech>();
    member->SetActive(true);
    index = -1;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (!members_[i]->Active()) {
            index = int(i);
            break;
        }
    }
    if (index < 0) {
        members_.push_back(nullptr);
        index = int(members_.size()) - 1;
    }
    members_[std::size_t(index)] = std::move(member);
    return *members_[std::size_t(index)];
}

clsCampaignMech& clsCampaignUnit::Mech(int index) {
    if (index < 0 || index >= int(members_.size())) throw SubscriptError();
    return *members_[std::size_t(index)];
}

const clsCampaignMech& clsCampaignUnit::Mech(int index) const {
    if (index < 0 || index >= int(members_.size())) throw SubscriptError();
    return *members_[std::size_t(index)];
}

// Goes through Mech, so an index outside the array throws before anything is changed.
void clsCampaignUnit::RemoveMech(int index) { Mech(index).SetActive(false); }
