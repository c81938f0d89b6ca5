/*
 * Builds the splash window: a boxed frame that holds a hand-painted picture, the name, title,
 * program and version labels, and a progress bar, all sized to at least 520 by 220 and centred on
 * the primary screen. A left-button release on the frame emits clicked, and that signal closes the
 * window. Because the window deletes itself on close, start-up and the progress callback reach it
 * only through QPointer. ProgressCallback gives a loader a closure that holds its own guard on the
 * bar and one timer shared by all its copies, so the bar keeps moving while events run only now
 * and then.
 */
#include "app/widgets/frmSplash.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

#include "common/UiServices.h"

// The base handler runs first so the frame keeps its normal release handling; only a left-button
// release counts as a click, and a right or middle release does nothing.
void SplashFrame::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    // With this attribute close() also deletes the object, so a closed splash is gone for good and
    // any QPointer to it becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppTitle());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Frame1 = new SplashFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setLineWidth(2);
    outer->addWidget(Frame1);

    auto* layout = new QHBoxLayout(Frame1);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(splashPicture());
    layout->addWidget(Picture1);

    auto* texts = new QVBoxLayout();
    lblCompany = new QLabel(QStringLiteral("Oskerwynde"), Frame1);
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    QFont companyFont = lblCompany->font();
    // The sizes scale from the label's default font, so they follow the platform: a 9-point
    // default gives a 10.8-point italic company line and an 18-point bold title.
    companyFont.setPointSizeF(companyFont.pointSizeF() * 1.2);
    companyFont.setItalic(true);
    lblCompany->setFont(companyFont);
    auto* lblTitle = new QLabel(AppTitle(), Frame1);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.0);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblProduct = new QLabel(QStringLiteral("Design workshop for mechs of the tabletop wargame.\n"
                                           "Loading the rules data..."),
                            Frame1);
    lblProduct->setObjectName(QStringLiteral("lblProduct"));
    lblVersion = new QLabel(VersionText(), Frame1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    PBarProg = new QProgressBar(Frame1);
    PBarProg->setObjectName(QStringLiteral("PBarProg"));
    // The range starts at 0-100 only until the loader's first progress call replaces the maximum
    // with its own count.
    PBarProg->setRange(0, 100);
    PBarProg->setValue(0);
    PBarProg->setTextVisible(false);
    texts->addWidget(lblCompany);
    texts->addWidget(lblTitle);
    texts->addWidget(lblProduct);
    texts->addStretch(1);
    texts->addWidget(lblVersion);
    texts->addWidget(PBarProg);
    layout->addLayout(texts, 1);

    // A click anywhere inside the frame, its labels and picture included, closes.
    for (QLabel* label : {Picture1, lblCompany, lblTitle, lblProduct, lblVersion})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(Frame1, &SplashFrame::clicked, this, &QWidget::close);

    // The preferred size is raised to at least 520 by 220 in each dimension and then fixed, so the
    // window cannot be resized: a hint of 480 by 260 gives 520 by 260.
    setFixedSize(sizeHint().expandedTo(QSize(520, 220)));
    // Without a primary screen the window stays where the platform puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

std::function<void(int, int)> frmSplash::ProgressCallback() {
    // The guard becomes null when the window, and with it the bar, is deleted, so a loader that
    // keeps calling after a click returns at once instead of touching a deleted bar.
    QPointer<QProgressBar> bar(PBarProg);
    // Shared so every copy of the closure uses the same timer; a timer that has never started
    // marks the first call, which always runs events.
    auto timer = std::make_shared<QElapsedTimer>();
    return [bar, timer](int value, int maximum) {
        if (!bar) return;
        // A negative maximum leaves the range unchanged, and 0 is raised to 1 so the range never
        // shrinks to 0..0: maximum 0 sets the maximum to 1.
        if (maximum >= 0 && bar->maximum() != maximum) bar->setMaximum(qMax(1, maximum));
        // The value is clamped into the current range, so value 250 with maximum 200 shows a full
        // bar.
        bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
        // Let the window paint and take its click now and then, not on every record.
        if (!timer->isValid() || timer->elapsed() >= 30 || value >= maximum) {
            // Events run on the first call, 30 ms or more after the last run, or when value
            // reaches maximum, so the finished bar gets painted.
            timer->restart();
            Services().processEvents();
        }
    };
}

QPixmap frmSplash::splashPicture() {
    // The product picture: a walking machine's outline against a dusk sky.
    QPixmap pixmap(160, 180);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 180);
    sky.setColorAt(0.0, QColor(28, 36, 70));
    sky.setColorAt(0.7, QColor(160, 84, 60));
    sky.setColorAt(1.0, QColor(60, 40, 30));
    // The gradient covers the whole pixmap, because a new QPixmap's contents are undefined until
    // something is drawn on it.
    p.fillRect(pixmap.rect(), sky);
    // Without a pen the shapes are filled but get no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    p.drawRect(0, 160, 160, 20);  // ground
    // Torso and cockpit.
    QPainterPath torso;
    torso.addRoundedRect(QRectF(50, 46, 60, 44), 8, 8);
    p.drawPath(torso);
    p.drawRect(QRectF(66, 34, 28, 14));
    // Arms with weapon pods.
    p.drawRect(QRectF(34, 52, 16, 40));
    p.drawRect(QRectF(110, 52, 16, 40));
    p.drawRect(QRectF(116, 90, 8, 18));
    p.drawRect(QRectF(36, 90, 8, 18));
    // Legs.
    QPolygonF left{{58, 90}, {72, 90}, {70, 128}, {76, 160}, {54, 160}, {58, 128}};
    QPolygonF right{{88, 90}, {102, 90}, {102, 128}, {106, 160}, {84, 160}, {90, 128}};
    p.drawPolygon(left);
    p.drawPolygon(right);
    // The cockpit glow.
    p.setBrush(QColor(255, 190, 80));
    p.drawRect(QRectF(72, 38, 16, 5));
    return pixmap;
}
