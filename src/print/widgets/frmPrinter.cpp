/*
 * Builds the Print dialog from twip-designed places, moves controls right or down where their
 * captions take more room than designed, and fills both pilot boxes from the pilot list it holds
 * by reference, so that list must outlive the dialog. Typing in or choosing from a pilot box runs
 * a lookup that sets that row's two skill boxes. The caller runs the dialog modally, then reads
 * Cancel() and Settings(). "&Print" clears the cancel flag before accepting. "&Cancel", Escape and
 * a close by the frame all end in reject(), which sets the flag. "&Edit Pilots" edits the same
 * list and then refills both pilot boxes.
 */
#include "print/widgets/frmPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>
#include <tuple>

#include "common/Log.h"
#include "common/widgets/ObjectNames.h"
#include "common/widgets/WindowFrames.h"
#include "print/PilotList.h"
#include "print/widgets/TwipsPlacement.h"
#include "print/widgets/frmEditPilots.h"
#include "valuation/widgets/TwipsGeometry.h"

namespace {

// lookUp sets the skill boxes by position in this list: position 0 is "None" and skill k sits at
// position k + 1, so a skill of 4 is position 5.
const QStringList kSkillEntries = {QStringLiteral("None"), QStringLiteral("0"), QStringLiteral("1"),
                                   QStringLiteral("2"),    QStringLiteral("3"), QStringLiteral("4"),
                                   QStringLiteral("5"),    QStringLiteral("6"), QStringLiteral("7")};

QLabel* label(QWidget* parent, const QString& text, const char* name, double l, double t, double w,
              double h) {
    auto* lbl = Named(new QLabel(text, parent), name);
    PlaceControlTwips(lbl, l, t, w, h);
    return lbl;
}

// Each skill box starts on "None", so a pilot with no lookup result prints "None" until a skill is
// chosen.
QComboBox* skillBox(QWidget* parent, const char* name, double l, double t) {
    auto* box = Named(new QComboBox(parent), name);
    box->addItems(kSkillEntries);
    box->setCurrentIndex(0);
    PlaceControlTwips(box, l, t, 735, 315);
    return box;
}

// The box is editable but inserts nothing, so a typed name never joins the list; it is still read
// through currentText.
QComboBox* pilotBox(QWidget* parent, const char* name, double l, double t, double w) {
    auto* box = Named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // No completion: a listed name completed into the box would be looked up in place of
    // the name being typed and give a new pilot a listed pilot's skills.
    box->setCompleter(nullptr);
    PlaceControlTwips(box, l, t, w, 315);
    return box;
}

}  // namespace

