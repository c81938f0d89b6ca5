#pragma once
// The step-by-step Battle Value breakdown of one design: two lists of lines (defensive and
// offensive), each line a description and a value already turned into text. The Battle
// Value calculation fills a new store on every run; the breakdown window and its printouts
// read it back by index. The store computes nothing and is never saved.

#include <QString>
#include <QtGlobal>
#include <vector>

// One breakdown line.
struct BVDataItem {
    QString Desc;
    QString Value;
    bool operator==(const BVDataItem&) const = default;
};

class BVDataStore {
public:
    // The description of the placeholder line that a list holds until its first line.
    static const QString& PlaceholderDesc();

    // Both lists start with one placeholder line ("-1", empty value).
    BVDataStore();

    // Appends a line to the defensive (isDefensive) or offensive list. A number value is
    // stored as its number text, a text value unchanged. The first line of a list replaces
    // its placeholder.
    void AddItem(const QString& desc, const QString& value, bool isDefensive);
    void AddItem(const QString& desc, const char* value, bool isDefensive);
    void AddItem(const QString& desc, int value, bool isDefensive);
    void AddItem(const QString& desc, double value, bool isDefensive);

    qint16 DefensiveItemCount() const;
    QString GetDefensiveDesc(qint16 index) const;
    QString GetDefensiveValue(qint16 index) const;
    QString GetOffensiveDesc(qint16 index) const;
    QString GetOffensiveValue(qint16 index) const;
    qint16 OffensiveItemCount() const;

    // The number text of a value (common NumberText), with whole numbers written directly.
    static QString NumberTextOf(double value);

    // The lines of each list in order (placeholder included while it stands).
    const std::vector<BVDataItem>& DefensiveItems() const { return defensive_; }
    const std::vector<BVDataItem>& OffensiveItems() const { return offensive_; }

private:
    void store(BVDataItem item, bool isDefensive);

    std::vector<BVDataItem> defensive_;
    std::vector<BVDataItem> offensive_;
};
