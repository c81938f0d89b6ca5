/*
 * Builds and runs the preferences dialog: three tabs of controls are filled from the global
 * settings, and the settings are written back only when Done passes every check. Colour choices
 * are kept in the dialog's own slot and location fields and painted onto sample labels and a
 * rounded location shape until then. Every other control is read at save time into a copy of the
 * global settings. The recent-menu number boxes are checked when focus leaves them for another
 * control and again on Done, and the ammo print texts are checked for their placeholders before
 * each preview and on Done. Clearing the recent menu changes the global list at once, whether or
 * not the dialog is later cancelled.
 */
#include "ui/main/frmPref.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "common/Numbers.h"
#include "common/PreferencesStore.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "common/widgets/ColorMapping.h"
#include "common/widgets/ListHelpers.h"
#include "rules/Vocabulary.h"
#include "ui/main/frmPrintStringHelp.h"

namespace {
// The rotary-autocannon choices: name and heat multiplier.
const char* const kRacNames[4] = {"One Shot", "Two Shot", "Four Shot", "Six Shot"};
// The multiplier at each index belongs to the name at the same index in kRacNames; it is stored as
// the combo item's data and is what the settings keep, not the index.
constexpr qint16 kRacMultipliers[4] = {1, 2, 4, 6};

// The order matches the six colour fields read in loadValues and written in valuesFromControls
// (Normal, Inactive, Locked, Armored, Hilited, LocLocked), so index i means the same slot in the
// labels, the buttons and the settings.
const char* const kSlotCaptions[6] = {" Active",  " Inactive", " Locked",
                                      " Armored", " Hilited",  " This location only"};

// The preview labels start with these texts, which are what PButPreviewAmmo_Click produces from a
// template by putting in the same sample name, type and shot count.
const QString kSampleSpecialText = QStringLiteral("@LRM-20 [Swarm I] (6)");
const QString kSampleStandardText = QStringLiteral("@LRM-20 (6)");

// An option index read from the settings: one the dialog offers, else the key's default.
int optionIndex(int stored, int count, int fallback) {
    // Example: a stored value of 5 with count 3 is out of range, so the value from a
    // default-constructed IniSettings is used instead. A negative stored value is treated the same
    // way.
    return stored >= 0 && stored < count ? stored : fallback;
}

// Returns the index of the first checked button, or the fallback when no button in the group is
// checked.
int checkedIndex(QRadioButton* const* buttons, int count, int fallback) {
    for (int i = 0; i < count; ++i)
        if (buttons[i]->isChecked()) return i;
    return fallback;
}

QRadioButton* radio(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(name);
    return b;
}

QCheckBox* check(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QCheckBox(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // With auto-default off, no button becomes the dialog's default when it takes focus, so Return
    // pressed in a text box clicks nothing.
    b->setAutoDefault(false);
    return b;
}

// Shows a message with only an OK button; the result is ignored, and the caller decides what
// happens after the refusal.
void refuse(const QString& text, const QString& title, MsgIcon icon) {
    Services().message(text, title, MsgButtons::Ok, icon);
}
}  // namespace

LocationShape::LocationShape(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("shpMain")); }

void LocationShape::setFillColor(const QColor& color) {
    fill_ = color;
    update();
}

// The rectangle is pulled in by half a pixel on each side so that the antialiased 1-pixel outline
// falls inside the widget instead of being clipped at its edges; the corner radius is 12.
void LocationShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill_);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

