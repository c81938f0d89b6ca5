#include "common/widgets/CodePageBoxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

#include "common/Win1252.h"

namespace {

constexpr int kNoteMilliseconds = 8000;
constexpr int kMostNamed = 5;  // refused characters the note names; more are "others"
constexpr int kNoteWidthInCharacters = 60;
constexpr int kNoteGap = 2;  // pixels between the caret and the note

// A refused character as the note shows it: in quotes, or as its code where it would not
// show (a control or format character, a combining mark).
QString CharacterName(const QString& character) {
    const QList<uint> code = character.toUcs4();
    const char32_t c = code.isEmpty() ? 0 : char32_t(code.front());
    if (!QChar::isPrint(c) || QChar::isMark(c))
        return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("\u201C") + character + QStringLiteral("\u201D");
}

QString CodePageNoteText(const QStringList& refused) {
    QStringList names;
    for (const QString& c : refused.mid(0, kMostNamed)) names.append(CharacterName(c));
    if (refused.size() > kMostNamed) names.append(QStringLiteral("others"));
    QString list = names.constLast();
    if (names.size() > 1)
        list = names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + list;
    return list + (refused.size() == 1 ? QStringLiteral(" was") : QStringLiteral(" were")) +
           QStringLiteral(
               " left out: the program's files hold only Western European characters (code page "
               "Windows-1252).");
}

// The caret's rectangle in the box's coordinates.
QRect CaretRect(QWidget* box) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
        const QRect r = edit->cursorRect();
        return QRect(edit->viewport()->mapTo(edit, r.topLeft()), r.size());
    }
    const QRect r = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return r.isValid() ? r : QRect(0, 0, 1, box->height());
}

// The note: a tooltip-like window that does not take the focus, child of its box.
class CodePageNote final : public QLabel {
public:
    explicit CodePageNote(QWidget* box)
        : QLabel(box, Qt::ToolTip | Qt::BypassGraphicsProxyWidget), box_(box) {
        setObjectName(QStringLiteral("codePageNote"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
        setWordWrap(true);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
        box->installEventFilter(this);
    }

    void Show(const QStringList& refused) {
        setText(CodePageNoteText(refused));
        const int widest = fontMetrics().horizontalAdvance(QLatin1Char('x')) * kNoteWidthInCharacters;
        const int chrome = 2 * (margin() + frameWidth());
        const int width = std::min(widest, fontMetrics().horizontalAdvance(text()) + chrome + 1);
        resize(width, heightForWidth(width));
        place();
        // The box's window moving or closing takes the note away with it.
        if (QWidget* window = box_->window(); window != box_) window->installEventFilter(this);
        show();
        timer_.start(kNoteMilliseconds);
        // A line edit's caret comes to its place only once the edit that was refused in
        // part is done: the note follows it there.
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) place();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusOut:
            case QEvent::Hide:
                hide();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                if (watched != box_) hide();
                break;
            default:
                break;
        }
        return QLabel::eventFilter(watched, event);
    }

private:
    // Just under the caret, inside the screen (above the caret when there is no room below).
    void place() {
        const QRect caret = CaretRect(box_);
        const int x = std::clamp(caret.left(), 0, std::max(0, box_->width() - 1));
        const int caretBottom = std::clamp(caret.bottom(), 0, box_->height() - 1);
        QPoint at = box_->mapToGlobal(QPoint(x, caretBottom + 1 + kNoteGap));
        if (const QScreen* screen = box_->screen()) {
            const QRect room = screen->availableGeometry();
            at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - this->width())));
            // No room below the caret: above it.
            if (at.y() + height() > room.bottom() + 1)
                at.setY(box_->mapToGlobal(QPoint(x, std::max(0, caret.top()))).y() - kNoteGap - height());
        }
        move(at);
    }

    QWidget* box_;
    QTimer timer_;
};

// Keeps the characters the code page lacks out of a line edit (see GuardCodePage). The text
// the box held after its last change is remembered, so that the part an edit put in can be
// told from the part it left.
class CodePageValidator final : public QValidator {
public:
    explicit CodePageValidator(QLineEdit* box) : QValidator(box), box_(box), last_(box->text()) {}

    State validate(QString& input, int& pos) const override {
        if (CanEncodeWin1252(input)) {
            last_ = input;
            return Acceptable;
        }
        const Win1252Split before = SplitWin1252(QStringView(input).left(pos));
        const Win1252Split after = SplitWin1252(QStringView(input).mid(pos));
        QStringList refused = before.refused;
        for (const QString& c : after.refused)
            if (!refused.contains(c)) refused.append(c);
        ShowCodePageNote(box_, refused);
        // (A text that only needed composing refuses nothing and is taken composed.)
        if (!refused.isEmpty() && SplitWin1252(PutIn(input)).kept.isEmpty()) return Invalid;
        input = before.kept + after.kept;
        pos = int(before.kept.size());
        last_ = input;
        return Acceptable;
    }

private:
    // What the edit that made `input` out of the last text put in: the part between their
    // common start and common end.
    QStringView PutIn(const QString& input) const {
        const qsizetype shorter = std::min(input.size(), last_.size());
        qsizetype start = 0;
        while (start < shorter && input.at(start) == last_.at(start)) ++start;
        qsizetype end = 0;
        while (end < shorter - start && input.at(input.size() - 1 - end) == last_.at(last_.size() - 1 - end))
            ++end;
        return QStringView(input).mid(start, input.size() - start - end);
    }

    QLineEdit* box_;
    mutable QString last_;
};

}  // namespace

void GuardCodePage(QLineEdit* box) { box->setValidator(new CodePageValidator(box)); }

CodePageTextEdit::CodePageTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void CodePageTextEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (CanEncodeWin1252(text)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const Win1252Split split = SplitWin1252(text);
    if (!split.kept.isEmpty()) {
        QKeyEvent kept(event->type(), event->key(), event->modifiers(), split.kept, event->isAutoRepeat(),
                       quint16(event->count()));
        QPlainTextEdit::keyPressEvent(&kept);
    }
    event->accept();
    ShowCodePageNote(this, split.refused);
}

void CodePageTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (CanEncodeWin1252(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    const Win1252Split split = SplitWin1252(event->commitString());
    event->setCommitString(split.kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
    ShowCodePageNote(this, split.refused);
}

void CodePageTextEdit::insertFromMimeData(const QMimeData* source) {
    // The box is plain text: it takes the data's text only.
    const QString text = source->text();
    if (CanEncodeWin1252(text)) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const Win1252Split split = SplitWin1252(text);
    // Nothing left to put in: a selection stays as it was.
    if (!split.kept.isEmpty()) {
        QMimeData kept;
        kept.setText(split.kept);
        QPlainTextEdit::insertFromMimeData(&kept);
    }
    ShowCodePageNote(this, split.refused);
}

void ShowCodePageNote(QWidget* box, const QStringList& refused) {
    if (!box || refused.isEmpty()) return;
    QApplication::beep();
    if (!box->isVisible()) return;
    // The box's only child of that name is the note made here.
    auto* note = static_cast<CodePageNote*>(
        box->findChild<QLabel*>(QStringLiteral("codePageNote"), Qt::FindDirectChildrenOnly));
    if (!note) note = new CodePageNote(box);
    note->Show(refused);
}
