/*
 * Forwards doEvents to Qt's event loop, handling pending events of every kind.
 */
#include "platform/QtEventPump.h"

#include <QCoreApplication>

void QtEventPump::doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