// Builds the three tabs, then loads them. The lists must be filled before loadValues so that it
// can select stored entries, and the enable states are set last so they match the loaded check
// boxes.
frmPref::frmPref(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPref"));
    setWindowTitle(QStringLiteral("Preferences"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildMiscTab(), QStringLiteral("Misc"));
    SSTab1->addTab(buildPrintingTab(), QStringLiteral("Printing"));
    SSTab1->addTab(buildDefaultsTab(), QStringLiteral("Default Mech Data"));

    PButDone = button(QStringLiteral("Done"), QStringLiteral("PButDone"), this);
    PButCancel = button(QStringLiteral("Cancel"), QStringLiteral("PButCancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PButDone);
    buttons->addWidget(PButCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);

    connect(PButDone, &QPushButton::clicked, this, &frmPref::PButDone_Click);
    connect(PButCancel, &QPushButton::clicked, this, &frmPref::PButCancel_Click);

    FillPreferenceLists();
    loadValues();
    SSTab1->setCurrentIndex(0);
    // The stored ammo texts are previewed only if they hold their placeholders. If they do not,
    // the validation message appears while the dialog is being built, and the labels keep the
    // sample texts.
    if (ValidateAmmoPrintTexts()) PButPreviewAmmo_Click();
    // These two calls are needed because the recent controls react only to clicked, which
    // setChecked in loadValues does not emit, and toggled on the mini box fires only when its
    // state actually changes.
    UpdateRecentControls();
    UpdateMiniControls();
}

QWidget* frmPref::buildMiscTab() {
    auto* tab = new QWidget;
    auto* samples = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        lblSlot[i] = new QLabel(QString::fromLatin1(kSlotCaptions[i]), tab);
        lblSlot[i]->setObjectName(QStringLiteral("lblSlot%1").arg(i));
        lblSlot[i]->setAutoFillBackground(true);
        lblSlot[i]->setFrameShape(QFrame::Box);
        lblSlot[i]->setMinimumWidth(140);
        PButBackground[i] =
            button(QStringLiteral("Background"), QStringLiteral("PButBackground%1").arg(i), tab);
        PButForeground[i] =
            button(QStringLiteral("Foreground"), QStringLiteral("PButForeground%1").arg(i), tab);
        samples->addWidget(lblSlot[i], i, 0);
        samples->addWidget(PButBackground[i], i, 1);
        samples->addWidget(PButForeground[i], i, 2);
        // Each lambda captures its own row index, so every pair of buttons edits only its own
        // entry in slotBack_ and slotFore_.
        connect(PButBackground[i], &QPushButton::clicked, this, [this, i] { PButBackground_Click(i); });
        connect(PButForeground[i], &QPushButton::clicked, this, [this, i] { PButForeground_Click(i); });
    }

    // The shape paints its own fill colour, and the centred label on it shows the chosen location
    // text colour, so the pair previews a location heading.
    shpMain = new LocationShape(tab);
    shpMain->setMinimumSize(160, 60);
    lblLocMain = new QLabel(QStringLiteral("Location Name"), shpMain);
    lblLocMain->setObjectName(QStringLiteral("lblLocMain"));
    lblLocMain->setAlignment(Qt::AlignCenter);
    auto* shapeLayout = new QVBoxLayout(shpMain);
    shapeLayout->addWidget(lblLocMain);
    PButLocBackground =
        button(QStringLiteral("Location Background"), QStringLiteral("PButLocBackground"), tab);
    PButLocForeground =
        button(QStringLiteral("Location Text Color"), QStringLiteral("PButLocForeground"), tab);
    connect(PButLocBackground, &QPushButton::clicked, this, &frmPref::PButLocBackground_Click);
    connect(PButLocForeground, &QPushButton::clicked, this, &frmPref::PButLocForeground_Click);
    auto* location = new QVBoxLayout;
    location->addWidget(shpMain);
    location->addWidget(PButLocBackground);
    location->addWidget(PButLocForeground);
    location->addStretch();

    cboxDefArmorDisplay =
        check(QStringLiteral("Use HTAL armor display as default"), "cboxDefArmorDisplay", tab);
    CBoxSavePrompt =
        check(QStringLiteral("Always ask when overwriting an existing design"), "CBoxSavePrompt", tab);

    auto* recent = new QGroupBox(QStringLiteral("Recent Menu"), tab);
    cboxUseRecent = check(QStringLiteral("Use recent menu"), "cboxUseRecent", recent);
    optRecent[0] =
        radio(QStringLiteral("Display full path name in recent menu"), QStringLiteral("optRecent0"), recent);
    optRecent[1] = radio(QStringLiteral("Truncate path names"), QStringLiteral("optRecent1"), recent);
    lblRecentSizeDesc = new QLabel(QStringLiteral("Number of items to display in the recent menu:"), recent);
    lblRecentSizeDesc->setObjectName(QStringLiteral("lblRecentSizeDesc"));
    txtRecentSize = new QLineEdit(recent);
    txtRecentSize->setObjectName(QStringLiteral("txtRecentSize"));
    txtRecentLen = new QLineEdit(recent);
    txtRecentLen->setObjectName(QStringLiteral("txtRecentLen"));
    lblRecentLenDesc = new QLabel(QStringLiteral("characters"), recent);
    lblRecentLenDesc->setObjectName(QStringLiteral("lblRecentLenDesc"));
    // Both boxes route their events through eventFilter, which checks a box's number when focus
    // moves from it to another control.
    for (QLineEdit* box : {txtRecentSize, txtRecentLen}) {
        box->setMaximumWidth(60);
        box->installEventFilter(this);
    }
    cmdClearRecent = button(QStringLiteral("Clear recent menu"), QStringLiteral("cmdClearRecent"), recent);
    auto* recentLayout = new QGridLayout(recent);
    recentLayout->addWidget(cboxUseRecent, 0, 0, 1, 3);
    recentLayout->addWidget(optRecent[0], 1, 0, 1, 3);
    recentLayout->addWidget(optRecent[1], 2, 0);
    recentLayout->addWidget(txtRecentLen, 2, 1);
    recentLayout->addWidget(lblRecentLenDesc, 2, 2);
    recentLayout->addWidget(lblRecentSizeDesc, 3, 0);
    recentLayout->addWidget(txtRecentSize, 3, 1);
    recentLayout->addWidget(cmdClearRecent, 4, 0);
    // The connections use clicked, which fires only on user action, so loading values does not run
    // the update; the constructor calls it once instead.
    connect(cboxUseRecent, &QCheckBox::clicked, this, &frmPref::UpdateRecentControls);
    connect(optRecent[0], &QRadioButton::clicked, this, &frmPref::UpdateRecentControls);
    connect(optRecent[1], &QRadioButton::clicked, this, &frmPref::UpdateRecentControls);
    connect(cmdClearRecent, &QPushButton::clicked, this, &frmPref::cmdClearRecent_Click);

    auto* top = new QHBoxLayout;
    top->addLayout(samples);
    top->addLayout(location);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(top);
    layout->addWidget(cboxDefArmorDisplay);
    layout->addWidget(CBoxSavePrompt);
    layout->addWidget(recent);
    layout->addStretch();
    return tab;
}

QWidget* frmPref::buildPrintingTab() {
    auto* tab = new QWidget;
    auto* intro = new QLabel(
        QStringLiteral(
            "In the textboxes below, please type in the custom ammo print texts. The left hand box is for "
            "ammo of a special type, ie Swarm I, the right hand box is for standard ammo. For help on how "
            "to do this, please click on the 'Ammo print help' button below."),
        tab);
    intro->setWordWrap(true);
    auto* texts = new QGridLayout;
    const QString previews[2] = {kSampleSpecialText, kSampleStandardText};
    for (int i = 0; i < 2; ++i) {
        txtAmmoPrintHeader[i] = new QLineEdit(tab);
        txtAmmoPrintHeader[i]->setObjectName(QStringLiteral("txtAmmoPrintHeader%1").arg(i));
        lblAmmoPrintPreview[i] = new QLabel(previews[i], tab);
        lblAmmoPrintPreview[i]->setObjectName(QStringLiteral("lblAmmoPrintPreview%1").arg(i));
        texts->addWidget(txtAmmoPrintHeader[i], 0, i);
        texts->addWidget(lblAmmoPrintPreview[i], 1, i);
    }
    PButAmmoHelp = button(QStringLiteral("Ammo print help"), QStringLiteral("PButAmmoHelp"), tab);
    PButPreviewAmmo = button(QStringLiteral("Preview print text"), QStringLiteral("PButPreviewAmmo"), tab);
    PButUseDefaultAmmo = button(QStringLiteral("Use default"), QStringLiteral("PButUseDefaultAmmo"), tab);
    connect(PButAmmoHelp, &QPushButton::clicked, this, &frmPref::PButAmmoHelp_Click);
    connect(PButPreviewAmmo, &QPushButton::clicked, this, &frmPref::PButPreviewAmmo_Click);
    connect(PButUseDefaultAmmo, &QPushButton::clicked, this, &frmPref::PButUseDefaultAmmo_Click);
    auto* ammoButtons = new QHBoxLayout;
    ammoButtons->addWidget(PButAmmoHelp);
    ammoButtons->addWidget(PButPreviewAmmo);
    ammoButtons->addWidget(PButUseDefaultAmmo);

    auto* heat = new QGroupBox(QStringLiteral("Extended Heat Chart"), tab);
    auto* heatLayout = new QVBoxLayout(heat);
    const char* const heatCaptions[3] = {"Always print (when it can fit)", "Print only on Level 3 designs",
                                         "Never Print"};
    for (int i = 0; i < 3; ++i) {
        rbutHeatScale[i] =
            radio(QString::fromLatin1(heatCaptions[i]), QStringLiteral("rbutHeatScale%1").arg(i), heat);
        heatLayout->addWidget(rbutHeatScale[i]);
    }

    CBoxPrintLocRolls =
        check(QStringLiteral("Print Location Rolls On Critical Chart"), "CBoxPrintLocRolls", tab);
    CBoxMultiPrintAlternate = check(QStringLiteral("Print non-graphical sheet when using Multi-Print"),
                                    "CBoxMultiPrintAlternate", tab);
    cboxPrintThickCircles =
        check(QStringLiteral("Print double-width armor circles"), "cboxPrintThickCircles", tab);

    auto* mini = new QGroupBox(QStringLiteral("Miniature rules conversion"), tab);
    cboxUseMini = check(QStringLiteral("Use tabletop/minature rules ranges"), "cboxUseMini", mini);
    rbutMiniScale[0] = radio(QStringLiteral("Use scale in inches"), QStringLiteral("rbutMiniScale0"), mini);
    rbutMiniScale[1] =
        radio(QStringLiteral("Use scale in centimeters"), QStringLiteral("rbutMiniScale1"), mini);
    auto* miniLayout = new QVBoxLayout(mini);
    miniLayout->addWidget(cboxUseMini);
    miniLayout->addWidget(rbutMiniScale[0]);
    miniLayout->addWidget(rbutMiniScale[1]);
    // This connection uses toggled, so a programmatic setChecked that changes the box also updates
    // the scale buttons.
    connect(cboxUseMini, &QCheckBox::toggled, this, &frmPref::UpdateMiniControls);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(intro);
    layout->addLayout(texts);
    layout->addLayout(ammoButtons);
    layout->addWidget(heat);
    layout->addWidget(CBoxPrintLocRolls);
    layout->addWidget(CBoxMultiPrintAlternate);
    layout->addWidget(cboxPrintThickCircles);
    layout->addWidget(mini);
    layout->addStretch();
    return tab;
}

QWidget* frmPref::buildDefaultsTab() {
    auto* tab = new QWidget;
    auto* intro =
        new QLabel(QStringLiteral("Select the default data to be used for a 'new' mech. This will be the "
                                  "standard mech when all the data is cleared."),
                   tab);
    intro->setWordWrap(true);
    auto combo = [tab](const char* name) {
        auto* c = new QComboBox(tab);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(false);
        return c;
    };
    cmboDefBase = combo("cmboDefBase");
    cmboDefLevel = combo("cmboDefLevel");
    cmboDefType = combo("cmboDefType");
    cmboRAC = combo("cmboRAC");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tech Base:"), cmboDefBase);
    form->addRow(QStringLiteral("Tech Level:"), cmboDefLevel);
    form->addRow(QStringLiteral("Type:"), cmboDefType);
    form->addRow(QStringLiteral("When calculating RACs use:"), cmboRAC);

    auto* move = new QGroupBox(QStringLiteral("When calculating heat for movement..."), tab);
    auto* moveLayout = new QVBoxLayout(move);
    const char* const moveCaptions[3] = {"... use walking", "... use running",
                                         "... use highest possible heat value"};
    for (int i = 0; i < 3; ++i) {
        rbutMoveHeat[i] =
            radio(QString::fromLatin1(moveCaptions[i]), QStringLiteral("rbutMoveHeat%1").arg(i), move);
        moveLayout->addWidget(rbutMoveHeat[i]);
    }
    auto* streak = new QGroupBox(QStringLiteral("Streaks fire..."), tab);
    auto* streakLayout = new QVBoxLayout(streak);
    rbutStreak[0] = radio(QStringLiteral("... all the time"), QStringLiteral("rbutStreak0"), streak);
    rbutStreak[1] = radio(QStringLiteral("... half the time"), QStringLiteral("rbutStreak1"), streak);
    streakLayout->addWidget(rbutStreak[0]);
    streakLayout->addWidget(rbutStreak[1]);

    cboxMoveHeat =
        check(QStringLiteral("Use movement heat when limiting weapons fire by heat"), "cboxMoveHeat", tab);
    cboxUltra = check(QStringLiteral("Calculate ultra autocannons in ultra mode"), "cboxUltra", tab);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(move);
    layout->addWidget(streak);
    layout->addWidget(cboxMoveHeat);
    layout->addWidget(cboxUltra);
    layout->addStretch();
    return tab;
}

void frmPref::FillPreferenceLists() {
    // The tech base combo gets five names for values 0 to 4, so a combo index equals the tech base
    // number that ValidateDefaultMechData compares against TechClan and TechMixedClanChassis.
    for (qint16 i = 0; i <= 4; ++i) cmboDefBase->addItem(gGetTechBaseName(i));
    cmboDefLevel->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    for (qint16 i = 0; i <= 1; ++i) cmboDefType->addItem(gGetMoveTypeName(i));
    cmboDefBase->setCurrentIndex(0);
    cmboDefLevel->setCurrentIndex(0);
    cmboDefType->setCurrentIndex(0);
    for (int i = 0; i < 4; ++i) cmboRAC->addItem(QString::fromLatin1(kRacNames[i]), int(kRacMultipliers[i]));
    // The RAC combo is left with no selection until loadValues finds the stored multiplier among
    // the item data.
    cmboRAC->setCurrentIndex(-1);
}

void frmPref::loadValues() {
    const IniSettings& s = gSettings;
    // A default-constructed IniSettings supplies the fallback for each stored value that falls
    // outside what a control offers.
    const IniSettings defaults;
    const qint32 backs[6] = {s.Normal, s.Inactive, s.Locked, s.Armored, s.Hilited, s.LocLocked};
    const qint32 fores[6] = {s.FNormal, s.FInactive, s.FLocked, s.FArmored, s.FHilited, s.FLocLocked};
    for (int i = 0; i < 6; ++i) {
        slotBack_[i] = backs[i];
        slotFore_[i] = fores[i];
    }
    locBack_ = s.LocationBackground;
    locFore_ = s.LocationForeground;
    paintSamples();

    // A stored text that is not in a list leaves the list on its first entry, which is
    // the key's default.
    SelectComboItem(s.DefaultTechBase, cmboDefBase, false, QString());
    SelectComboItem(QString::number(s.DefaultTechLevel), cmboDefLevel, false, QString());
    SelectComboItem(s.DefaultMechType, cmboDefType, false, QString());

    // The lookup is by multiplier, not by index. Example: a stored 4 selects "Four Shot". A stored
    // 3 is not offered, so the default's multiplier is looked up instead; if that also fails, the
    // index stays at -1 and valuesFromControls writes the default.
    int rac = cmboRAC->findData(int(s.RACMulti));
    if (rac < 0) rac = cmboRAC->findData(int(defaults.RACMulti));
    cmboRAC->setCurrentIndex(rac);

    txtAmmoPrintHeader[0]->setText(s.DefaultAmmoSpecialHeader);
    txtAmmoPrintHeader[1]->setText(s.DefaultAmmoStandardHeader);

    // Each radio group is checked at a range-checked index, so a corrupt stored value cannot index
    // past the three or two buttons.
    rbutHeatScale[optionIndex(s.HeatScale, 3, defaults.HeatScale)]->setChecked(true);
    CBoxMultiPrintAlternate->setChecked(s.MultiPrintType);
    CBoxPrintLocRolls->setChecked(s.PrintLocRolls);
    CBoxSavePrompt->setChecked(s.SavePrompt);
    cboxDefArmorDisplay->setChecked(s.UseHTAL);
    rbutMoveHeat[optionIndex(s.MovementHeat, 3, defaults.MovementHeat)]->setChecked(true);
    // True selects "... all the time" and false selects "... half the time", which matches how
    // valuesFromControls reads the first button back.
    rbutStreak[s.FullStreaks ? 0 : 1]->setChecked(true);
    cboxUltra->setChecked(s.FullUltra);
    cboxMoveHeat->setChecked(s.HeatLimitWeapons);
    cboxPrintThickCircles->setChecked(s.ThickCircles);
    cboxUseRecent->setChecked(s.UseRecent);
    optRecent[optionIndex(s.RecentType, 2, defaults.RecentType)]->setChecked(true);
    txtRecentSize->setText(QString::number(s.RecentSize));
    txtRecentLen->setText(QString::number(s.RecentLen));
    cboxUseMini->setChecked(s.UseMiniScale);
    rbutMiniScale[optionIndex(s.MiniScaleType, 2, defaults.MiniScaleType)]->setChecked(true);
}

// The slot labels fill their own background (autoFillBackground), so the Window role sets the
// sample's background and WindowText sets its text. The location shape instead takes its fill
// directly.
void frmPref::paintSamples() {
    for (int i = 0; i < 6; ++i) {
        QPalette pal = lblSlot[i]->palette();
        pal.setColor(QPalette::Window, ColorFromValue(slotBack_[i]));
        pal.setColor(QPalette::WindowText, ColorFromValue(slotFore_[i]));
        lblSlot[i]->setPalette(pal);
    }
    shpMain->setFillColor(ColorFromValue(locBack_));
    QPalette pal = lblLocMain->palette();
    pal.setColor(QPalette::WindowText, ColorFromValue(locFore_));
    lblLocMain->setPalette(pal);
}

void frmPref::UpdateRecentControls() {
    const bool use = cboxUseRecent->isChecked();
    optRecent[0]->setEnabled(use);
    optRecent[1]->setEnabled(use);
    lblRecentSizeDesc->setEnabled(use);
    txtRecentSize->setEnabled(use);
    // The length box is enabled only when the recent menu is in use and "Truncate path names" is
    // chosen. Example: with "Use recent menu" on and full paths chosen, the size box is enabled
    // and the length box is disabled.
    const bool truncate = use && optRecent[1]->isChecked();
    txtRecentLen->setEnabled(truncate);
    lblRecentLenDesc->setEnabled(truncate);
}

void frmPref::UpdateMiniControls() {
    rbutMiniScale[0]->setEnabled(cboxUseMini->isChecked());
    rbutMiniScale[1]->setEnabled(cboxUseMini->isChecked());
}

bool frmPref::ValidateDefaultMechData() {
    const int base = cmboDefBase->currentIndex();
    // The level is compared as text because the level combo holds the strings "1" to "3". Any tech
    // base index from TechClan to TechMixedClanChassis combined with level 1 is refused.
    if (base >= TechClan && base <= TechMixedClanChassis &&
        cmboDefLevel->currentText() == QLatin1String("1")) {
        refuse(QStringLiteral("A mech that is classified as ") + cmboDefBase->currentText() +
                   QStringLiteral(" can not be tech level 1."),
               QStringLiteral("Illegal default settings"), MsgIcon::Critical);
        return false;
    }
    return true;
}

bool frmPref::ValidateAmmoPrintTexts() {
    struct Rule {
        int box;
        const char* placeholder;
        const char* message;
    };
    // The rules are checked in order, and only the first failure is reported before returning
    // false. The standard-ammo box is not required to contain %1, since standard ammo has no type.
    static const Rule rules[] = {
        {0, "%0",
         "The custom ammo print text in the specialty ammo box does not contain the name of the ammo. This "
         "must be "
         "present to have a legal printout."},
        {0, "%1",
         "The custom ammo print text in the specialty ammo box does not contain the type of the ammo. This "
         "must be "
         "present to have a legal printout."},
        {0, "%2",
         "The custom ammo print text in the specialty ammo box does not contain the number of shots. This "
         "must be "
         "present to have a legal printout."},
        {1, "%0",
         "The custom ammo print text in the standard ammo box does not contain the name of the ammo. This "
         "must be "
         "present to have a legal printout."},
        {1, "%2",
         "The custom ammo print text in the standard ammo box does not contain the number of shots. This "
         "must be "
         "present to have a legal printout."},
    };
    for (const Rule& rule : rules) {
        // The test is a plain substring match on the literal placeholder, so its position and the
        // number of times it appears do not matter.
        if (!txtAmmoPrintHeader[rule.box]->text().contains(QLatin1String(rule.placeholder))) {
            refuse(QString::fromLatin1(rule.message), QStringLiteral("Illegal text"), MsgIcon::Critical);
            return false;
        }
    }
    return true;
}

void frmPref::PButPreviewAmmo_Click() {
    if (!ValidateAmmoPrintTexts()) return;
    // zReplace is applied for each placeholder with a sample value. Example: a special template
    // "@%0 [%1] (%2)" previews as "@LRM-20 [Swarm I] (6)".
    QString special = txtAmmoPrintHeader[0]->text();
    special = zReplace(special, QStringLiteral("%0"), QStringLiteral("LRM-20"));
    special = zReplace(special, QStringLiteral("%1"), QStringLiteral("Swarm I"));
    special = zReplace(special, QStringLiteral("%2"), QStringLiteral("6"));
    lblAmmoPrintPreview[0]->setText(special);
    QString standard = txtAmmoPrintHeader[1]->text();
    standard = zReplace(standard, QStringLiteral("%0"), QStringLiteral("LRM-20"));
    // No %1 substitution is made for standard ammo, so a %1 typed into that box appears in the
    // preview as written.
    standard = zReplace(standard, QStringLiteral("%2"), QStringLiteral("6"));
    lblAmmoPrintPreview[1]->setText(standard);
}

void frmPref::PButUseDefaultAmmo_Click() {
    txtAmmoPrintHeader[0]->setText(DefaultAmmoSpecialHeader());
    txtAmmoPrintHeader[1]->setText(DefaultAmmoStandardHeader());
    // The preview checks the new texts again before drawing them, just as a click on the preview
    // button would.
    PButPreviewAmmo_Click();
}

void frmPref::PButAmmoHelp_Click() {
    frmPrintStringHelp help(this);
    help.exec();
}

void frmPref::cmdClearRecent_Click() {
    if (Services().message(QStringLiteral("Are you sure you want to clear the recent menu?"),
                           QStringLiteral("Clear menu?"), MsgButtons::YesNo,
                           MsgIcon::Question) != MsgResult::Yes)
        return;
    // Each entry is emptied in place rather than removed, so the list keeps its length. This takes
    // effect immediately, and Cancel does not undo it.
    for (QString& entry : gRecentFiles) entry.clear();
}

void frmPref::PButBackground_Click(int index) {
    if (const auto chosen = Services().colorDialog(0, QStringLiteral("Background"))) {
        // Only the low 24 bits of the chosen value are kept, the same width as the values stored
        // for the other colours. A cancelled dialog returns nothing and leaves the colour
        // unchanged.
        slotBack_[index] = qint32(*chosen & 0xFFFFFFu);
        paintSamples();
    }
}

void frmPref::PButForeground_Click(int index) {
    if (const auto chosen = Services().colorDialog(0, QStringLiteral("Foreground"))) {
        slotFore_[index] = qint32(*chosen & 0xFFFFFFu);
        paintSamples();
    }
}

void frmPref::PButLocBackground_Click() {
    if (const auto chosen = Services().colorDialog(0, QStringLiteral("Location Background"))) {
        locBack_ = qint32(*chosen & 0xFFFFFFu);
        paintSamples();
    }
}

void frmPref::PButLocForeground_Click() {
    if (const auto chosen = Services().colorDialog(0, QStringLiteral("Location Text Color"))) {
        locFore_ = qint32(*chosen & 0xFFFFFFu);
        paintSamples();
    }
}

// The length box requires at least 10 and the size box at least 1. Both must fit a qint16, so the
// largest accepted value is 32767.
bool frmPref::ValidateNumberBox(QLineEdit* box) {
    const bool isLen = box == txtRecentLen;
    const int minimum = isLen ? 10 : 1;
    const QString tooSmall = isLen ? QStringLiteral("Please enter a valid numeric value greater than 10.")
                                   : QStringLiteral("Please enter a valid numeric value greater than 0.");
    // Every failure shows its message and puts focus back on the offending box so that the user
    // can correct it.
    auto fail = [box](const QString& text) {
        refuse(text, QStringLiteral("Invalid value"), MsgIcon::Information);
        box->setFocus(Qt::OtherFocusReason);
        return false;
    };
    bool ok = false;
    // Surrounding blanks are ignored. Text that does not parse, or that parses to infinity or NaN,
    // is rejected with the too-small message.
    const double number = box->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) return fail(tooSmall);
    const double whole = std::floor(number);
    // The box is rewritten with the whole part of the number. Example: "12.7" becomes "12" and is
    // accepted for the size box, while "9.9" becomes "9" in the length box and is then refused for
    // being under 10. The 1e15 bound keeps the conversion to qint64 in range.
    if (std::fabs(whole) < 1e15) box->setText(QString::number(qint64(whole)));
    if (whole < minimum) return fail(tooSmall);
    // The value is kept as a 16-bit number.
    if (whole > std::numeric_limits<qint16>::max())
        return fail(QStringLiteral("Please enter a valid numeric value less than 32768."));
    return true;
}

bool frmPref::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == txtRecentSize || watched == txtRecentLen) && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the box for another control of the dialog checks it; Cancel, a message
        // box or another window taking the focus does not.
        const bool toControl = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                               reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        if (toControl && QApplication::focusWidget() != PButCancel && isVisible()) {
            auto* box = static_cast<QLineEdit*>(watched);
            // The refocus is queued to the event loop so that it runs after the focus change that
            // raised this event has finished; a direct setFocus here would be overridden by that
            // change.
            if (!ValidateNumberBox(box)) QTimer::singleShot(0, box, [box] { box->setFocus(); });
        }
    }
    // The event is never consumed, so the boxes still receive their normal focus handling.
    return QDialog::eventFilter(watched, event);
}

