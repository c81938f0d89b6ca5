#pragma once
// The list of the batch printing window: one row per listed design file with the nine
// column texts of a search result row, the full path (the file the loops print) and the
// names of the design's stored OmniMech configurations, kept as a list so that a name
// holding "," stays whole. The window shows it; the print and export loops read a snapshot
// of its rows in the order shown.

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Mech;
struct SearchResultRow;

struct BatchRow {
    // "Filename" to "Available Configs", in column order.
    QStringList texts;
    // The full path of the file (the row's tag).
    QString path;
    // The stored configurations in index order (a locked OmniMech only).
    QStringList configNames;

    QString omniConfig() const;
};

// What a loop needs of one row: the file and the configuration to print.
struct BatchJob {
    QString path;
    QString omniConfig;
};

class BatchListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColFilename,
        ColName,
        ColModel,
        ColTonnage,
        ColSpeed,
        ColTechBase,
        ColTechLevel,
        ColOmniConfig,
        ColAvailableConfigs,
        ColumnCount
    };
    static const QStringList& ColumnTitles();

    explicit BatchListModel(QObject* parent = nullptr);

    // The row of a design read from path: the texts of a search result row.
    static BatchRow RowFor(const Mech& mech, const QString& path);
    // The row of a design that the folder walk found. readFile reads a found file as the walk
    // reads it (the search's ReadSearchedMechFile), for the configuration names.
    static BatchRow RowFromSearch(const SearchResultRow& found,
                                  const std::function<bool(const QString& path, Mech& mech)>& readFile);

    // Reads the file quietly into a new design and appends its row; false (nothing added,
    // nothing shown) when the file does not open.
    bool AddFile(const QString& path);
    void AppendRow(const BatchRow& row);
    void RemoveRow(int row);
    void Clear();
    // Sorts the rows by the text of a column, ascending, case ignored; rows with equal
    // texts keep their order, so a second sort by the same column changes nothing.
    void SortByColumn(int column);

    int Count() const { return static_cast<int>(rows_.size()); }
    const BatchRow& Row(int row) const { return rows_.at(row); }
    // The configurations the row offers for a change; empty when it offers none (no
    // OmniMech, or one whose base chassis is not locked).
    QStringList ConfigChoices(int row) const;
    // Makes a stored configuration the row's "Omni Config"; false (nothing changed) for a
    // name the row does not offer.
    bool SetOmniConfig(int row, const QString& name);
    // The rows as the loops work on them, in the order shown.
    QList<BatchJob> Snapshot() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<BatchRow> rows_;
};
