#pragma once
// The surface state that an armor diagram changes (font size and weight, draw width, fill),
// put back as it was found when the diagram is left, on every way out: a diagram that fails
// half-way does not leave thick circles, a solid fill or a smaller font to the rest of the
// sheet.

#include "print/DrawingSurface.h"

class ArmorDiagramState {
public:
    explicit ArmorDiagramState(DrawingSurface& s)
        : s_(s),
          size_(s.FontSize()),
          bold_(s.FontBold()),
          width_(s.DrawWidth()),
          fillStyle_(s.FillStyle()),
          fillColor_(s.FillColor()) {}
    ~ArmorDiagramState() {
        if (s_.FontSize() != size_) s_.SetFontSize(size_);
        s_.SetFontBold(bold_);
        if (s_.DrawWidth() != width_) s_.SetDrawWidth(width_);
        s_.SetFillStyle(fillStyle_);
        s_.SetFillColor(fillColor_);
    }
    ArmorDiagramState(const ArmorDiagramState&) = delete;
    ArmorDiagramState& operator=(const ArmorDiagramState&) = delete;

    FillStyles FillStyleFound() const { return fillStyle_; }
    quint32 FillColorFound() const { return fillColor_; }

private:
    DrawingSurface& s_;
    double size_;
    bool bold_;
    int width_;
    FillStyles fillStyle_;
    quint32 fillColor_;
};
