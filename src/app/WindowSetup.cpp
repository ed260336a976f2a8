/*
 * Draws the program's icon, prepares a top-level window, and delays work until a window has been
 * painted or shown. stepwickIcon paints one pixmap per size into a single QIcon. afterNextPaint
 * makes a PaintWatch, parented to the window, that filters the window's events. Its first Paint
 * event restarts a one-second fallback timer at zero, so `then` runs from the event loop once that
 * paint has finished; if no paint comes, the timer alone runs it. ActivationOnShow delays
 * activation to a zero timer, and its pending_ flag folds repeated show events into one call.
 */
#include "app/WindowSetup.h"

#include "app/Accessibility.h"

#include "platform/Services.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

QIcon stepwickIcon() {
    QIcon icon;
    // Each size is drawn separately and added to the same icon, so a small size gets its own
    // drawing rather than a scaled-down large one.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0, 18, 191));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.18, size * 0.18);
        const QColor boxes[3] = {QColor(255, 200, 40), QColor(90, 220, 110), QColor(255, 255, 255)};
        const double box = size * 0.26;
        // The three boxes and four equal gaps fill the width: at size 100, box is 26 and gap is
        // (100 - 78) / 4 = 5.5.
        const double gap = (size - 3 * box) / 4.0;
        QFont font;
        font.setBold(true);
        font.setPixelSize(static_cast<int>(box * 0.8));
        p.setFont(font);
        for (int i = 0; i < 3; ++i) {
            // The boxes climb from left to right. At size 100, x is 5.5, 37 and 68.5, and y is 50
            // - 13 + 12 = 49, then 37, then 25.
            const QRectF r(gap + i * (box + gap), size * 0.5 - box / 2 + (1 - i) * size * 0.12, box, box);
            p.setBrush(boxes[i]);
            p.drawRoundedRect(r, box * 0.15, box * 0.15);
            p.setPen(Qt::black);
            p.drawText(r, Qt::AlignCenter, QString::number(i + 1));
            // The pen is cleared again so that the next box's fill has no outline.
            p.setPen(Qt::NoPen);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

namespace {

// Waits for the window's next paint event; deletes itself when it has run `then`.
class PaintWatch : public QObject {
public:
    // Because the window is the parent, deleting the window deletes this watch and its timer, so
    // `then` never runs.
    PaintWatch(QWidget* window, std::function<void()> then) : QObject(window), window_(window), then_(std::move(then)) {
        window->installEventFilter(this);
        fallback_.setSingleShot(true);
        fallback_.setInterval(1000);
        QObject::connect(&fallback_, &QTimer::timeout, this, [this] { run(); });
        fallback_.start();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The paint is under way; the timer's turn comes once it is done and shown.
        if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // painted_ keeps later paints from restarting the timer again.
            fallback_.start(0);
        }
        // Returning false lets the window handle its paint as usual.
        return false;
    }

private:
    void run() {
        window_->removeEventFilter(this);
        // `then` is moved out before deleteLater, so the callable is still alive when it runs
        // after this object is queued for deletion.
        const std::function<void()> then = std::move(then_);
        deleteLater();
        then();
    }

    QWidget* window_;
    std::function<void()> then_;
    QTimer fallback_;
    bool painted_ = false;
};

}  // namespace

void afterNextPaint(QWidget* window, std::function<void()> then) {
    new PaintWatch(window, std::move(then));
    // A window painted already (before its activation ran) is painted again, once it is on screen.
    window->update();
}

void prepareWindow(QWidget* window, bool fullScreen) {
    installAccessibility();
    window->setWindowTitle(QCoreApplication::translate("WindowSetup", "Stepwick"));
    window->setWindowIcon(stepwickIcon());
    if (fullScreen) {
        window->setGeometry(platform::screen().geometry());
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    }
}

void ActivationOnShow::showed(QWidget* window, const QShowEvent* event, std::function<void()> activate) {
    // Spontaneous shows come from the window system, for example after minimising, and are
    // ignored. pending_ drops further shows until the queued call has run.
    if (event->spontaneous() || pending_) return;
    pending_ = true;
    // The window is the timer's context, so the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, window, [this, window, activate = std::move(activate)] {
        pending_ = false;
        if (window->isVisible()) activate();
    });
}