IniSettings frmPref::valuesFromControls() const {
    // The copy starts from the current global settings, so fields this dialog does not show keep
    // their present values.
    IniSettings v = gSettings;
    const IniSettings defaults;
    qint32* backs[6] = {&v.Normal, &v.Inactive, &v.Locked, &v.Armored, &v.Hilited, &v.LocLocked};
    qint32* fores[6] = {&v.FNormal, &v.FInactive, &v.FLocked, &v.FArmored, &v.FHilited, &v.FLocLocked};
    for (int i = 0; i < 6; ++i) {
        *backs[i] = slotBack_[i];
        *fores[i] = slotFore_[i];
    }
    v.LocationBackground = locBack_;
    v.LocationForeground = locFore_;
    v.DefaultTechBase = cmboDefBase->currentText();
    v.DefaultTechLevel = SafeTextToInt16(cmboDefLevel->currentText());
    v.DefaultMechType = cmboDefType->currentText();
    v.UseHTAL = cboxDefArmorDisplay->isChecked();
    v.ThickCircles = cboxPrintThickCircles->isChecked();
    v.MultiPrintType = CBoxMultiPrintAlternate->isChecked();
    v.PrintLocRolls = CBoxPrintLocRolls->isChecked();
    v.SavePrompt = CBoxSavePrompt->isChecked();
    v.FullUltra = cboxUltra->isChecked();
    v.HeatLimitWeapons = cboxMoveHeat->isChecked();
    v.UseRecent = cboxUseRecent->isChecked();
    v.UseMiniScale = cboxUseMini->isChecked();
    v.DefaultAmmoSpecialHeader = txtAmmoPrintHeader[0]->text();
    v.DefaultAmmoStandardHeader = txtAmmoPrintHeader[1]->text();
    v.HeatScale = qint16(checkedIndex(rbutHeatScale, 3, defaults.HeatScale));
    v.MovementHeat = qint16(checkedIndex(rbutMoveHeat, 3, defaults.MovementHeat));
    v.FullStreaks = rbutStreak[0]->isChecked();
    // With no RAC entry selected, the default multiplier is written rather than invalid item data.
    v.RACMulti = cmboRAC->currentIndex() >= 0 ? qint16(cmboRAC->currentData().toInt()) : defaults.RACMulti;
    v.RecentType = optRecent[0]->isChecked() ? 0 : 1;
    // The boxes are converted with SafeTextToInt16. A disabled box still holds the number
    // loadValues put there, because a disabled control cannot be edited.
    v.RecentSize = SafeTextToInt16(txtRecentSize->text());
    v.RecentLen = SafeTextToInt16(txtRecentLen->text());
    v.MiniScaleType = rbutMiniScale[0]->isChecked() ? 0 : 1;
    return v;
}

void frmPref::PButDone_Click() {
    // A disabled box cannot have been edited and is not checked.
    for (QLineEdit* box : {txtRecentSize, txtRecentLen})
        if (box->isEnabled() && !ValidateNumberBox(box)) return;
    // The checks run in order (number boxes, default data, ammo texts), and the first failure
    // keeps the dialog open with its message shown.
    if (!ValidateDefaultMechData()) return;
    if (!ValidateAmmoPrintTexts()) return;
    // The global settings are replaced only after every check passes. They are then written out,
    // and the main form is told to refresh if a refresh callback is set.
    gSettings = valuesFromControls();
    WritePreferences(gSettings);
    if (MainFormRefresh) MainFormRefresh();
    accept();
}

void frmPref::PButCancel_Click() { reject(); }
