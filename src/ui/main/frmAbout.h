#pragma once
// The about box: the program's icon, title and version, a description, the author's name
// as a link that opens an e-mail to him through the desktop's mail handler, the
// ownership, trademark and disclaimer notices, and a button that starts the platform's
// system-information tool.

#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;

// A label that reports clicks (the e-mail link).
class ClickableLabel;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // The programs tried, in order, as the system-information tool (looked up on PATH).
    static QStringList SystemInfoToolNames();
    // The full path of the first of them that is installed; empty when none is.
    static QString FindSystemInfoTool();
    // Starts the system-information tool as a program of its own; when none is installed
    // or it does not start: "System Information Is Unavailable At This Time".
    static void StartSysInfo();

    // The author's mail link ("mailto:...") that a click on lblEmailJorv opens.
    static QString AuthorMailLink();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription[2] = {nullptr, nullptr};
    ClickableLabel* lblEmailJorv = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

private:
    void lblEmailJorv_Click();
};

class ClickableLabel : public QWidget {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);
    QLabel* label() const { return label_; }
    QString text() const;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* label_;
};
