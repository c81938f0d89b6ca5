/*
 * Supplies preview pages as white RGB32 images sized from the surface's twip scale at the chosen
 * dots per inch. The painter base asks openDevice for the first page on first drawing;
 * startNewPage ends painting on the current image, appends a fresh one and paints there.
 * endDocument only ends painting, keeping the pages for display, while killDocument also discards
 * them.
 */
#include "print/widgets/ImageSurface.h"

#include <cmath>

ImageSurface::ImageSurface(double pageWidthTwips, double pageHeightTwips, double dpi)
    : PainterSurface(pageWidthTwips, pageHeightTwips), dpi_(dpi > 0 ? dpi : 96.0) {}

ImageSurface::ImageSurface(const QPageLayout& layout, double dpi)
    : ImageSurface(PrintableTwips(layout).width(), PrintableTwips(layout).height(), dpi) {}

ImageSurface::~ImageSurface() { endPainting(); }

std::unique_ptr<QImage> ImageSurface::blankPage() const {
    // Twips to dots: 11520 twips at 96 dpi gives 11520 * 96 / 1440 = 768 pixels; ceil keeps part
    // pixels and max keeps at least one.
    const int width = std::max(1, static_cast<int>(std::ceil(ScaleWidth() * dpi_ / 1440.0)));
    const int height = std::max(1, static_cast<int>(std::ceil(ScaleHeight() * dpi_ / 1440.0)));
    auto image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    if (image->isNull()) return nullptr;
    // QImage stores resolution per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi_ / 0.0254));
    image->setDotsPerMeterX(dotsPerMetre);
    image->setDotsPerMeterY(dotsPerMetre);
    image->fill(Qt::white);
    return image;
}

QPaintDevice* ImageSurface::openDevice() {
    pages_.clear();
    std::unique_ptr<QImage> page = blankPage();
    if (page == nullptr) {
        SetError(QStringLiteral("The preview page is too large."));
        return nullptr;
    }
    pages_.push_back(std::move(page));
    return pages_.back().get();
}

void ImageSurface::startNewPage() {
    // activePainter starts the document if it has not started; nullptr means the surface is in
    // error, so no page is added.
    if (activePainter() == nullptr) return;
    endPainting();
    std::unique_ptr<QImage> page = blankPage();
    if (page == nullptr) {
        SetError(QStringLiteral("The preview page is too large."));
        return;
    }
    pages_.push_back(std::move(page));
    beginPainting(pages_.back().get());
}

void ImageSurface::endDocument() { endPainting(); }

void ImageSurface::killDocument() {
    endPainting();
    pages_.clear();
}
