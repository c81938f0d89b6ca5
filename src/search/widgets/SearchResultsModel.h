#pragma once
// The result rows of a search window: a table model of SearchResultRow in the order the
// walk found them, and the sorting proxy in front of it. Until a column header is clicked
// the rows stay in the order found; after a click they are sorted by that column,
// ascending: the figure columns (tonnage, tech level) by value, the others as text without
// regard to case (common/CaseOrder.h); rows that arrive later take their place in that
// order.

#include <QAbstractTableModel>
#include <QList>
#include <QSortFilterProxyModel>

#include "search/SearchWalk.h"

class SearchResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void append(const SearchResultRow& row);
    void clear();
    const SearchResultRow& row(int index) const { return rows_.at(index); }
    const QList<SearchResultRow>& rows() const { return rows_; }

private:
    QList<SearchResultRow> rows_;
};

class SearchResultsProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit SearchResultsProxy(QObject* parent = nullptr);
    // The full path of the file of a proxy row.
    QString pathAt(int proxyRow) const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
