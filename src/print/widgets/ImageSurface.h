#pragma once
// The drawing surface of a preview: each page is drawn into an image with a white
// background, at the given dots per inch.

#include <QImage>
#include <memory>
#include <vector>

#include "print/widgets/PainterSurface.h"

class ImageSurface : public PainterSurface {
public:
    // A page of the given printable size (twips), drawn at dpi dots per inch.
    ImageSurface(double pageWidthTwips, double pageHeightTwips, double dpi = 96.0);
    // A page as large as the printable area of a printer's page layout, so that a preview
    // lays out exactly like the printout.
    explicit ImageSurface(const QPageLayout& layout, double dpi = 96.0);
    ~ImageSurface() override;

    // The pages drawn so far (the current page last). None before anything is drawn and
    // after KillDoc.
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const QImage& PageImage(int index) const { return *pages_.at(static_cast<size_t>(index)); }
    double Dpi() const { return dpi_; }

protected:
    QPaintDevice* openDevice() override;
    void startNewPage() override;
    void endDocument() override;
    void killDocument() override;

private:
    std::unique_ptr<QImage> blankPage() const;

    double dpi_;
    // Each page keeps its address while the painter draws on it.
    std::vector<std::unique_ptr<QImage>> pages_;
};
