#pragma once
// Random damage spread over the damage editor's lists the way the game does it: the
// damage is split into clusters of the chosen size (the last one smaller when the damage is
// not a multiple of it), each cluster strikes a location rolled on two dice, and a location
// that cannot take it makes the cluster roll again, up to 100 refusals in a row.
//
// Points left at a location are its points less current and permanent damage, so the
// lists never pass what the editor's "Done" accepts. A cluster beyond a location's armor
// (allowed with option 0) fills the armor; the rest goes into the internal structure with
// option 1, as far as the structure has points left; what remains goes, with option 2, to
// the next location of the transfer chart (rear chart with option 4) and is applied there
// the same way; otherwise it is dropped.

#include <QString>
#include <array>
#include <optional>
#include <random>
#include <vector>

class DamageEditorModel;

struct RandomDamageOptions {
    enum Option {
        AllowZeroArmor = 0,
        TransferToInternal = 1,
        TransferToNextLocation = 2,
        ClearExisting = 3,
        RearChart = 4,
    };
    int damage = 5;
    int cluster = 5;
    std::array<bool, 5> options{true, true, true, true, false};
};

class RandomDamage {
public:
    // One generator for the object's life, seeded once (tests give a fixed seed).
    RandomDamage();
    explicit RandomDamage(quint32 seed);

    RandomDamageOptions settings;

    // Two dice, looked up in the hit table (the rear chart with option 4).
    int RollHitLocation();
    // The sum of two dice, 2-12.
    int RollTwoDice();
    // The hit location of a two-dice sum.
    static int HitLocation(int roll, bool rearChart);
    // The next location for damage beyond a location; -1 for none.
    static int GetTransferLocation(int location, bool rearChart);
    int GetTransferLocation(int location) const { return GetTransferLocation(location, rearChart()); }

    // Offers one cluster to a location of the editor: true when it took it.
    bool ApplyLocationDamage(DamageEditorModel& editor, int location, int cluster);

    // "Apply Damage": clears the lists with option 3, then strikes every cluster. Returns
    // the damage that could not be applied (0 normally); when a cluster is refused 100
    // times in a row the run stops and the user is told how much was not applied. A damage
    // or cluster size below 1 changes nothing, not even with option 3 (the window never
    // hands one over).
    int Apply(DamageEditorModel& editor);

    // The cluster sizes for a damage: full clusters and a last, smaller one.
    static std::vector<int> ClusterSizes(int damage, int cluster);

    // Reads a number field's text, both before the focus may leave the field and for
    // "Apply Damage": blanks removed, an empty text becomes "5". Only a whole number of
    // digits from 1 to kMaxFieldValue is taken; anything else gets its message and gives
    // nothing: a text that is no number "You entered an invalid value.", a number that is
    // not a whole one ("5.0", "1e3") or is below 1 "You must enter a whole number greater
    // than zero.", a whole number past the field's range the too-large message.
    static std::optional<int> ReadNumberField(QString& text);

    static constexpr int kMaxFieldValue = 32767;

    static constexpr int kMaxRefusals = 100;

private:
    bool rearChart() const { return settings.options[RandomDamageOptions::RearChart]; }
    // Puts damage into a location past its armor: internal structure, then the transfer
    // chart. Returns nothing; what no location can take is dropped.
    void ApplyBeyondArmor(DamageEditorModel& editor, int location, int rest);
    void ApplyTransferred(DamageEditorModel& editor, int location, int damage, int depth);
    std::mt19937 generator_;
};
