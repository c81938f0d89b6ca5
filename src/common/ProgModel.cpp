/*
 * Implements the busy-bar model: property defaults, conversion between a property store and typed
 * fields, block layout, control sizing and the timer step. kDefaults holds each default once. The
 * constructor starts from it, readProperties falls back to it, and writeProperties leaves out any
 * value equal to it. New blocks are copied from block 0, so block 0 must always exist: the
 * constructor creates it and layoutBlocks never removes it. tick and resetProg share currentBlock_
 * and write the blocks' fill colours.
 */
#include "common/ProgModel.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace {
// The back and fore colours come from SystemColorValue when this static object is initialised;
// every other default is a constant.
struct PropertyDefaults {
    qint32 backColor = SystemColorValue(kSysColorButtonFace);
    qint32 foreColor = SystemColorValue(kSysColorButtonText);
    bool enabled = true;
    qint16 backStyle = 1;
    qint16 borderStyle = 0;
    qint32 borderColor = 0;
    qint16 borderWidth = 0;
    bool autoRedraw = false;
    qint16 appearance = 0;
    qint32 fillColor = 0;
    qint16 fillStyle = 1;
    qint32 interval = 0;
    qint32 activeColor = ProgModel::kDefaultActiveColor;
    qint32 defaultColor = ProgModel::kDefaultBlockColor;
};
const PropertyDefaults kDefaults;

// A stored value of a whole-number property; the default when absent, not a number or
// out of the property's range.
template <typename T>
T storedWhole(const QVariantMap& store, const char* name, T fallback) {
    const auto it = store.constFind(QString::fromLatin1(name));
    if (it == store.constEnd()) return fallback;
    bool ok = false;
    // A value that does not convert to a whole number returns the fallback.
    const qlonglong value = it->toLongLong(&ok);
    if (!ok) return fallback;
    // Colours may come back as unsigned 32-bit values (0x8000000F).
    if (std::is_same_v<T, qint32> && value > std::numeric_limits<qint32>::max() &&
        value <= std::numeric_limits<quint32>::max())
        return T(qint32(quint32(value)));
    // This range check makes a qint16 of 40000, or any value below the type's minimum, take the
    // default rather than wrap. For qint32, a value between 2^31 and 2^32 - 1 was already taken as
    // its bit pattern above, e.g. 2147483663 (0x8000000F) becomes -2147483633.
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return fallback;
    return T(value);
}

bool storedFlag(const QVariantMap& store, const char* name, bool fallback) {
    const auto it = store.constFind(QString::fromLatin1(name));
    if (it == store.constEnd()) return fallback;
    // A value stored as a bool is used directly. Text may be "true" or "false" in any case, or a
    // whole number where anything nonzero is true, e.g. "-1" gives true and "0" gives false. Other
    // text takes the fallback.
    if (it->typeId() == QMetaType::Bool) return it->toBool();
    const QString text = it->toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    return ok ? number != 0 : fallback;
}

template <typename T>
void writeIfChanged(QVariantMap& store, const char* name, T value, T fallback) {
    // A value equal to its default is never inserted, and a key already in the store is not
    // removed, so a property reset to its default keeps whatever the store held before.
    if (value != fallback) store.insert(QString::fromLatin1(name), QVariant::fromValue(value));
}
}  // namespace

ProgModel::ProgModel()
    : backColor_(kDefaults.backColor),
      foreColor_(kDefaults.foreColor),
      enabled_(kDefaults.enabled),
      backStyle_(kDefaults.backStyle),
      borderStyle_(kDefaults.borderStyle),
      borderColor_(kDefaults.borderColor),
      borderWidth_(kDefaults.borderWidth),
      autoRedraw_(kDefaults.autoRedraw),
      appearance_(kDefaults.appearance),
      fillColor_(kDefaults.fillColor),
      fillStyle_(kDefaults.fillStyle),
      interval_(kDefaults.interval),
      activeColor_(kDefaults.activeColor),
      defaultColor_(kDefaults.defaultColor) {
    // The designed block 0.
    blocks_.push_back(ProgBlock{kBlockGap, 0, kBlockGap, kMinimumHeight, kDefaultBlockColor});
}

// Only these five fields are reset. BackColor, ForeColor, Interval and the other properties keep
// their current values, and every existing block takes the default colour.
void ProgModel::initProperties() {
    borderColor_ = 0;
    borderWidth_ = 0;
    appearance_ = 0;
    activeColor_ = kDefaultActiveColor;
    defaultColor_ = kDefaultBlockColor;
    paintAll(defaultColor_);
}

void ProgModel::readProperties(const QVariantMap& store) {
    backColor_ = storedWhole<qint32>(store, "BackColor", kDefaults.backColor);
    foreColor_ = storedWhole<qint32>(store, "ForeColor", kDefaults.foreColor);
    enabled_ = storedFlag(store, "Enabled", kDefaults.enabled);
    backStyle_ = storedWhole<qint16>(store, "BackStyle", kDefaults.backStyle);
    borderStyle_ = storedWhole<qint16>(store, "BorderStyle", kDefaults.borderStyle);
    borderColor_ = storedWhole<qint32>(store, "BorderColor", kDefaults.borderColor);
    borderWidth_ = storedWhole<qint16>(store, "BorderWidth", kDefaults.borderWidth);
    autoRedraw_ = storedFlag(store, "AutoRedraw", kDefaults.autoRedraw);
    appearance_ = storedWhole<qint16>(store, "Appearance", kDefaults.appearance);
    fillColor_ = storedWhole<qint32>(store, "FillColor", kDefaults.fillColor);
    fillStyle_ = storedWhole<qint16>(store, "FillStyle", kDefaults.fillStyle);
    interval_ = storedWhole<qint32>(store, "Interval", kDefaults.interval);
    activeColor_ = storedWhole<qint32>(store, "ActiveColor", kDefaults.activeColor);
    defaultColor_ = storedWhole<qint32>(store, "DefaultColor", kDefaults.defaultColor);
}

