/*
 * Holds the state every drawing surface shares (current position, font, pen, fill, page number,
 * error and batch flags) and passes the actual rendering to the subclass hooks. Each drawing call
 * first goes through beginOperation, which refuses the call once an error is set and opens a
 * document on its first use. The first error is kept until KillDoc clears it. EndDoc and KillDoc
 * close a document and reset the position and the page. BeginBatch and EndBatch bracket several
 * documents as one job.
 */
#include "print/DrawingSurface.h"

DrawingSurface::DrawingSurface(double scaleWidth, double scaleHeight)
    : scaleWidth_(scaleWidth), scaleHeight_(scaleHeight) {}

DrawingSurface::~DrawingSurface() = default;

void DrawingSurface::SetScale(double scaleWidth, double scaleHeight) {
    scaleWidth_ = scaleWidth;
    scaleHeight_ = scaleHeight;
}

void DrawingSurface::SetError(const QString& text) {
    // An empty text still puts the surface in error, because HasError only tests that error_ is
    // non-empty; a later error never replaces the first.
    if (error_.isEmpty()) error_ = text.isEmpty() ? QStringLiteral("Printing failed") : text;
}

void DrawingSurface::SetFileError(const QString& path, const QString& cause) {
    // Checked before SetError so that the file and cause are recorded only when this is the first
    // error; otherwise they would name a failure other than the one reported.
    if (HasError()) return;
    SetError(QStringLiteral("Unable to write %1: %2").arg(path, cause));
    unwrittenFile_ = path;
    unwrittenCause_ = cause;
}

void DrawingSurface::SetFontName(const QString& name) {
    // A blank name is ignored without an error, unlike the size and width setters.
    if (!name.trimmed().isEmpty()) font_.name = name;
}

void DrawingSurface::SetFontSize(double points) {
    // Written as a negated comparison so that a NaN size is refused too, since NaN compares false.
    if (!(points > 0)) {
        SetError(QStringLiteral("Invalid font size"));
        return;
    }
    font_.size = points;
}

void DrawingSurface::SetDrawWidth(int width) {
    if (width < 1) {
        SetError(QStringLiteral("Invalid draw width"));
        return;
    }
    pen_.width = width;
}

double DrawingSurface::TextWidth(const QString& text) const {
    return text.isEmpty() ? 0.0 : measureTextWidth(font_, text);
}

// The height depends only on the font, so Print with no text still moves down one full line.
double DrawingSurface::TextHeight(const QString&) const { return measureLineHeight(font_); }

bool DrawingSurface::beginOperation() {
    if (HasError()) return false;
    // The first drawing of a document outside a batch starts a job of its own.
    if (!documentOpen_ && !inBatch_) writtenFile_.clear();
    documentOpen_ = true;
    return true;
}

void DrawingSurface::Print(const QString& text) {
    if (HasError()) return;
    const double height = TextHeight(text);
    if (!text.isEmpty()) {
        // A line that no longer fits goes to the top of a new page. The first line of a
        // page is printed even when it is taller than the page, so that nothing loops.
        if (!onePage_ && currentY_ > 0 && currentY_ + height > scaleHeight_) {
            // NewPage resets CurrentX to 0, so the column is saved and restored. Example: CurrentY
            // 14000, height 300, ScaleHeight 14200 gives a break, and the line prints at Y 0.
            const double x = currentX_;
            NewPage();
            if (HasError()) return;
            currentX_ = x;
        }
        if (!beginOperation()) return;
        drawText(currentX_, currentY_, text, font_, pen_.color);
        if (HasError()) return;
    }
    currentX_ = 0;
    currentY_ += height;
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2) {
    if (!beginOperation()) return;
    drawLine(x1, y1, x2, y2, pen_);
    currentX_ = x2;
    currentY_ = y2;
}

void DrawingSurface::Box(double x1, double y1, double x2, double y2, bool solidForeColor) {
    if (!beginOperation()) return;
    SurfaceFill fill = fill_;
    if (solidForeColor) fill = SurfaceFill{FillStyles::Solid, pen_.color};
    drawBox(x1, y1, x2, y2, pen_, fill);
}

void DrawingSurface::Circle(double centreX, double centreY, double radius) {
    if (!beginOperation()) return;
    if (radius < 0) {
        SetError(QStringLiteral("Invalid circle radius"));
        return;
    }
    drawCircle(centreX, centreY, radius, pen_, fill_);
    currentX_ = centreX;
    currentY_ = centreY;
}

void DrawingSurface::PaintPicture(const QString& source, double x, double y, double width, double height) {
    if (!beginOperation()) return;
    drawPicture(source, QByteArray(), x, y, width, height);
}

void DrawingSurface::PaintPictureData(const QByteArray& imageData, double x, double y, double width,
                                      double height) {
    if (!beginOperation()) return;
    drawPicture(QString(), imageData, x, y, width, height);
}

void DrawingSurface::NewPage() {
    if (!beginOperation()) return;
    startNewPage();
    if (HasError()) return;
    ++page_;
    currentX_ = 0;
    currentY_ = 0;
}

void DrawingSurface::EndDoc() {
    // A document in error is abandoned; the error stays for the caller to report.
    if (documentOpen_) {
        // endDocument may itself set an error; the second check then abandons the document instead
        // of keeping it.
        if (!HasError()) endDocument();
        if (HasError()) killDocument();
    }
    documentOpen_ = false;
    page_ = 1;
    currentX_ = 0;
    currentY_ = 0;
}

void DrawingSurface::KillDoc() {
    if (documentOpen_) killDocument();
    documentOpen_ = false;
    // Unlike EndDoc, this clears the error, so the next drawing starts a fresh document.
    error_.clear();
    unwrittenFile_.clear();
    unwrittenCause_.clear();
    page_ = 1;
    currentX_ = 0;
    currentY_ = 0;
}

void DrawingSurface::BeginBatch() {
    if (inBatch_) return;
    inBatch_ = true;
    writtenFile_.clear();
    beginBatch();
}

bool DrawingSurface::EndBatch() {
    if (!inBatch_) return !HasError();
    // KillDoc also clears the error of a document still open, so the result then reflects only
    // endBatch. An error kept by an earlier EndDoc remains and makes the result false.
    if (documentOpen_) KillDoc();
    inBatch_ = false;
    endBatch();
    return !HasError();
}
