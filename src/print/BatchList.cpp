/*
 * Builds the batch list's rows from a design read from disk or from a folder-walk search result,
 * and keeps them in a Qt table model that the window shows and edits. A row carries the
 * search-result column texts, the file path and, for a locked OmniMech, its stored configuration
 * names. AddFile and AppendRow insert rows inside the model's insert notifications, and
 * SortByColumn reorders them inside a layout change. SetOmniConfig accepts only names that
 * ConfigChoices offers, and Snapshot turns the rows into path and configuration jobs in their
 * current order.
 */
#include "print/BatchList.h"

#include <algorithm>

#include "common/CaseOrder.h"
#include "design/Mech.h"
#include "files/MechFileIO.h"
#include "readout/SearchResultRow.h"

namespace {
// "N/A" in the Omni Config column marks a row that offers no configurations; both RowFromSearch
// and ConfigChoices test against it.
const QString kNA = QStringLiteral("N/A");

// The stored configurations of a locked OmniMech, in index order.
QStringList ConfigNames(const Mech& mech) {
    QStringList names;
    // An OmniMech whose base is not locked gives an empty list, as a non-Omni design does, so its
    // row offers no choices.
    if (mech.IsOmniMech() && mech.OmniBaseLocked())
        for (qint16 i = 0; i < mech.OmniConfigCount(); ++i) names.append(mech.GetOmniConfigName(i));
    return names;
}
}  // namespace

QString BatchRow::omniConfig() const { return texts.value(BatchListModel::ColOmniConfig); }

const QStringList& BatchListModel::ColumnTitles() {
    static const QStringList titles{
        QStringLiteral("Filename"),   QStringLiteral("Name"),        QStringLiteral("Model"),
        QStringLiteral("Tonnage"),    QStringLiteral("Speed"),       QStringLiteral("Tech Base"),
        QStringLiteral("Tech Level"), QStringLiteral("Omni Config"), QStringLiteral("Available Configs"),
    };
    return titles;
}

BatchListModel::BatchListModel(QObject* parent) : QAbstractTableModel(parent) {}

BatchRow BatchListModel::RowFor(const Mech& mech, const QString& path) {
    return BatchRow{MakeSearchResultRow(mech, path).columns(), path, ConfigNames(mech)};
}

BatchRow BatchListModel::RowFromSearch(const SearchResultRow& found,
                                       const std::function<bool(const QString& path, Mech& mech)>& readFile) {
    BatchRow row{found.columns(), found.Path, QStringList()};
    // The walk hands over the names joined by ","; a locked OmniMech's file is read again
    // for the names themselves, which may hold a ",".
    if (found.CurrentConfig != kNA && found.CurrentConfig != QLatin1String("Base")) {
        Mech mech;
        if (readFile(found.Path, mech)) row.configNames = ConfigNames(mech);
    }
    return row;
}

bool BatchListModel::AddFile(const QString& path) {
    Mech mech;
    QString reason;
    if (!TOpenMech(mech, path, true, reason)) return false;
    AppendRow(RowFor(mech, path));
    return true;
}

void BatchListModel::AppendRow(const BatchRow& row) {
    // Appending at Count() puts the new row after the last one. The begin and end calls must
    // bracket the change so that attached views stay in step.
    const int at = Count();
    beginInsertRows(QModelIndex(), at, at);
    rows_.append(row);
    endInsertRows();
}

void BatchListModel::RemoveRow(int row) {
    if (row < 0 || row >= Count()) return;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.removeAt(row);
    endRemoveRows();
}

void BatchListModel::Clear() {
    if (rows_.isEmpty()) return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void BatchListModel::SortByColumn(int column) {
    if (column < 0 || column >= ColumnCount) return;
    emit layoutAboutToBeChanged();
    // Tonnage and tech level are figures and sort by value (90 before 100), as in the search
    // results whose texts the rows share; every other column sorts as text.
    const bool figures = column == ColTonnage || column == ColTechLevel;
    std::stable_sort(rows_.begin(), rows_.end(), [column, figures](const BatchRow& a, const BatchRow& b) {
        // A row with fewer texts than the column index gets an empty string from value(), so it
        // sorts as blank.
        const QString& left = a.texts.value(column);
        const QString& right = b.texts.value(column);
        return (figures ? CompareFigures(left, right) : CompareIgnoringCase(left, right)) < 0;
    });
    emit layoutChanged();
}

QStringList BatchListModel::ConfigChoices(int row) const {
    if (row < 0 || row >= Count() || rows_.at(row).omniConfig() == kNA) return QStringList();
    return rows_.at(row).configNames;
}

bool BatchListModel::SetOmniConfig(int row, const QString& name) {
    // ConfigChoices also rejects a row out of range, so rows_[row] below is always valid.
    if (!ConfigChoices(row).contains(name)) return false;
    BatchRow& r = rows_[row];
    // Picking the name already shown returns true without emitting dataChanged.
    if (r.texts[ColOmniConfig] == name) return true;
    r.texts[ColOmniConfig] = name;
    emit dataChanged(index(row, ColOmniConfig), index(row, ColOmniConfig));
    return true;
}

QList<BatchJob> BatchListModel::Snapshot() const {
    QList<BatchJob> jobs;
    jobs.reserve(rows_.size());
    for (const BatchRow& row : rows_) jobs.append(BatchJob{row.path, row.omniConfig()});
    return jobs;
}

int BatchListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

int BatchListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BatchListModel::data(const QModelIndex& index, int role) const {
    // Only the display role is served; any other role gets an empty QVariant.
    if (!index.isValid() || index.row() >= Count() || role != Qt::DisplayRole) return QVariant();
    return rows_.at(index.row()).texts.value(index.column());
}

QVariant BatchListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
    return ColumnTitles().value(section);
}
