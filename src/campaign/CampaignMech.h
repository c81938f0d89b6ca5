#pragma once
// One member of a campaign unit: the design file it flies, the pilot with two skills, the
// OmniMech configuration and the campaign damage. A plain store: it checks no value and
// opens no design. Damage arrays are addressed by body location (armor 0-10, the last
// three the rear of the left, right and center torso; internal structure and destroyed
// flags 0-7); an index outside them throws SubscriptError and changes nothing.

#include <QString>
#include <QtGlobal>
#include <array>

inline constexpr int kCampaignArmorLocations = 11;
inline constexpr int kCampaignInternalLocations = 8;

class clsCampaignMech {
public:
    bool Active() const { return active_; }
    void SetActive(bool v) { active_ = v; }
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& v) { fileName_ = v; }
    const QString& PilotName() const { return pilotName_; }
    void SetPilotName(const QString& v) { pilotName_ = v; }
    qint16 PilotSkill() const { return pilotSkill_; }
    void SetPilotSkill(qint16 v) { pilotSkill_ = v; }
    qint16 GunnerySkill() const { return gunnerySkill_; }
    void SetGunnerySkill(qint16 v) { gunnerySkill_ = v; }
    const QString& OmniConfig() const { return omniConfig_; }
    void SetOmniConfig(const QString& v) { omniConfig_ = v; }

    qint16 GetArmorDamage(int location) const;
    qint16 GetPermArmorDamage(int location) const;
    qint16 GetIntDamage(int location) const;
    qint16 GetPermIntDamage(int location) const;
    bool IsLocDestroyed(int location) const;
    void SetArmorDamage(int location, qint16 value);
    void SetPermArmorDamage(int location, qint16 value);
    void SetInternalDamage(int location, qint16 value);
    void SetPermInternalDamage(int location, qint16 value);
    void SetDestroyLocStatus(int location, bool destroyed);

    // Every damage value 0 and no location destroyed.
    void ClearDamage();
    bool operator==(const clsCampaignMech&) const = default;

private:
    bool active_ = false;
    QString fileName_;
    QString pilotName_;
    qint16 pilotSkill_ = 0;
    qint16 gunnerySkill_ = 0;
    QString omniConfig_;
    std::array<qint16, kCampaignArmorLocations> permArmorDamage_{};
    std::array<qint16, kCampaignArmorLocations> armorDamage_{};
    std::array<qint16, kCampaignInternalLocations> permIntDamage_{};
    std::array<qint16, kCampaignInternalLocations> intDamage_{};
    std::array<bool, kCampaignInternalLocations> destroyed_{};
};
