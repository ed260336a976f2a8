/*
 * Shows a modal message box over the active window, picks its buttons from the requested set,
 * enlarges its font, and turns the button pressed back into an Answer.
 */
#include "platform/QtMessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

MessageBoxes::Answer QtMessageBoxes::show(const QString& text, Buttons buttons, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    // An empty title falls back to the translated program name, so the box never has a blank
    // caption.
    box.setWindowTitle(title.isEmpty() ? QCoreApplication::translate("QtMessageBoxes", "Stepwick") : title);
    box.setText(text);
    box.setAccessibleName(text);
    switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            // Asked before something that cannot be taken back: Enter must not be the way to it.
            box.setDefaultButton(QMessageBox::Cancel);
            break;
    }
    // Large enough to read from across a classroom.
    QFont f = box.font();
    // Scales the box's own font by 1.4, so a 10-point font becomes 14 points.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    box.setFont(f);
    // Any code other than Yes, No or Cancel, including Ok itself, becomes Answer::Ok.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            return Answer::Ok;
    }
}
