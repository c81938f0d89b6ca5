#pragma once
// The drawing surface on a Qt paint device (printer, PDF writer, image). Coordinates
// are twips: the painter is scaled from the device's dots per inch, and fonts are set
// by their size in twips, so the measurements do not depend on the device.

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QSizeF>
#include <functional>
#include <utility>
#include <vector>

#include "print/DrawingSurface.h"

class QPaintDevice;

class PainterSurface : public DrawingSurface {
public:
    ~PainterSurface() override;

    // The Qt font that stands for a surface font.
    static QFont QtFont(const SurfaceFont& font);
    // The printable area of a page layout, in twips.
    static QSizeF PrintableTwips(const QPageLayout& layout);
    // A 0x00BBGGRR colour as a Qt colour.
    static QColor QtColor(quint32 bgr);

protected:
    PainterSurface(double scaleWidth, double scaleHeight);

    // Starts a document: returns the device to paint the first page on, or nullptr after
    // putting the surface in error.
    virtual QPaintDevice* openDevice() = 0;
    // The painter of the document, started on first use; nullptr when it cannot start.
    QPainter* activePainter();
    // Ends painting on the current device (before the device finishes the document).
    void endPainting();
    bool isPainting() const { return painter_.isActive(); }
    // Begins painting on a device with the twips transform.
    bool beginPainting(QPaintDevice* device);

    // Kept drawing: while on, every drawing step (and every step handed to paint) is kept
    // instead of painted, until PaintKept paints the kept steps in order (up to the first
    // failure) or DropKept drops them. Turning it off drops what is kept.
    void SetKeepDrawing(bool on);
    void PaintKept();
    void DropKept();
    // Runs a painting step now, or keeps it.
    template <typename Step>
    void paint(Step&& step) {
        if (keepDrawing_)
            kept_.emplace_back(std::forward<Step>(step));
        else
            step();
    }

    double measureTextWidth(const SurfaceFont& font, const QString& text) const override;
    double measureLineHeight(const SurfaceFont& font) const override;
    void drawText(double x, double y, const QString& text, const SurfaceFont& font, quint32 color) override;
    void drawLine(double x1, double y1, double x2, double y2, const SurfacePen& pen) override;
    void drawBox(double x1, double y1, double x2, double y2, const SurfacePen& pen,
                 const SurfaceFill& fill) override;
    void drawCircle(double cx, double cy, double radius, const SurfacePen& pen,
                    const SurfaceFill& fill) override;
    void drawPicture(const QString& source, const QByteArray& data, double x, double y, double width,
                     double height) override;

private:
    void applyPen(QPainter& painter, const SurfacePen& pen);
    void applyFill(QPainter& painter, const SurfaceFill& fill);

    QPainter painter_;
    bool keepDrawing_ = false;
    std::vector<std::function<void()>> kept_;
};
