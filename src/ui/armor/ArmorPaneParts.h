#pragma once
// The small drawing widgets of the armor pane: a location label of the diagram, a bar
// filled green from the pane model's extents, and the diagram picture with its outline.

#include <QColor>
#include <QString>
#include <QWidget>

#include "armor/ArmorOutlines.h"

// One location label: caption centred on its back colour inside a thin frame. A left click
// and a left double click are reported.
class ArmorLocLabel : public QWidget {
    Q_OBJECT
public:
    explicit ArmorLocLabel(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return text_; }
    // Colour in the 0x00BBGGRR form.
    void setBackColor(quint32 bgr);
    quint32 backColor() const { return bgr_; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString text_;
    quint32 bgr_ = 0xFFFFFF;
};

// A bar picture: its background, then the green polygon from (-1, -1) to (right, bottom)
// in pixels, drawn in every paint so that it survives being covered.
class ArmorBar : public QWidget {
    Q_OBJECT
public:
    explicit ArmorBar(QWidget* parent = nullptr);
    void setFill(int right, int bottom);
    int fillRight() const { return right_; }
    int fillBottom() const { return bottom_; }

signals:
    void released(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int right_ = -1;
    int bottom_ = -1;
};

// The diagram picture: its background and the outline of the design.
class ArmorDiagram : public QWidget {
    Q_OBJECT
public:
    explicit ArmorDiagram(QWidget* parent = nullptr);
    void setOutline(ArmorOutline outline);
    ArmorOutline outline() const { return outline_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ArmorOutline outline_ = ArmorOutline::None;
};

// A 0x00BBGGRR colour as a QColor.
inline QColor FromBgr(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
