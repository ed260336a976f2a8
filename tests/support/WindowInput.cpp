/*
 * Feeds made-up mouse and key events into Qt's window-system queue with asynchronous delivery, so
 * a later event-loop pass handles them rather than the call itself. Each helper looks up the
 * native window of the widget's top-level window. It returns quietly when there is none, as before
 * the window is shown. WindowWithButton builds a small shown window for such input.
 */
#include "WindowInput.h"

#include <QApplication>
#include <QWindow>

#include <qpa/qwindowsysteminterface.h>

void queueClick(QWidget* widget) {
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    if (window == nullptr) return;
    // The widget's centre in top-level coordinates: a 120x60 button at (20,20) has rect centre
    // (59,29), so local is (79,49).
    const QPointF local = widget->mapTo(top, QPointF(widget->rect().center()));
    const QPointF global = top->mapToGlobal(local);
    using Queue = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Queue>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                    QEvent::MouseButtonPress);
    // The release holds no buttons but names the left button as the one that changed.
    QWindowSystemInterface::handleMouseEvent<Queue>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                    QEvent::MouseButtonRelease);
}

void queueKey(QWidget* widget, Qt::Key key) {
    QWindow* window = widget->window()->windowHandle();
    if (window == nullptr) return;
    using Queue = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleKeyEvent<Queue>(window, QEvent::KeyPress, key, Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<Queue>(window, QEvent::KeyRelease, key, Qt::NoModifier);
}

void queueMouseEvent(QWidget* window, QEvent::Type type, QPoint local, Qt::MouseButtons state, Qt::MouseButton button,
                     ulong timestamp) {
    QWindow* handle = window->window()->windowHandle();
    if (handle == nullptr) return;
    // local is taken as already in the top-level window's coordinates; only the global point is
    // derived.
    const QPointF global = window->window()->mapToGlobal(QPointF(local));
    using Queue = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Queue>(handle, timestamp, QPointF(local), global, state, button, type);
}

void queueKeyEvent(QWidget* window, QEvent::Type type, Qt::Key key, bool autoRepeat) {
    QWindow* handle = window->window()->windowHandle();
    if (handle == nullptr) return;
    using Queue = QWindowSystemInterface::AsynchronousDelivery;
    // The empty text and autoRepeat go with the key, so a repeat can be sent as a press or
    // release.
    QWindowSystemInterface::handleKeyEvent<Queue>(handle, type, key, Qt::NoModifier, QString(), autoRepeat);
}

void queueKeyEventAt(QWidget* window, QEvent::Type type, Qt::Key key, ulong timestamp) {
    QWindow* handle = window->window()->windowHandle();
    if (handle == nullptr) return;
    using Queue = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleKeyEvent<Queue>(handle, timestamp, type, key, Qt::NoModifier);
}

WindowWithButton::WindowWithButton() : button(new QPushButton(QStringLiteral("Button"), &window)) {
    window.resize(400, 300);
    button->setGeometry(20, 20, 120, 60);
    window.show();
    // Runs the events that show() posted before any input is queued.
    QApplication::processEvents();
}
