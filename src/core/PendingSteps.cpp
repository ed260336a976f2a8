/*
 * Keeps each student's pending step-log bytes in an ordered map, so students() lists names in
 * sorted order, and an empty set of rows erases the student.
 */
#include "core/PendingSteps.h"

QByteArray PendingStepRows::of(const QString& student) const {
    const auto found = students_.find(student);
    return found == students_.end() ? QByteArray() : found->second;
}

QStringList PendingStepRows::students() const {
    QStringList names;
    for (const auto& [name, rows] : students_) names.append(name);
    return names;
}

void PendingStepRows::set(const QString& student, const QByteArray& rows) {
    if (rows.isEmpty()) {
        students_.erase(student);
    } else {
        students_[student] = rows;
    }
}
