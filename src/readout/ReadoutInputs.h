#pragma once
// What the technical readout (text export and printout) takes from the history pane: the
// texts of the eight list fields, the five free texts and the weapon-manufacturer rows.

#include <QList>
#include <QString>
#include <array>

// One row of the weapon-manufacturer list: one weapon type of the design.
struct WeaponModelRow {
    QString count;  // number of weapon-list entries of the type, as text
    QString name;   // the weapon's display name
    QString model;  // its manufacturer/model, "unknown" when the design holds none
    qint16 dbIndex = -1;
};

struct ReadoutInputs {
    static constexpr int kFields = 8;  // manufacturer .. targeting system
    static constexpr int kTexts = 5;   // overview .. known variants
    std::array<QString, kFields> fields;
    std::array<QString, kTexts> texts;
    QList<WeaponModelRow> weapons;
};
