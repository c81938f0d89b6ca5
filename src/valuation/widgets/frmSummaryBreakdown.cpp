// The Battle Value breakdown of the summary window: rows of label pairs in a sheet that
// scrolls inside its viewport.

#include <QLabel>
#include <QScrollBar>
#include <cmath>

#include "valuation/widgets/TwipsGeometry.h"
#include "valuation/widgets/frmSummary.h"

namespace {

// Twips: gap between rows, description indent, room between description and value, space
// below the last row, right edge of the values.
constexpr double kRowGap = 60;
constexpr double kDescLeft = 240;
constexpr double kDescValueGap = 360;
constexpr double kSheetBottom = 240;
constexpr double kValueLeft = 7155;
constexpr double kValueRight = 7455;

void SetBold(QLabel* label, bool bold) {
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

}  // namespace

// Appends a row whose labels copy row 0's font, alignment and geometry, start hidden and get the
// window's event filter. It returns the new index, which equals the old count.
int frmSummary::AddBVRow() {
    QLabel* descTemplate = lblBVDataDesc.first();
    QLabel* valueTemplate = lblBVDataVal.first();
    auto* desc = new QLabel(picBVData);
    desc->setFont(descTemplate->font());
    desc->setAlignment(descTemplate->alignment());
    desc->setGeometry(descTemplate->geometry());
    desc->hide();
    auto* value = new QLabel(picBVData);
    value->setFont(valueTemplate->font());
    value->setAlignment(valueTemplate->alignment());
    value->setGeometry(valueTemplate->geometry());
    value->hide();
    // The wheel over a row scrolls the rows (see frmSummary::eventFilter).
    desc->installEventFilter(this);
    value->installEventFilter(this);
    lblBVDataDesc.append(desc);
    lblBVDataVal.append(value);
    return static_cast<int>(lblBVDataDesc.size()) - 1;
}

// Row 0 reuses the template pair; each later row is appended by AddBVRow and placed a 60-twip gap
// below the previous description label.
void frmSummary::FillBVBreakdown() {
    const int gap = TwipsToPixelsY(kRowGap);
    const int descLeft = TwipsToPixelsX(kDescLeft);
    const int descWidth = TwipsToPixelsX(kValueLeft - kDescLeft - kDescValueGap);
    const int valueRight = TwipsToPixelsX(kValueRight);

    for (size_t i = 0; i < bvRows_.size(); ++i) {
        const BVBreakdownRow& row = bvRows_[i];
        // n is the label index for row i, and it equals i as long as only the template row existed
        // before this call.
        const int n = i == 0 ? 0 : AddBVRow();
        QLabel* desc = lblBVDataDesc[n];
        QLabel* value = lblBVDataVal[n];
        int top = desc->y();
        if (n > 0) {
            const QLabel* above = lblBVDataDesc[n - 1];
            top = above->y() + above->height() + gap;
        }
        switch (row.RowKind) {
            case BVBreakdownRow::Heading:
            case BVBreakdownRow::Template:
                desc->setText(row.Desc);
                SetBold(desc, row.RowKind == BVBreakdownRow::Heading);
                desc->setWordWrap(false);
                desc->adjustSize();
                // Headings sit flush at the sheet's left edge and hide their value; template rows
                // are indented and show it.
                desc->move(row.RowKind == BVBreakdownRow::Heading ? 0 : descLeft, top);
                desc->show();
                value->setVisible(row.RowKind == BVBreakdownRow::Template);
                break;
            case BVBreakdownRow::Spacer:
                desc->setText(QString());
                SetBold(desc, false);
                // A spacer keeps a one-line geometry although it is hidden, so the next row is
                // still placed a line lower.
                desc->setGeometry(descLeft, top, descWidth, desc->fontMetrics().height());
                desc->hide();
                value->hide();
                break;
            case BVBreakdownRow::Item:
                desc->setText(row.Desc);
                SetBold(desc, false);
                // Long descriptions wrap within their width and push the next row down.
                desc->setWordWrap(true);
                desc->setGeometry(descLeft, top, descWidth,
                                  std::max(desc->heightForWidth(descWidth), desc->fontMetrics().height()));
                desc->show();
                value->setText(row.Value);
                value->adjustSize();
                // Values are sized to their text and moved so that they end at 7455 twips.
                value->move(valueRight - value->width(), top);
                value->show();
                break;
        }
    }

    const QLabel* last = lblBVDataDesc.last();
    // The sheet ends 240 twips below the last description label.
    picBVData->resize(picBVData->width(), last->y() + last->height() + TwipsToPixelsY(kSheetBottom));

    const int overflow = picBVData->height() - picBVDataFrame->height();
    if (overflow > 0) {
        // The range is the overflow in twips, which scrlBVData_Change converts back to pixels;
        // 1500 twips of overflow gives steps of 30 and 150. With no overflow the bar stays hidden.
        const int maximum = static_cast<int>(std::lround(PixelsToTwipsY(overflow)));
        scrlBVData->setRange(0, maximum);
        scrlBVData->setSingleStep(maximum / 50);
        scrlBVData->setPageStep(maximum / 10);
        scrlBVData->setValue(0);
        scrlBVData->setVisible(true);
    }
}

// Moves the sheet up by the bar's value converted from twips; a value of 0 puts the sheet's top at
// the viewport's top.
void frmSummary::scrlBVData_Change(int value) { picBVData->move(0, -TwipsToPixelsY(value)); }
