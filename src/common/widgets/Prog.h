#pragma once
// The busy bar: a row of coloured blocks along the control, one of which, in the active
// colour, steps from left to right on every tick of its timer while the host's long work
// runs. It shows activity, not progress. The block arithmetic and the properties live in
// ProgModel; this widget paints them, runs the timer and passes its show, hide and resize
// on to the model.
//
// Properties keep the stored colour values of the settings (system colours included).
// Hosts that keep the control's properties in their own data use ReadProperties and
// WriteProperties with a QVariantMap.

#include <QTimer>
#include <QVariantMap>
#include <QWidget>

#include "common/ProgModel.h"

class QPaintDevice;

class Prog : public QWidget {
    Q_OBJECT
public:
    // A new instance: the properties at their defaults, every block in DefaultColor.
    explicit Prog(QWidget* parent = nullptr);
    // An instance from stored properties (nothing is painted).
    Prog(const QVariantMap& storedProperties, QWidget* parent = nullptr);

    void StartProg();
    void StopProg();
    void ResetProg();

    qint32 BackColor() const { return model_.backColor(); }
    void setBackColor(qint32 v);
    qint32 ForeColor() const { return model_.foreColor(); }
    void setForeColor(qint32 v);
    bool Enabled() const { return model_.enabled(); }
    void setEnabledProperty(bool v);
    qint16 BackStyle() const { return model_.backStyle(); }
    void setBackStyle(qint16 v);
    qint16 BorderStyle() const { return model_.borderStyle(); }
    void setBorderStyle(qint16 v);
    // Repaints the control surface.
    void Refresh() { repaint(); }
    qint32 BorderColor() const { return model_.borderColor(); }
    void setBorderColor(qint32 v) { model_.setBorderColor(v); }
    qint16 BorderWidth() const { return model_.borderWidth(); }
    void setBorderWidth(qint16 v) { model_.setBorderWidth(v); }
    bool AutoRedraw() const { return model_.autoRedraw(); }
    void setAutoRedraw(bool v) { model_.setAutoRedraw(v); }
    qint16 Appearance() const { return model_.appearance(); }
    void setAppearance(qint16 v) { model_.setAppearance(v); }
    static bool CanPropertyChange(const QString& propertyName) {
        return ProgModel::CanPropertyChange(propertyName);
    }
    qint32 FillColor() const { return model_.fillColor(); }
    void setFillColor(qint32 v) { model_.setFillColor(v); }
    qint16 FillStyle() const { return model_.fillStyle(); }
    void setFillStyle(qint16 v) { model_.setFillStyle(v); }
    // The drawing surface and the window handle of the control.
    QPaintDevice* hDC() { return this; }
    WId hWnd() { return winId(); }
    qint32 Interval() const { return model_.interval(); }
    void setInterval(qint32 milliseconds);
    qint32 ActiveColor() const { return model_.activeColor(); }
    void setActiveColor(qint32 v);
    qint32 DefaultColor() const { return model_.defaultColor(); }
    void setDefaultColor(qint32 v);

    // The host's property data: read (every property with its default) and write (the
    // properties that differ from their defaults), then WriteProperties is raised.
    void ReadProperties(const QVariantMap& store);
    void SaveProperties(QVariantMap& store);

    const ProgModel& model() const { return model_; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    void Hide();
    void InitProperties();
    void Resize();
    void Show();
    void WriteProperties(QVariantMap& store);
    // A property was written (persisted name).
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setUp();
    void onTimer();
    void updateTimer();

    ProgModel model_;
    QTimer timer1_;
};
