#pragma once
// The splash window shown while start-up loads the rules data: the product picture, the
// maker's name, a line about the program, the version and the progress bar that the
// weapons loader drives. A click on the frame closes it; it does not come back.

#include <QFrame>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;

// The frame around the splash window's contents; a click on it closes the window.
class SplashFrame : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // A progress callback for a loader (value, maximum). It moves PBarProg and lets
    // pending events run at most every few milliseconds, so the window paints and can be
    // clicked away; once the window is gone the callback does nothing.
    std::function<void(int value, int maximum)> ProgressCallback();

    QLabel* Picture1 = nullptr;
    QLabel* lblCompany = nullptr;
    QLabel* lblProduct = nullptr;
    QLabel* lblVersion = nullptr;
    QProgressBar* PBarProg = nullptr;
    SplashFrame* Frame1 = nullptr;

private:
    static QPixmap splashPicture();
};
