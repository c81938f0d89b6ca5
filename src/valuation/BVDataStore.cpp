#include "valuation/BVDataStore.h"

#include "common/Numbers.h"

const QString& BVDataStore::PlaceholderDesc() {
    static const QString kPlaceholder = QStringLiteral("-1");
    return kPlaceholder;
}

BVDataStore::BVDataStore()
    : defensive_{BVDataItem{PlaceholderDesc(), QString()}},
      offensive_{BVDataItem{PlaceholderDesc(), QString()}} {
    defensive_.reserve(48);
    offensive_.reserve(64);
}

void BVDataStore::store(BVDataItem item, bool isDefensive) {
    std::vector<BVDataItem>& list = isDefensive ? defensive_ : offensive_;
    // A list whose first line still reads "-1" keeps its size: that line is overwritten.
    if (list.front().Desc == PlaceholderDesc())
        list.back() = std::move(item);
    else
        list.push_back(std::move(item));
}

void BVDataStore::AddItem(const QString& desc, const QString& value, bool isDefensive) {
    store(BVDataItem{desc, value}, isDefensive);
}

void BVDataStore::AddItem(const QString& desc, const char* value, bool isDefensive) {
    store(BVDataItem{desc, QString::fromLatin1(value)}, isDefensive);
}

void BVDataStore::AddItem(const QString& desc, int value, bool isDefensive) {
    store(BVDataItem{desc, NumberText(value)}, isDefensive);
}

void BVDataStore::AddItem(const QString& desc, double value, bool isDefensive) {
    store(BVDataItem{desc, NumberText(value)}, isDefensive);
}

qint16 BVDataStore::DefensiveItemCount() const { return static_cast<qint16>(defensive_.size()); }
qint16 BVDataStore::OffensiveItemCount() const { return static_cast<qint16>(offensive_.size()); }

QString BVDataStore::GetDefensiveDesc(qint16 index) const { return defensive_.at(index).Desc; }
QString BVDataStore::GetDefensiveValue(qint16 index) const { return defensive_.at(index).Value; }
QString BVDataStore::GetOffensiveDesc(qint16 index) const { return offensive_.at(index).Desc; }
QString BVDataStore::GetOffensiveValue(qint16 index) const { return offensive_.at(index).Value; }
