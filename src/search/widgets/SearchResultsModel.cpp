/*
 * Holds the found rows in a flat list that views read through a sorting proxy. append announces a
 * single row inserted at the end, so the proxy places each new row at once within the sort in
 * force; clear resets the whole model. A row's file path travels under Qt::UserRole, which pathAt
 * reads back through the proxy.
 */
#include "search/widgets/SearchResultsModel.h"

#include "common/CaseOrder.h"

int SearchResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int SearchResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(SearchResultColumnTitles().size());
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
    // An invalid index or a row past the end gives an empty value; a column past the row's texts
    // gives an empty value through value().
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return rows_.at(index.row()).columns().value(index.column());
    if (role == Qt::UserRole) return rows_.at(index.row()).Path;
    return {};
}

QVariant SearchResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return SearchResultColumnTitles().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void SearchResultsModel::append(const SearchResultRow& row) {
    beginInsertRows(QModelIndex(), int(rows_.size()), int(rows_.size()));
    rows_.append(row);
    endInsertRows();
}

void SearchResultsModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

SearchResultsProxy::SearchResultsProxy(QObject* parent) : QSortFilterProxyModel(parent) {
    // Dynamic sorting lets rows appended during the walk be placed into the current order as they
    // arrive.
    setDynamicSortFilter(true);
}

QString SearchResultsProxy::pathAt(int proxyRow) const {
    return data(index(proxyRow, 0), Qt::UserRole).toString();
}

// Compares the cells' display texts: figure columns by value, the others ignoring case.
bool SearchResultsProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QString a = left.data().toString();
    const QString b = right.data().toString();
    const int c =
        SearchResultColumnIsFigure(left.column()) ? CompareFigures(a, b) : CompareIgnoringCase(a, b);
    // Equal texts keep the order in which the rows were found.
    return c != 0 ? c < 0 : left.row() < right.row();
}