void ProgModel::writeProperties(QVariantMap& store) const {
    writeIfChanged(store, "BackColor", backColor_, kDefaults.backColor);
    writeIfChanged(store, "ForeColor", foreColor_, kDefaults.foreColor);
    writeIfChanged(store, "Enabled", enabled_, kDefaults.enabled);
    writeIfChanged(store, "BackStyle", backStyle_, kDefaults.backStyle);
    writeIfChanged(store, "BorderStyle", borderStyle_, kDefaults.borderStyle);
    writeIfChanged(store, "BorderColor", borderColor_, kDefaults.borderColor);
    writeIfChanged(store, "BorderWidth", borderWidth_, kDefaults.borderWidth);
    writeIfChanged(store, "AutoRedraw", autoRedraw_, kDefaults.autoRedraw);
    writeIfChanged(store, "Appearance", appearance_, kDefaults.appearance);
    writeIfChanged(store, "FillColor", fillColor_, kDefaults.fillColor);
    writeIfChanged(store, "FillStyle", fillStyle_, kDefaults.fillStyle);
    writeIfChanged(store, "Interval", interval_, kDefaults.interval);
    writeIfChanged(store, "ActiveColor", activeColor_, kDefaults.activeColor);
    writeIfChanged(store, "DefaultColor", defaultColor_, kDefaults.defaultColor);
}

// Example: a control 1000 wide with block 0 120 wide gives (1000 - 120) / 240 = 3.67, so 3 blocks,
// at left 120, 360 and 600. A width of 0 gives floor(-0.5) = -1, which is raised to 1.
void ProgModel::layoutBlocks(int controlWidth) {
    const int w = blocks_.front().width;
    int count = int(std::floor(double(controlWidth - kBlockGap) / double(w + kBlockGap)));
    // Block 0 is part of the control's design and is never removed.
    if (count < 1) count = 1;
    while (int(blocks_.size()) < count) {
        // A new block takes its look (size, fill) from block 0 and stands after the last.
        ProgBlock next = blocks_.front();
        // Each new block is placed relative to the current last one. Existing blocks are never
        // moved, so earlier positions stay as they were.
        next.left = blocks_.back().left + w + kBlockGap;
        next.top = blocks_.back().top;
        blocks_.push_back(next);
    }
    // Shrinking cuts blocks from the end. If currentBlock_ then points past the last block, tick
    // restarts it.
    if (int(blocks_.size()) > count) blocks_.resize(size_t(count));
}

// Example with block 0 at 120 wide: the minimum width is 480. A width of 479.6 rounds to 480 and
// is kept as 479.6, while 479.4 rounds to 479 and is raised to 480. Heights are rounded to whole
// twips for the blocks but returned unrounded.
QSizeF ProgModel::resizeControl(double controlWidth, double controlHeight) {
    const int w = blocks_.front().width;
    if (double(w + 3 * kBlockGap) > std::nearbyint(controlWidth)) controlWidth = w + 3 * kBlockGap;
    if (controlHeight < kMinimumHeight) controlHeight = kMinimumHeight;
    for (ProgBlock& block : blocks_) block.height = int(std::lround(controlHeight));
    return QSizeF(controlWidth, controlHeight);
}

// Example with 3 blocks (last 2): at position 0 the step makes block 1 active and block 0 default.
// At position 2, 2 + 1 > 2 resets the position to -1, so block 0 becomes active and the previous
// block is the last one, block 2. A position out of range (below -1 or past the last block) also
// restarts at block 0.
void ProgModel::tick() {
    const int last = lastBlockIndex();
    if (currentBlock_ > last || currentBlock_ < -1) currentBlock_ = -1;
    if (currentBlock_ + 1 > last) currentBlock_ = -1;
    ++currentBlock_;
    blocks_[size_t(currentBlock_)].fillColor = activeColor_;
    const int previous = currentBlock_ == 0 ? last : currentBlock_ - 1;
    blocks_[size_t(previous)].fillColor = defaultColor_;
}

// With the position at 0, the next tick activates block 1 and paints block 0 in the default
// colour.
void ProgModel::resetProg() {
    paintAll(defaultColor_);
    currentBlock_ = 0;
}

// onPropertyChanged runs before the block is painted. Only block 0 changes colour here, not
// whichever block is currently active.
void ProgModel::setActiveColor(qint32 v) {
    assign(activeColor_, v, "ActiveColor");
    blocks_.front().fillColor = v;
}

// The block that is currently active is repainted too, so it shows the default colour until the
// next tick.
void ProgModel::setDefaultColor(qint32 v) {
    assign(defaultColor_, v, "DefaultColor");
    paintAll(v);
}

void ProgModel::paintAll(qint32 color) {
    for (ProgBlock& block : blocks_) block.fillColor = color;
}
