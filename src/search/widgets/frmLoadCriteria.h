#pragma once
// "Select Criteria": the browser of the saved criteria files. LoadFiles lists every
// acceptable criteria file (ListCriteriaFiles) by its description and date; Open or a
// double click on a row chooses it, Delete removes a file after a question. The caller
// reads Cancel after the modal show and, when it is False, the chosen row's path
// (chosenPath). Cancel starts True: Cancel, Escape and the frame's close all leave it so.

#include <QDialog>
#include <QList>

#include "search/CriteriaFile.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class frmLoadCriteria : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadCriteria(QWidget* parent = nullptr);

    // Adds a row per acceptable criteria file; found is true when the list holds a row.
    void LoadFiles(bool& found);

    // The path of the chosen row; "" when no row is chosen.
    QString chosenPath() const;

    void Open();
    void Delete();
    void reject() override;

    bool Cancel = true;

    QLabel* Label1 = nullptr;
    QTreeWidget* lvwCriteria = nullptr;
    QPushButton* PButDelete = nullptr;
    QPushButton* PButOpen = nullptr;
    QPushButton* PButCancel = nullptr;
};
