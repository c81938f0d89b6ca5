#pragma once
// The critical-slot grid of one body location on screen: one custom-painted widget that
// draws a MechCritLocation model (title, slot labels with their colours, italics and
// captions, item brackets) and forwards what the user does as signals.
//
// Everything the widget shows is the model's: labels, captions, colours, brackets and
// the layout in twips. The widget converts twips to pixels, measures fonts for the model
// and repaints when the model notifies. Coordinates in the signals are twips: relative to
// the slot label for the slot events, to the grid for the others.
//
// Mouse buttons and keys come as the program has always numbered them: button 1 left,
// 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt.
//
// Drag and drop: a drag whose data names its source control (kDragSourceMime, the
// control's name as text) is accepted over the grid. On entering and moving the widget
// hit-tests the point (the slot under the pointer is highlighted and becomes current)
// and emits DragOver with state 0 (enter) or 2 (over); on leaving it clears the hit and
// emits DragOver with state 1; on the drop it emits DragDrop. The window's handlers
// decide what may be dropped.

#include <QWidget>

#include "design/MechCritLocation.h"

class QFont;

class MechCritLocationWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kDragSourceMime = "application/x-quorvalindrex-drag-source";

    // Shows the grid of a body location; the grid must outlive the widget.
    MechCritLocationWidget(MechCritLocation& grid, int location, QWidget* parent = nullptr);
    ~MechCritLocationWidget() override;

    MechCritLocation& Grid() const { return grid_; }
    int Location() const { return location_; }

    // Pixels of the widget in twips and back, at its screen's resolution.
    QPointF ToTwips(const QPointF& pixels) const;
    QRect ToPixels(const TwipRect& twips) const;
    // The label of a slot in pixels.
    QRect SlotPixelRect(int index) const { return ToPixels(grid_.SlotRect(index)); }
    // The widest caption a slot shows for an item of the weapons database, in pixels of the
    // slot font: each name as a slot captions it, plain and with the tech mark of a
    // mixed-tech design. The grid's least width shows it whole. Measured once for all grids
    // in a slot font and a weapons database.
    int WidestItemCaption() const;

    static QFont ToQFont(const CritFont& font);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void MouseDown(int location, int button, int shift, float x, float y);
    void MouseMove(int location, int button, int shift, float x, float y);
    void MouseUp(int location, int button, int shift, float x, float y);
    void SlotTextChange(int location, int index);
    void SlotClick(int location, int index);
    void SlotDoubleClick(int location, int index);
    // After the slots of the clicked item have been highlighted.
    void SlotMouseDown(int location, int button, int shift, float x, float y, int index);
    void SlotMouseMove(int location, int button, int shift, float x, float y, int index);
    void SlotMouseUp(int location, int button, int shift, float x, float y, int index);
    void Resized(int location);
    void DragOver(int location, const QString& source, float x, float y, int state);
    void DragDrop(int location, const QString& source, float x, float y);
    // The grid lost the focus to another control (its highlight has been cleared).
    void FocusChanged(int location);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void onGridEvent(CritGridEvent event, int index);
    void fitHeight();
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;
    // The label under a point in pixels (-1: none) and the point relative to it in twips.
    int labelAt(const QPointF& pixels, QPointF* relative = nullptr) const;
    QPointF relativeTo(int label, const QPointF& pixels) const;
    static int ButtonBits(Qt::MouseButtons buttons);
    static int ShiftBits(Qt::KeyboardModifiers modifiers);
    bool acceptDrag(QDropEvent* event, QString& source) const;
    // Entering (state 0) and moving over (state 2) alike: the hit follows the point.
    void dragOver(QDragMoveEvent* event, int state);

    MechCritLocation& grid_;
    int location_;
    int listenerId_ = 0;
    int pressedLabel_ = -1;  // the label that holds the mouse while a button is down
    bool pressedOutside_ = false;
    bool afterDoubleClick_ = false;
    QString dragSource_;
};
