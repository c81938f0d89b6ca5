#pragma once
// The drawing surface that every printout and record sheet draws on: the printer, a PDF
// file, a preview image or, in tests, a recording of the operations. Layout code in the
// core library only ever talks to this class, so printing and preview share one path.
//
// Units and behaviour, the same on every implementation:
// - Coordinates are twips (1440 to the inch) from the top left corner of the printable
//   area of the current page; ScaleWidth and ScaleHeight give that area's size.
// - A current position (CurrentX, CurrentY). Print(text) draws the text with its top
//   left corner at the current position in the current font and fore colour, then moves
//   to the start of the next line: CurrentX = 0, CurrentY += TextHeight. Print() with
//   no text only moves to the next line.
// - When a printed line would pass the bottom of the printable area and the current
//   line is not already the first on its page, a new page is started first and the line
//   is printed at CurrentY = 0 of that page (CurrentX is kept). With SetOnePage(true)
//   (one-page layouts such as the record sheet) no page is ever started by Print: every
//   line stays on the current page wherever it falls.
// - Line moves the current position to its end point, Circle to its centre; Box and
//   PaintPicture leave it alone.
// - DrawWidth is counted in units of 15 twips (one screen pixel at 96 dots per inch).
//   Lines and outlines use the draw width and the fore colour; closed shapes are filled
//   with FillColor in FillStyle. Colours are 0x00BBGGRR values.
// - The first operation that fails puts the surface in error (HasError, ErrorText);
//   drawing after that does nothing until KillDoc. EndDoc sends the document; KillDoc
//   abandons it. Drawing after either starts a new document at page 1.
// - A batch (BeginBatch to EndBatch) makes the documents ended in it one job: a surface
//   that writes a file puts them all into that one file, each document starting on a page
//   of its own, and finishes the file at EndBatch; a printer gets each document as it ends,
//   as outside a batch. A killed document leaves nothing in the job.
// - A surface that writes each job into a file (a printer set to print to a PDF file) names
//   the file a finished job was written to (WrittenFile), so that the command can tell the
//   user where the job went. When the file cannot be written (a folder that is read-only or
//   gone), the error names the file and the cause (UnwrittenFile, UnwrittenFileCause): the
//   user is told which file and why, and no fault of the program is reported.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Fill styles of closed shapes.
enum class FillStyles : int {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

// The font of the surface. Printouts name "Liberation Sans"; it is also the default.
struct SurfaceFont {
    QString name = QStringLiteral("Liberation Sans");
    double size = 10.0;  // points
    bool bold = false;
    bool italic = false;
    bool strikethru = false;
};

// Pen and fill in force when a shape is drawn.
struct SurfacePen {
    int width = 1;      // draw width units (15 twips each)
    quint32 color = 0;  // 0x00BBGGRR
};
struct SurfaceFill {
    FillStyles style = FillStyles::Transparent;
    quint32 color = 0;  // 0x00BBGGRR
};

class DrawingSurface {
public:
    // Twips per unit of DrawWidth.
    static constexpr double kTwipsPerDrawUnit = 15.0;

    virtual ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Printable area of a page, in twips.
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }

    // Font of the text printed from now on.
    const SurfaceFont& Font() const { return font_; }
    QString FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    bool FontItalic() const { return font_.italic; }
    bool FontStrikethru() const { return font_.strikethru; }
    void SetFontName(const QString& name);
    // A size that is not above zero is refused ("Invalid font size") and puts the
    // surface in error; the size stays as it was.
    void SetFontSize(double points);
    void SetFontBold(bool on) { font_.bold = on; }
    void SetFontItalic(bool on) { font_.italic = on; }
    void SetFontStrikethru(bool on) { font_.strikethru = on; }

    // Width of the text in the current font and the height of one line of it, in twips.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QString()) const;

    // Prints one line (see the head of this file).
    void Print(const QString& text = QString());
    // Whether Print keeps every line on the current page (off by default: a printout that
    // runs over several pages needs the automatic page break).
    bool OnePage() const { return onePage_; }
    void SetOnePage(bool on) { onePage_ = on; }

    void Line(double x1, double y1, double x2, double y2);
    // A rectangle with corners (x1, y1) and (x2, y2): outline in the pen, inside in the
    // fill; with solidForeColor the inside is filled with the fore colour instead.
    void Box(double x1, double y1, double x2, double y2, bool solidForeColor = false);
    void Circle(double centreX, double centreY, double radius);
    // Draws a picture stretched into the given rectangle. The source is a file path or a
    // Qt resource path (":/..."); PaintPictureData takes the encoded image bytes. A
    // picture that cannot be read puts the surface in error.
    void PaintPicture(const QString& source, double x, double y, double width, double height);
    void PaintPictureData(const QByteArray& imageData, double x, double y, double width, double height);

