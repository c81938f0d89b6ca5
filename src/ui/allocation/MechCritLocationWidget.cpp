/*
 * Draws one body location's MechCritLocation grid and turns Qt input into the grid's signals in
 * twips. Sizes and rects from the model are in twips and are converted with the screen's twips per
 * pixel. The constructor registers a label-height function and a change listener with the model,
 * and the destructor removes both. Model events either adjust the fixed height and repaint, or are
 * re-emitted with the location. Presses remember whether they began on a label or on the surface,
 * so moves and releases go to that target. Drags are accepted only with kDragSourceMime data.
 */
#include "ui/allocation/MechCritLocationWidget.h"

#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "common/widgets/ColorMapping.h"
#include "common/widgets/Twips.h"
#include "rules/WeaponDatabase.h"

MechCritLocationWidget::MechCritLocationWidget(MechCritLocation& grid, int location, QWidget* parent)
    : QWidget(parent), grid_(grid), location_(location) {
    setObjectName(QStringLiteral("CritLocation%1").arg(location));
    setFocusPolicy(Qt::ClickFocus);
    // Tracking makes mouseMoveEvent run with no button held, so hover moves raise SlotMouseMove or
    // MouseMove too.
    setMouseTracking(true);
    setAcceptDrops(true);
    // paintEvent fills the whole rect with the back colour first, so Qt need not erase before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The height is fixed by fitHeight to the model's ControlHeight, so layouts may only change
    // the width.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Whole pixels per line, so that every label of the column is as high as the next.
    grid_.SetLabelHeightFn([this](const CritFont& font) {
        // Rounding up to whole pixels before converting keeps every label a whole number of pixels
        // high. Example: a 13.2 px line becomes 14 px, which is 210 twips at 15 twips per pixel.
        const double pixels = std::ceil(QFontMetricsF(ToQFont(font)).height());
        return static_cast<int>(std::lround(pixels * twipsPerPixelY()));
    });
    // The id is kept so that the destructor can remove exactly this listener.
    listenerId_ = grid_.AddChangeListener([this](CritGridEvent e, int i) { onGridEvent(e, i); });
    fitHeight();
}

MechCritLocationWidget::~MechCritLocationWidget() {
    grid_.RemoveChangeListener(listenerId_);
    // Both lambdas capture this, so the grid must not keep calling them once the widget is gone.
    grid_.SetLabelHeightFn({});
}

// ---- units -----------------------------------------------------------------------------

double MechCritLocationWidget::twipsPerPixelX() const { return TwipsPerPixelX(screen()); }
double MechCritLocationWidget::twipsPerPixelY() const { return TwipsPerPixelY(screen()); }

QPointF MechCritLocationWidget::ToTwips(const QPointF& pixels) const {
    return QPointF(pixels.x() * twipsPerPixelX(), pixels.y() * twipsPerPixelY());
}

