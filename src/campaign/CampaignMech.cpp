/*
 * Stores one campaign member and its damage per body location. Every damage getter and setter
 * reaches its array through one bounds-checked helper. ClearDamage resets all of the damage at
 * once.
 */
#include "campaign/CampaignMech.h"

#include "common/SubscriptError.h"

namespace {

// Returns a reference, so the same helper serves reads and writes. Its check runs before any
// access, so a bad index throws and writes nothing. For example, IsLocDestroyed(8) throws because
// destroyed_ holds only 8 entries.
template <typename Array>
auto& At(Array& values, int location) {
    if (location < 0 || location >= int(values.size())) throw SubscriptError();
    return values[std::size_t(location)];
}

}  // namespace

qint16 clsCampaignMech::GetArmorDamage(int location) const { return At(armorDamage_, location); }
qint16 clsCampaignMech::GetPermArmorDamage(int location) const { return At(permArmorDamage_, location); }
qint16 clsCampaignMech::GetIntDamage(int location) const { return At(intDamage_, location); }
qint16 clsCampaignMech::GetPermIntDamage(int location) const { return At(permIntDamage_, location); }
bool clsCampaignMech::IsLocDestroyed(int location) const { return At(destroyed_, location); }
void clsCampaignMech::SetArmorDamage(int location, qint16 value) { At(armorDamage_, location) = value; }
void clsCampaignMech::SetPermArmorDamage(int location, qint16 value) {
    At(permArmorDamage_, location) = value;
}
void clsCampaignMech::SetInternalDamage(int location, qint16 value) { At(intDamage_, location) = value; }
void clsCampaignMech::SetPermInternalDamage(int location, qint16 value) {
    At(permIntDamage_, location) = value;
}
void clsCampaignMech::SetDestroyLocStatus(int location, bool destroyed) {
    At(destroyed_, location) = destroyed;
}

// Touches only the five damage arrays; the pilot, file, configuration and active flag stay as they
// were.
void clsCampaignMech::ClearDamage() {
    permArmorDamage_.fill(0);
    armorDamage_.fill(0);
    permIntDamage_.fill(0);
    intDamage_.fill(0);
    destroyed_.fill(false);
}