    int DrawWidth() const { return pen_.width; }
    // Widths below 1 are refused ("Invalid draw width") and put the surface in error.
    void SetDrawWidth(int width);
    quint32 ForeColor() const { return pen_.color; }
    void SetForeColor(quint32 bgr) { pen_.color = bgr & 0xFFFFFFu; }
    quint32 FillColor() const { return fill_.color; }
    void SetFillColor(quint32 bgr) { fill_.color = bgr & 0xFFFFFFu; }
    FillStyles FillStyle() const { return fill_.style; }
    void SetFillStyle(FillStyles style) { fill_.style = style; }

    // Ends the current page and continues at the top of the next one.
    void NewPage();
    // Sends the document (printer, file). A surface in error abandons it instead and
    // keeps its error; a failure to send puts the surface in error.
    void EndDoc();
    // Abandons the document; nothing of it is kept. Clears the error state.
    void KillDoc();

    // Starts a batch (see the head of this file); inside one it changes nothing.
    void BeginBatch();
    // Ends the batch: a document still open is abandoned, then the job is finished. False
    // when it could not be finished: the surface is then in error (ErrorText) until KillDoc.
    bool EndBatch();
    bool InBatch() const { return inBatch_; }

    // Number of the current page of the document, from 1.
    int Page() const { return page_; }

    bool HasError() const { return !error_.isEmpty(); }
    QString ErrorText() const { return error_; }
    // When the error is that the job's file could not be written: that file and the file
    // system's reason ("Permission denied"); empty for any other error. Cleared with the
    // error.
    QString UnwrittenFile() const { return unwrittenFile_; }
    QString UnwrittenFileCause() const { return unwrittenCause_; }

    // The file the last job was written to in full: set when the job's file is complete,
    // empty after a job sent to a printer or one whose file was not written, and emptied as
    // the next job starts (its first drawing outside a batch, BeginBatch).
    QString WrittenFile() const { return writtenFile_; }

protected:
    DrawingSurface(double scaleWidth, double scaleHeight);

    // Changes the printable area (a preview taking the printer's page size).
    void SetScale(double scaleWidth, double scaleHeight);
    // Puts the surface in error; the first error is kept.
    void SetError(const QString& text);
    // Puts the surface in error because the job's file could not be written, with the file
    // system's reason ("Unable to write <path>: <cause>"); the first error is kept.
    void SetFileError(const QString& path, const QString& cause);
    // Names the file the job that has just finished was written to (WrittenFile).
    void SetWrittenFile(const QString& path) { writtenFile_ = path; }

    // Measuring and rendering of the implementation. The draw... hooks are only called
    // while the surface is not in error; a hook reports a failure through SetError.
    virtual double measureTextWidth(const SurfaceFont& font, const QString& text) const = 0;
    virtual double measureLineHeight(const SurfaceFont& font) const = 0;
    // Text with its top left corner at (x, y).
    virtual void drawText(double x, double y, const QString& text, const SurfaceFont& font,
                          quint32 color) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, const SurfacePen& pen) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, const SurfacePen& pen,
                         const SurfaceFill& fill) = 0;
    virtual void drawCircle(double cx, double cy, double radius, const SurfacePen& pen,
                            const SurfaceFill& fill) = 0;
    virtual void drawPicture(const QString& source, const QByteArray& data, double x, double y, double width,
                             double height) = 0;
    virtual void startNewPage() = 0;
    virtual void endDocument() = 0;
    virtual void killDocument() = 0;
    // The start and the end of a batch; a surface that sends each document on its own
    // needs neither. endBatch reports a failure through SetError.
    virtual void beginBatch() {}
    virtual void endBatch() {}

private:
    // True when a drawing operation may go ahead; starts a new document after the end of
    // the previous one.
    bool beginOperation();

    double scaleWidth_;
    double scaleHeight_;
    double currentX_ = 0;
    double currentY_ = 0;
    SurfaceFont font_;
    SurfacePen pen_;
    SurfaceFill fill_;
    int page_ = 1;
    bool documentOpen_ = false;
    bool onePage_ = false;
    bool inBatch_ = false;
    QString error_;
    QString unwrittenFile_;
    QString unwrittenCause_;
    QString writtenFile_;
};
