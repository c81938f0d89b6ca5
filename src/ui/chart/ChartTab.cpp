/*
 * Builds the Charts tab's controls at fixed twip positions, connects each option control to the
 * actions object, and copies the pane's control models onto the widgets in Refresh. Refresh blocks
 * the option controls' signals while it writes them, so drawing the model never comes back as a
 * user choice. The chart picture reads the same pane and reports to the same actions; it is
 * repainted at the end of every Refresh.
 */
#include "ui/chart/ChartTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "chart/DamageChartPane.h"
#include "ui/chart/ChartPicture.h"
#include "valuation/widgets/TwipsGeometry.h"

namespace {

// The item list is rebuilt only when its texts differ from the model's. The blocker keeps both the
// rebuild and the index change from firing currentIndexChanged, which would otherwise reach the
// actions.
void ShowCombo(QComboBox* box, const ComboModel& model) {
    const QSignalBlocker block(box);
    QStringList current;
    for (int i = 0; i < box->count(); ++i) current << box->itemText(i);
    if (current != model.items) {
        box->clear();
        box->addItems(model.items);
    }
    box->setCurrentIndex(model.index);
    box->setEnabled(model.enabled);
}

}  // namespace

// The pane is passed both as the model to read and as the target of the user's choices, so it must
// itself be usable as a ChartUserActions.
ChartTab::ChartTab(DamageChartPane& pane, QWidget* parent) : ChartTab(pane, pane, parent) {}

ChartTab::ChartTab(const DamageChartPane& pane, ChartUserActions& actions, QWidget* parent)
    : QWidget(parent), pane_(pane), actions_(actions) {
    setObjectName(QStringLiteral("paneCharts"));
    setFont(DialogFont());
    picChart = new ChartPicture(pane, actions, this);
    PlaceTwips(picChart, 120, 420, 8775, 3135);

    Frame5 = new QGroupBox(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    PlaceTwips(Frame5, 120, 3660, 8775, 615);
    // Every label in Frame5 sits 240 twips from the frame's top. It is widened to its size hint
    // when the text needs more room, and is never narrowed.
    const auto frameLabel = [this](const char* name, const QString& text, double left, double width) {
        auto* label = new QLabel(text, Frame5);
        label->setObjectName(QLatin1String(name));
        PlaceTwips(label, left, 240, width, 255);
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
        return label;
    };
    lblDamPerWeapDesc =
        frameLabel("lblDamPerWeapDesc", QStringLiteral("Damage per ton of offensive weapon:"), 120, 2820);
    lblDamPerWeap = frameLabel("lblDamPerWeap", QStringLiteral("0"), 3000, 1200);
    lblDamPerMechDesc =
        frameLabel("lblDamPerMechDesc", QStringLiteral("Damage per ton of mech:"), 6120, 2000);
    lblDamPerMech = frameLabel("lblDamPerMech", QStringLiteral("0"), 8160, 600);

    // Labels at their places; one whose text needs more room grows to the right.
    const auto label = [this](const char* name, const QString& text, double left, double top, double width) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        PlaceTwips(l, left, top, width, 195);
        const QSize hint = l->sizeHint();
        l->resize(std::max(l->width(), hint.width()), std::max(l->height(), hint.height()));
        return l;
    };
    const auto combo = [this](const char* name, double left, double top, double width) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        PlaceTwips(c, left, top, width, 315);
        return c;
    };
    // Captions come from the pane when the tab is built; Refresh sets them again from the model
    // each time.
    Label3 = label("Label3", pane.controls.Label3.caption, 240, 4380, 765);
    cmboChartType = combo("cmboChartType", 1080, 4380, 2055);
    Label4 = label("Label4", pane.controls.Label4.caption, 240, 4800, 495);
    cmboShowHexes = combo("cmboShowHexes", 1320, 4800, 975);
    lblGunSkillDesc = label("lblGunSkillDesc", pane.controls.lblGunSkillDesc.caption, 240, 5220, 945);
    cmboGunSkill = combo("cmboGunSkill", 1320, 5220, 975);
    // The checkbox keeps its placed width but grows in height to its size hint, so its indicator
    // is not clipped at 195 twips.
    cboxShowHeatLimited = new QCheckBox(pane.controls.cboxShowHeatLimited.caption, this);
    cboxShowHeatLimited->setObjectName(QStringLiteral("cboxShowHeatLimited"));
    PlaceTwips(cboxShowHeatLimited, 240, 5640, 3135, 195);
    cboxShowHeatLimited->resize(
        cboxShowHeatLimited->width(),
        std::max(cboxShowHeatLimited->height(), cboxShowHeatLimited->sizeHint().height()));
    txtChartInfo = new QPlainTextEdit(this);
    txtChartInfo->setObjectName(QStringLiteral("txtChartInfo"));
    // Only Refresh writes this text, from the model.
    txtChartInfo->setReadOnly(true);
    PlaceTwips(txtChartInfo, 3600, 4380, 5295, 1455);
    // The minimum size covers everything placed above. The picture and frame end at 120 + 8775 =
    // 8895 twips, within 9015. The checkbox ends at 5640 + 195 = 5835, within 6000.
    setMinimumSize(TwipsToPixelsX(9015), TwipsToPixelsY(6000));

    // Each connection forwards the new index or check state unchanged. Refresh blocks these
    // signals, so only the user's changes arrive here.
    connect(cmboChartType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) { actions_.ChartTypeClicked(i); });
    connect(cmboGunSkill, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) { actions_.GunSkillClicked(i); });
    connect(cmboShowHexes, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) { actions_.ShowHexesClicked(i); });
    connect(cboxShowHeatLimited, &QCheckBox::toggled, this,
            [this](bool on) { actions_.ShowHeatLimitedClicked(on); });

    // This runs before the tab is shown, so the controls start out at the model's state. Because
    // the signals are blocked, the actions are not called.
    Refresh();
}

void ChartTab::Refresh() {
    const ChartControls& c = pane_.controls;
    ShowCombo(cmboChartType, c.cmboChartType);
    ShowCombo(cmboGunSkill, c.cmboGunSkill);
    ShowCombo(cmboShowHexes, c.cmboShowHexes);
    {
        const QSignalBlocker block(cboxShowHeatLimited);
        cboxShowHeatLimited->setChecked(c.cboxShowHeatLimited.value);
        cboxShowHeatLimited->setEnabled(c.cboxShowHeatLimited.enabled);
    }
    const auto showLabel = [](QLabel* label, const LabelModel& model) {
        label->setText(model.caption);
        label->setEnabled(model.enabled);
    };
    showLabel(Label3, c.Label3);
    showLabel(Label4, c.Label4);
    showLabel(lblGunSkillDesc, c.lblGunSkillDesc);
    showLabel(lblDamPerWeap, c.lblDamPerWeap);
    showLabel(lblDamPerMech, c.lblDamPerMech);
    // The model's text may use CRLF line breaks. It is converted to LF before the comparison, so
    // unchanged text is not set again. Setting it again would move the caret to the start and
    // clear the undo history.
    if (txtChartInfo->toPlainText() !=
        QString(c.txtChartInfo.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
        txtChartInfo->setPlainText(
            QString(c.txtChartInfo.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtChartInfo->setEnabled(c.txtChartInfo.enabled);
    // The picture reads the pane in paintEvent, so scheduling a repaint is enough to show the new
    // plan.
    picChart->update();
}