QRect MechCritLocationWidget::ToPixels(const TwipRect& t) const {
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    const int x1 = static_cast<int>(std::lround(t.left / tx));
    const int y1 = static_cast<int>(std::lround(t.top / ty));
    const int x2 = static_cast<int>(std::lround((t.left + t.width) / tx));
    const int y2 = static_cast<int>(std::lround((t.top + t.height) / ty));
    // QRect's bottom-right corner is inclusive, so 1 comes off both far edges. Twip rects that
    // share an edge then touch without overlapping. Example: left 0, width 150 at 15 twips per
    // pixel gives x1 0 and x2 10, so pixels 0 to 9.
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

QFont MechCritLocationWidget::ToQFont(const CritFont& font) {
    QFont f(font.family);
    // A size of 0 or below keeps the QFont default size.
    if (font.pointSize > 0) f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

QSize MechCritLocationWidget::sizeHint() const {
    return QSize(TwipsToPixelsX(grid_.ControlWidth(), screen()),
                 TwipsToPixelsY(grid_.ControlHeight(), screen()));
}

namespace {

// The widest item caption in one slot font, with the weapons database it was measured on.
struct MeasuredCaption {
    const WeaponRecord* records = nullptr;
    // A new entry holds a null pointer and a count of -1, which differ from the loaded database,
    // so its first lookup measures.
    int recordCount = -1;
    int pixels = 0;
};

// Every grid shows its captions in the same slot font and draws on the same weapons
// database, so the names are measured once for all of them: per slot font, again only when
// the database is another one.
QHash<QString, MeasuredCaption>& MeasuredCaptions() {
    // A function-local static, built on first use and shared by every widget.
    static QHash<QString, MeasuredCaption> measured;
    return measured;
}

int MeasureWidestItemCaption(const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    // A slot holding nothing but the name: its caption is the same on every grid.
    LocCriticalSlot slot;
    for (const WeaponRecord& record : gWeapons) {
        if (record.name.isEmpty()) continue;
        // Each named record is measured twice, plain and tech-marked, through the same SlotCaption
        // a slot would show. Records with empty names are skipped.
        for (const QString& text : {record.name, gTechMarkedWeaponName(record)}) {
            slot.Text = text;
            widest = std::max(widest, metrics.horizontalAdvance(SlotCaption(slot, nullptr)));
        }
    }
    return widest;
}

}  // namespace

int MechCritLocationWidget::WidestItemCaption() const {
    const QFont font = ToQFont(grid_.SlotFont());
    // Keyed by QFont::key, so equal fonts share one entry; operator[] adds a default entry for a
    // font not seen yet.
    MeasuredCaption& measured = MeasuredCaptions()[font.key()];
    // The measurement is redone when the database's storage or its count has changed since the
    // last one.
    if (measured.records != gWeapons.data() || measured.recordCount != gGetWeaponCount()) {
        measured.pixels = MeasureWidestItemCaption(font);
        measured.records = gWeapons.data();
        measured.recordCount = gGetWeaponCount();
    }
    return measured.pixels;
}

QSize MechCritLocationWidget::minimumSizeHint() const {
    // Room for the brackets and every item name of the weapons database whole: the slot is
    // the control less 150 twips, its caption is drawn 3 pixels inside it.
    const int caption = WidestItemCaption() + 4;
    const int width = std::max(TwipsToPixelsX(MechCritLocation::kSlotLeft + 900, screen()),
                               TwipsToPixelsX(150, screen()) + caption);
    return QSize(width, TwipsToPixelsY(grid_.ControlHeight(), screen()));
}

void MechCritLocationWidget::fitHeight() {
    const int h = TwipsToPixelsY(grid_.ControlHeight(), screen());
    // setFixedHeight runs only when something differs, because this is called from paintEvent and
    // resizeEvent and must not start needless geometry changes.
    if (height() != h || minimumHeight() != h || maximumHeight() != h) setFixedHeight(h);
}

// ---- model notifications ---------------------------------------------------------------

void MechCritLocationWidget::onGridEvent(CritGridEvent event, int index) {
    switch (event) {
        case CritGridEvent::SlotTextChanged:
            emit SlotTextChange(location_, index);
            return;
        // Text and resize changes are re-emitted with this grid's location. The pane passes them
        // on, and callers can tell which grid changed.
        case CritGridEvent::Resized:
            emit Resized(location_);
            return;
        case CritGridEvent::LayoutChanged:
        case CritGridEvent::SlotCountChanged:
            // A new layout or slot count can change ControlHeight, so the height is fixed again.
            // updateGeometry makes the layout read the new size hints.
            fitHeight();
            updateGeometry();
            update();
            return;
        default:
            update();
            return;
    }
}

// ---- painting --------------------------------------------------------------------------

void MechCritLocationWidget::paintEvent(QPaintEvent*) {
    // The surface's own steps first: the column is built when needed and the brackets are
    // worked out; the captions are the model's, made when the slots were refreshed.
    grid_.PaintControl();
    // Building the column in PaintControl can change the control's height, so the height is fixed
    // again before drawing.
    fitHeight();

    QPainter p(this);
    p.fillRect(rect(), ColorFromValue(grid_.BackColor()));

    const QRect title = ToPixels(grid_.TitleRect());
    p.fillRect(title, ColorFromValue(grid_.TitleBackColor()));
    p.setPen(ColorFromValue(grid_.TitleForeColor()));
    p.setFont(ToQFont(grid_.TitleFont()));
    p.drawText(title, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, grid_.Title());

    // Labels in index order: each lies over the last 15 twips (its border) of the one above.
    QFont slotFont = ToQFont(grid_.SlotFont());
    const QColor border = ColorFromValue(kSysWindowText);
    for (int i = 0; i < grid_.LabelCount(); ++i) {
        const CritSlotLabel& label = *grid_.Label(i);
        const QRect r = SlotPixelRect(i);
        p.fillRect(r, ColorFromValue(label.backColor));
        p.setPen(border);
        // Shrinking by one pixel keeps the 1-pixel outline inside r instead of on the next label's
        // first row.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        slotFont.setItalic(label.italic);
        p.setFont(slotFont);
        p.setPen(ColorFromValue(label.foreColor));
        // The caption is inset from the label's border, left-aligned and on one line.
        p.drawText(r.adjusted(1, 1, -2, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   label.caption);
    }

    // Brackets in the surface's drawing colour, one pixel wide.
    p.setPen(QPen(ColorFromValue(kSysWindowText), 0));
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    const int x1 = static_cast<int>(std::lround(MechCritLocation::kBracketLeft / tx));
    // Each bracket is a vertical line at kBracketLeft from y1 to y2, with ticks at both ends
    // running to kSlotLeft.
    const int x2 = static_cast<int>(std::lround(MechCritLocation::kSlotLeft / tx));
    for (const CritBracket& b : grid_.Brackets()) {
        const int y1 = static_cast<int>(std::lround(b.y1 / ty));
        const int y2 = static_cast<int>(std::lround(b.y2 / ty));
        p.drawLine(x1, y1, x1, y2);
        p.drawLine(x1, y1, x2, y1);
        p.drawLine(x1, y2, x2, y2);
    }
}

void MechCritLocationWidget::resizeEvent(QResizeEvent*) {
    // The model takes the new width in twips, for example 140 px at 15 twips per pixel is 2100.
    // Resize may change the control's height, so the height is fixed again afterwards.
    grid_.Resize(static_cast<int>(std::lround(width() * twipsPerPixelX())));
    fitHeight();
}

// ---- mouse -----------------------------------------------------------------------------

int MechCritLocationWidget::ButtonBits(Qt::MouseButtons buttons) {
    int bits = 0;
    // Bits 1, 2 and 4 for left, right and middle, so left plus right gives 3.
    if (buttons & Qt::LeftButton) bits |= 1;
    if (buttons & Qt::RightButton) bits |= 2;
    if (buttons & Qt::MiddleButton) bits |= 4;
    return bits;
}

int MechCritLocationWidget::ShiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    // Bits 1, 2 and 4 for Shift, Ctrl and Alt. GridDragDrop tests bit 2 for Ctrl.
    if (modifiers & Qt::ShiftModifier) bits |= 1;
    if (modifiers & Qt::ControlModifier) bits |= 2;
    if (modifiers & Qt::AltModifier) bits |= 4;
    return bits;
}

QPointF MechCritLocationWidget::relativeTo(int label, const QPointF& pixels) const {
    const TwipRect r = grid_.SlotRect(label);
    // The result is the offset in twips from the label's top-left corner.
    return ToTwips(pixels) - QPointF(r.left, r.top);
}

int MechCritLocationWidget::labelAt(const QPointF& pixels, QPointF* relative) const {
    const QPointF t = ToTwips(pixels);
    const int label = grid_.LabelAt(t.x(), t.y());
    // relative is written only on a hit; LabelAt below 0 means the point is off every label.
    if (label >= 0 && relative) *relative = relativeTo(label, pixels);
    return label;
}

// The title belongs to neither the slots nor the surface: it raises nothing.
static bool OnTitle(const MechCritLocationWidget& w, const QPointF& pixels) {
    return w.ToPixels(w.Grid().TitleRect()).contains(pixels.toPoint());
}

void MechCritLocationWidget::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    const int button = ButtonBits(event->button());
    const int shift = ShiftBits(event->modifiers());
    // A fresh press ends any double-click sequence, so its release may raise SlotClick again.
    afterDoubleClick_ = false;
    QPointF rel;
    const int label = labelAt(pos, &rel);
    if (label >= 0) {
        pressedLabel_ = label;
        // The model sees the press on the slot before listeners get the signal.
        grid_.OnSlotMouseDown(label);
        emit SlotMouseDown(location_, button, shift, float(rel.x()), float(rel.y()), label);
        return;
    }
    pressedLabel_ = -1;
    if (OnTitle(*this, pos)) return;
    // Marks the surface as owner of the press, so moves while the button is held go to MouseMove
    // even over labels.
    pressedOutside_ = true;
    const QPointF t = ToTwips(pos);
    emit MouseDown(location_, button, shift, float(t.x()), float(t.y()));
}

void MechCritLocationWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    const int buttons = ButtonBits(event->buttons());
    const int shift = ShiftBits(event->modifiers());
    // While a button is held, what it went down on (a label or the surface) keeps the mouse.
    int label = -1;
    // The bound check covers labels that disappear while the button is held; a label that no
    // longer exists falls back to a hit test.
    if (buttons != 0 && pressedLabel_ >= 0 && pressedLabel_ < grid_.LabelCount()) {
        label = pressedLabel_;
    } else if (!(buttons != 0 && pressedOutside_)) {
        label = labelAt(pos);
        // Hovering the title with no press owner raises nothing.
        if (label < 0 && OnTitle(*this, pos)) return;
    }
    if (label >= 0) {
        const QPointF rel = relativeTo(label, pos);
        emit SlotMouseMove(location_, buttons, shift, float(rel.x()), float(rel.y()), label);
        return;
    }
    const QPointF t = ToTwips(pos);
    emit MouseMove(location_, buttons, shift, float(t.x()), float(t.y()));
}

void MechCritLocationWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    const int button = ButtonBits(event->button());
    const int shift = ShiftBits(event->modifiers());
    const int pressed = pressedLabel_;
    const bool outside = pressedOutside_;
    const bool afterDouble = afterDoubleClick_;
    // The press state is cleared before emitting, so handlers that start a new press or drag see
    // no stale owner.
    pressedLabel_ = -1;
    pressedOutside_ = false;
    afterDoubleClick_ = false;
    if (pressed >= 0 && pressed < grid_.LabelCount()) {
        const QPointF rel = relativeTo(pressed, pos);
        emit SlotMouseUp(location_, button, shift, float(rel.x()), float(rel.y()), pressed);
        // SlotClick needs the release over the pressed label and not the end of a double click.
        // Example: pressing label 3 and releasing over 5 raises only SlotMouseUp for 3.
        if (!afterDouble && labelAt(pos) == pressed) emit SlotClick(location_, pressed);
        return;
    }
    // A release whose press began on the title, or for which no press was seen, raises nothing.
    if (outside) {
        const QPointF t = ToTwips(pos);
        emit MouseUp(location_, button, shift, float(t.x()), float(t.y()));
    }
}

void MechCritLocationWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Takes the place of the second press: the slot raises its double click, and the
    // release that follows raises only its mouse up.
    const int label = labelAt(event->position());
    // A double click off the labels stores -1 and no surface press, so its release raises nothing.
    pressedLabel_ = label;
    pressedOutside_ = false;
    afterDoubleClick_ = true;
    if (label >= 0) emit SlotDoubleClick(location_, label);
}

void MechCritLocationWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // A popup menu opened from a slot, or another window becoming active, keeps the
    // highlight the user is working with; losing the focus to another control removes it.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
    // The slot highlight is cleared before listeners hear of the focus change. GridDragDrop passes
    // it on to GridFocusChanged.
    grid_.RefreshCrits(true);
    emit FocusChanged(location_);
}

bool MechCritLocationWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int label = labelAt(help->pos());
        // Trimming only tests for blank tips; the tip is shown as stored.
        const QString tip = label >= 0 ? grid_.Label(label)->toolTip.trimmed() : QString();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            // Returning true with the event ignored stops QWidget's own tooltip handling when no
            // slot tip applies.
            event->ignore();
        } else {
            // Passing the slot's pixel rect hides the tip once the pointer leaves that slot.
            QToolTip::showText(help->globalPos(), grid_.Label(label)->toolTip, this, SlotPixelRect(label));
        }
        return true;
    }
    return QWidget::event(event);
}

// ---- drag and drop ---------------------------------------------------------------------

bool MechCritLocationWidget::acceptDrag(QDropEvent* event, QString& source) const {
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasFormat(QString::fromLatin1(kDragSourceMime))) return false;
    // The payload is the source name as UTF-8, as GridDragDrop writes kDragSourceGrid.
    source = QString::fromUtf8(data->data(QString::fromLatin1(kDragSourceMime)));
    return true;
}

// State 0 is enter, 2 is move, and dragLeaveEvent sends 1.
void MechCritLocationWidget::dragEnterEvent(QDragEnterEvent* event) { dragOver(event, 0); }

void MechCritLocationWidget::dragMoveEvent(QDragMoveEvent* event) { dragOver(event, 2); }

void MechCritLocationWidget::dragOver(QDragMoveEvent* event, int state) {
    QString source;
    if (!acceptDrag(event, source)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The source is remembered because a leave event carries no mime data, and dragLeaveEvent
    // still reports it.
    dragSource_ = source;
    const QPointF t = ToTwips(event->position());
    // The hit test comes before the signal, so the grid's CurrentSlot already matches this point
    // when GridDragDrop reads it.
    grid_.HitTest(float(t.x()), float(t.y()));
    emit DragOver(location_, source, float(t.x()), float(t.y()), state);
}

void MechCritLocationWidget::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
    // The point (-1,-1) is off every slot, so the grid has no hit left after the pointer leaves.
    grid_.HitTest(-1.0f, -1.0f);
    emit DragOver(location_, dragSource_, -1.0f, -1.0f, 1);
}

void MechCritLocationWidget::dropEvent(QDropEvent* event) {
    QString source;
    if (!acceptDrag(event, source)) {
        event->ignore();
        return;
    }
    // The drop does not hit-test again; the grid keeps the hit from the last drag move.
    event->acceptProposedAction();
    const QPointF t = ToTwips(event->position());
    emit DragDrop(location_, source, float(t.x()), float(t.y()));
}