frmPrinter::frmPrinter(PilotList& pilots, QWidget* parent) : QDialog(parent), pilots_(pilots) {
    setObjectName(QStringLiteral("frmPrinter"));
    setWindowTitle(QStringLiteral("Print"));
    SetFixedDialogFrame(this);
    setFont(DialogFont());

    Frame1 = Named(new QGroupBox(QStringLiteral("Printout Style"), this), "Frame1");
    PlaceTwips(Frame1, 120, 120, 4335, 735);
    RButPrintoutType[0] =
        Named(new QRadioButton(QStringLiteral("Standard sheet"), Frame1), "RButPrintoutType0");
    PlaceControlTwips(RButPrintoutType[0], 240, 240, 3855, 195);
    RButPrintoutType[1] =
        Named(new QRadioButton(QStringLiteral("Non-Graphical sheet"), Frame1), "RButPrintoutType1");
    PlaceControlTwips(RButPrintoutType[1], 240, 480, 3855, 195);
    RButPrintoutType[0]->setChecked(true);
    // The frame's caption takes more room here than designed: the buttons go below it and
    // the frame grows by as much (the designed gap below it takes that up).
    Frame1->ensurePolished();
    const int below = Frame1->contentsRect().top() - RButPrintoutType[0]->y();
    if (below > 0) {
        for (QRadioButton* b : RButPrintoutType) b->move(b->x(), b->y() + below);
        Frame1->resize(Frame1->width(), Frame1->height() + below);
    }

    lblPilotDesc = label(this, QStringLiteral("Pilot Name:"), "lblPilotDesc", 240, 1200, 810, 195);
    cmboPilot = pilotBox(this, "cmboPilot", 1200, 1140, 3135);
    lblPilotSkills =
        label(this, QStringLiteral("Gunnery/Pilotting Skills:"), "lblPilotSkills", 360, 1560, 1680, 195);
    cmboPilotGun = skillBox(this, "cmboPilotGun", 2400, 1560);
    lblPilotMid = label(this, QStringLiteral("/"), "lblPilotMid", 3240, 1560, 255, 255);
    cmboPilotPilot = skillBox(this, "cmboPilotPilot", 3600, 1560);
    CBoxAdjustBV =
        Named(new QCheckBox(QStringLiteral("Adjust Battle Value for pilot's skills"), this), "CBoxAdjustBV");
    PlaceControlTwips(CBoxAdjustBV, 600, 2040, 3495, 195);
    CBoxAdjustBV->setChecked(true);

    lblCommandPilotDesc =
        label(this, QStringLiteral("Command Console Pilot:"), "lblCommandPilotDesc", 240, 2400, 1710, 195);
    cmboCommand = pilotBox(this, "cmboCommand", 2100, 2340, 2235);
    lblCommandSkills =
        label(this, QStringLiteral("Gunnery/Pilotting Skills:"), "lblCommandSkills", 360, 2760, 1680, 195);
    cmboCommandGun = skillBox(this, "cmboCommandGun", 2400, 2760);
    lblCommandMid = label(this, QStringLiteral("/"), "lblCommandMid", 3240, 2760, 255, 255);
    cmboCommandPilot = skillBox(this, "cmboCommandPilot", 3600, 2760);

    // Controls that a grown caption or box before them on their row would overlap move on.
    KeepClearOf(cmboPilot, lblPilotDesc, 150, true);
    KeepClearOf(cmboCommand, lblCommandPilotDesc, 150, true);
    // Each row is pushed left to right: the gunnery box clears its caption, then "/" clears the
    // gunnery box, then the piloting box clears "/". Any earlier push carries on to the controls
    // after it only because of this order.
    for (auto [gun, mid, pilot] : {std::tuple{cmboPilotGun, lblPilotMid, cmboPilotPilot},
                                   std::tuple{cmboCommandGun, lblCommandMid, cmboCommandPilot}}) {
        KeepClearOf(gun, gun == cmboPilotGun ? lblPilotSkills : lblCommandSkills, 105);
        KeepClearOf(mid, gun, 105);
        KeepClearOf(pilot, mid, 105);
    }

    // All three buttons share one row at 3240 twips and are 1455 twips wide. Auto-default is off,
    // so Enter goes only to "&Print", which is made the default below.
    auto button = [this](const QString& caption, const char* name, double left) {
        auto* b = Named(new QPushButton(caption, this), name);
        b->setAutoDefault(false);
        PlaceControlTwips(b, left, 3240, 1455, 375);
        return b;
    };
    PButEditPilots = button(QStringLiteral("&Edit Pilots"), "PButEditPilots", 60);
    PButPrint = button(QStringLiteral("&Print"), "PButPrint", 1560);
    PButCancel = button(QStringLiteral("&Cancel"), "PButCancel", 3060);
    PButPrint->setDefault(true);
    // Wider than designed only when a control was pushed past the right side.
    int right = TwipsToPixelsX(kClientWidth - 60);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow()) right = std::max(right, w->geometry().right() + 1);
    setFixedSize(right + TwipsToPixelsX(60), TwipsToPixelsY(kClientHeight));

    fillPilotBoxes();

    // The lookup runs on every change of the typed text and on every choice from the list.
    connect(cmboPilot, &QComboBox::editTextChanged, this,
            [this](const QString& text) { lookUp(text, cmboPilotGun, cmboPilotPilot); });
    connect(cmboPilot, &QComboBox::activated, this,
            [this] { lookUp(cmboPilot->currentText(), cmboPilotGun, cmboPilotPilot); });
    connect(cmboCommand, &QComboBox::editTextChanged, this,
            [this](const QString& text) { lookUp(text, cmboCommandGun, cmboCommandPilot); });
    connect(cmboCommand, &QComboBox::activated, this,
            [this] { lookUp(cmboCommand->currentText(), cmboCommandGun, cmboCommandPilot); });
    connect(PButEditPilots, &QPushButton::clicked, this, &frmPrinter::PButEditPilots_Click);
    // Cleared here and not only at construction, so a dialog that was cancelled and is shown again
    // still reports Print.
    connect(PButPrint, &QPushButton::clicked, this, [this] {
        cancel_ = false;
        accept();
    });
    connect(PButCancel, &QPushButton::clicked, this, &frmPrinter::reject);
}

