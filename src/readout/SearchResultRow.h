#pragma once
// A design as the result lists of the search and of the batch printing show it: one row of
// texts per design file.

#include <QString>
#include <QStringList>

class Mech;

// One found design, as the result lists show it.
struct SearchResultRow {
    QString Path{};              // "File Name": the folder, "/" and the file name
    QString MechName{};          // "Mech Name"
    QString MechModel{};         // "Mech Ref"
    QString Tonnage{};           // "Tonnage", decimal
    QString Speed{};             // "Speed", see SearchSpeedText
    QString TechBase{};          // "Tech Base", the tech base's name
    QString TechLevel{};         // "Tech Level", decimal
    QString CurrentConfig{};     // "Current Config"
    QString AvailableConfigs{};  // "Available Configs"

    // The texts in column order ("File Name" first).
    QStringList columns() const;
    bool operator==(const SearchResultRow&) const = default;
};

// The column captions of the result lists, in column order.
QStringList SearchResultColumnTitles();
// Whether a column holds a number ("Tonnage", "Tech Level"): its rows sort by value.
bool SearchResultColumnIsFigure(int column);

// The speed text: walking MP W; " [2W]" with exactly one of MASC and supercharger,
// " [RoundDown(2.5 W)]" with both; then "/" running "/" jumping: 5 [10]/8/0.
QString SearchSpeedText(const Mech& mech);
// The current configuration: CurrentConfig for a locked OmniMech, "Base" for an unlocked
// one, "N/A" for a design that is no OmniMech.
QString SearchCurrentConfigText(const Mech& mech);
// All configuration names joined by "," (no blanks) for a locked OmniMech, "N/A" otherwise.
QString SearchAvailableConfigsText(const Mech& mech);
// The whole row of a design read from path.
SearchResultRow MakeSearchResultRow(const Mech& mech, const QString& path);
