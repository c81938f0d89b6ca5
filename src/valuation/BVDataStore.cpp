#include "valuation/BVDataStore.h"

#include <cmath>

#include "common/Numbers.h"

QString BVDataStore::NumberTextOf(double value) {
    // Whole numbers below 10^15 keep every digit within 15 significant digits, so their
    // number text is their integer text.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return value == 0 ? QStringLiteral("0") : QString::number(static_cast<qint64>(value));
    // A value that is the nearest double to a number of at most four decimals (and below
    // 10^10, so at most 14 significant digits) reads as that number at 15 digits.
    if (std::isfinite(value) && std::fabs(value) < 1e10) {
        const double k = std::round(value * 10000);
        if (k / 10000 == value) {
            const qint64 scaled = static_cast<qint64>(std::fabs(k));
            QString decimals = QString::number(scaled % 10000).rightJustified(4, QLatin1Char('0'));
            while (decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
            QString text = value < 0 ? QStringLiteral("-") : QString();
            text += QString::number(scaled / 10000);
            text += QLatin1Char('.');
            text += decimals;
            return text;
        }
    }
    // The general conversion is far slower.
    return NumberText(value);
}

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
    store(BVDataItem{desc, NumberTextOf(value)}, isDefensive);
}

qint16 BVDataStore::DefensiveItemCount() const { return static_cast<qint16>(defensive_.size()); }
qint16 BVDataStore::OffensiveItemCount() const { return static_cast<qint16>(offensive_.size()); }

QString BVDataStore::GetDefensiveDesc(qint16 index) const { return defensive_.at(index).Desc; }
QString BVDataStore::GetDefensiveValue(qint16 index) const { return defensive_.at(index).Value; }
QString BVDataStore::GetOffensiveDesc(qint16 index) const { return offensive_.at(index).Desc; }
QString BVDataStore::GetOffensiveValue(qint16 index) const { return offensive_.at(index).Value; }