// Escape and a frame close also arrive here through QDialog, which is why they count as Cancel.
void frmPrinter::reject() {
    cancel_ = true;
    QDialog::reject();
}

void frmPrinter::fillPilotBoxes() {
    // Emptied and filled without the lookup: the skill boxes keep their selection.
    for (QComboBox* box : {cmboPilot, cmboCommand}) {
        const QSignalBlocker blocker(box);
        box->clear();
        // The empty first item lets a blank pilot be chosen from the list. The box then shows no
        // item and no text, although that item exists.
        box->addItem(QString());
        box->addItems(PilotNames(pilots_));
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

// A lookup that returns no entry for a box leaves that box as it stands. An unknown typed name
// therefore keeps whatever skills were chosen, and an empty name may do the same, depending on
// what the lookup returns.
void frmPrinter::lookUp(const QString& name, QComboBox* gunnery, QComboBox* piloting) const {
    const PilotSkillEntries entries = LookUpPilotSkills(pilots_, name);
    if (entries.gunnery) gunnery->setCurrentIndex(*entries.gunnery);
    if (entries.piloting) piloting->setCurrentIndex(*entries.piloting);
}

void frmPrinter::ShowCommandData(bool show) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblCommandPilotDesc, cmboCommand, lblCommandSkills,
                                                      cmboCommandGun, lblCommandMid, cmboCommandPilot})
        w->setVisible(show);
    // Shown, the designed button row and client height return. Hidden, the buttons go 120 twips
    // below the check box: it ends near 2040 + 195 = 2235 twips, so the buttons sit near 2355. The
    // client area then ends near 2355 + 375 + 75 = 2805 twips, because the designed 480 less the
    // 405-twip frame leaves 75. The width is kept in both cases.
    int top = TwipsToPixelsY(3240);
    int client = TwipsToPixelsY(kClientHeight);
    if (!show) {
        top = CBoxAdjustBV->geometry().bottom() + 1 + TwipsToPixelsY(120);
        // The designed 480 twips count the dialog's caption and frame.
        client = top + PButCancel->height() + TwipsToPixelsY(480 - kFrameHeight);
    }
    for (QPushButton* b : {PButEditPilots, PButPrint, PButCancel}) b->move(b->x(), top);
    setFixedSize(width(), client);
}

void frmPrinter::ShowAsPreview() {
    setWindowTitle(QStringLiteral("Preview"));
    PButPrint->setText(QStringLiteral("&Preview"));
}

// Skills are returned as the shown texts, so "None" comes back as the word and not as an index.
PrintJobSettings frmPrinter::Settings() const {
    PrintJobSettings settings;
    settings.standardSheet = RButPrintoutType[0]->isChecked();
    settings.pilotName = cmboPilot->currentText();
    settings.pilotGunnery = cmboPilotGun->currentText();
    settings.pilotPiloting = cmboPilotPilot->currentText();
    settings.consoleName = cmboCommand->currentText();
    settings.consoleGunnery = cmboCommandGun->currentText();
    settings.consolePiloting = cmboCommandPilot->currentText();
    settings.adjustBV = CBoxAdjustBV->isChecked();
    return settings;
}

// The pilot boxes are refilled after the editor closes, so names it changed appear and both boxes
// open blank. An exception from the editor or from the refill is reported and not passed on, and
// the dialog stays open.
void frmPrinter::PButEditPilots_Click() {
    try {
        frmEditPilots editor(pilots_, this);
        editor.exec();
        fillPilotBoxes();
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("PrinterDlg.EditPilots"), true, true,
                    ErrorInfo{kErrOverflow, QString::fromUtf8(e.what())});
    }
}
