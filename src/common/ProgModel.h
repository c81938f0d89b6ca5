#pragma once
// The state and arithmetic of the busy bar (common/widgets/Prog.h), apart from any
// widget: a row of blocks laid out along the control, one of which, in the active colour,
// steps from left to right on every tick and wraps back to the first. It shows activity,
// not progress.
//
// Geometry is in twips (1440 per inch), as the control's layout rules are stated: block 0
// stands at left 120, top 0, 120 wide; further blocks follow with gaps of 120.
// Colours are stored colour values (common/ColorValue.h).

#include <QSizeF>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "common/ColorValue.h"

struct ProgBlock {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    qint32 fillColor = 0;
};

class ProgModel {
public:
    static constexpr int kBlockGap = 120;       // twips before the first block and between blocks
    static constexpr int kMinimumHeight = 120;  // twips
    static constexpr qint32 kDefaultActiveColor = RgbValue(255, 0, 0);
    static constexpr qint32 kDefaultBlockColor = RgbValue(128, 255, 128);

    // The designed state: one block, the properties at their defaults, CurrentBlock 0,
    // timer off.
    ProgModel();

    // Creation without stored data: BorderColor, BorderWidth and Appearance 0, ActiveColor
    // pure red, DefaultColor (128, 255, 128) painted into every block.
    void initProperties();
    // Loading from stored data: every persisted property from the store, its default when
    // absent or not convertible; nothing is painted.
    void readProperties(const QVariantMap& store);
    // Saving: every property whose value differs from its default.
    void writeProperties(QVariantMap& store) const;

    // Block layout for a control of this width: count = integer part of
    // (width - 120) / (w + 120) with w the width of block 0; blocks are added after the
    // last one or removed from the end. Block 0 always stays.
    void layoutBlocks(int controlWidth);
    // The size the control must have: at least w + 360 wide (the width rounded to a whole
    // number first) and 120 high. Every block takes the (new) control height.
    QSizeF resizeControl(double controlWidth, double controlHeight);
    // One timer step: the next block (wrapping after the last) becomes active, the block
    // before it returns to DefaultColor.
    void tick();
    // Every block in DefaultColor, CurrentBlock 0.
    void resetProg();

    // The timer switch; the position is not reset.
    void startProg() { timerEnabled_ = true; }
    void stopProg() { timerEnabled_ = false; }
    bool timerEnabled() const { return timerEnabled_; }
    // The timer really ticks only when it is on with an interval above 0.
    bool timerTicks() const { return timerEnabled_ && interval_ > 0; }

    const std::vector<ProgBlock>& blocks() const { return blocks_; }
    int lastBlockIndex() const { return int(blocks_.size()) - 1; }
    qint16 currentBlock() const { return currentBlock_; }

    // Properties. Every write stores the value and marks the property as changed under
    // its persisted name.
    qint32 backColor() const { return backColor_; }
    void setBackColor(qint32 v) { assign(backColor_, v, "BackColor"); }
    qint32 foreColor() const { return foreColor_; }
    void setForeColor(qint32 v) { assign(foreColor_, v, "ForeColor"); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { assign(enabled_, v, "Enabled"); }
    qint16 backStyle() const { return backStyle_; }
    void setBackStyle(qint16 v) { assign(backStyle_, v, "BackStyle"); }
    qint16 borderStyle() const { return borderStyle_; }
    void setBorderStyle(qint16 v) { assign(borderStyle_, v, "BorderStyle"); }
    qint32 borderColor() const { return borderColor_; }
    void setBorderColor(qint32 v) { assign(borderColor_, v, "BorderColor"); }
    qint16 borderWidth() const { return borderWidth_; }
    void setBorderWidth(qint16 v) { assign(borderWidth_, v, "BorderWidth"); }
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool v) { assign(autoRedraw_, v, "AutoRedraw"); }
    qint16 appearance() const { return appearance_; }
    void setAppearance(qint16 v) { assign(appearance_, v, "Appearance"); }
    qint32 fillColor() const { return fillColor_; }
    void setFillColor(qint32 v) { assign(fillColor_, v, "FillColor"); }
    qint16 fillStyle() const { return fillStyle_; }
    void setFillStyle(qint16 v) { assign(fillStyle_, v, "FillStyle"); }
    qint32 interval() const { return interval_; }
    void setInterval(qint32 v) { assign(interval_, v, "Interval"); }
    qint32 activeColor() const { return activeColor_; }
    // Also paints block 0 in the colour.
    void setActiveColor(qint32 v);
    qint32 defaultColor() const { return defaultColor_; }
    // Also paints every block in the colour.
    void setDefaultColor(qint32 v);

    // No property may be changed through the host's property page.
    static bool CanPropertyChange(const QString& /*propertyName*/) { return false; }

    // Called with the persisted name of every property written.
    std::function<void(const QString& name)> onPropertyChanged;

private:
    template <typename T>
    void assign(T& field, T value, const char* name) {
        field = value;
        if (onPropertyChanged) onPropertyChanged(QString::fromLatin1(name));
    }
    void paintAll(qint32 color);

    std::vector<ProgBlock> blocks_;
    qint16 currentBlock_ = 0;
    bool timerEnabled_ = false;

    qint32 backColor_;
    qint32 foreColor_;
    bool enabled_;
    qint16 backStyle_;
    qint16 borderStyle_;
    qint32 borderColor_;
    qint16 borderWidth_;
    bool autoRedraw_;
    qint16 appearance_;
    qint32 fillColor_;
    qint16 fillStyle_;
    qint32 interval_;
    qint32 activeColor_;
    qint32 defaultColor_;
};
