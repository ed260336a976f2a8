#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

// Step log rows that could not be written to a student's step log yet, per student: kept in memory
// (as the file's bytes, oldest first) and written ahead of the next rows of that student, or by
// retryPendingStepRows (library/StepLog.h).
class PendingStepRows {
public:
    bool isEmpty() const { return students_.empty(); }
    bool has(const QString& student) const { return students_.count(student) != 0; }
    QByteArray of(const QString& student) const;
    QStringList students() const;
    // A removed student's rows must not bring the file back.
    void discard(const QString& student) { students_.erase(student); }

    // Empty rows forget the student.
    void set(const QString& student, const QByteArray& rows);

private:
    std::map<QString, QByteArray> students_;
};
