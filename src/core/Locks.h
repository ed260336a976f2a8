#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

// Lock files in a shared data folder: while one exists, the program that made it is working on
// what it names (a student, the task workshop, the list of students), and other programs, on this
// computer or another, keep out. docs/shared-folder.md tells how they behave on a network drive.

// Who holds a lock, as its file says.
struct LockHolder {
    QString computer;  // the computer's name
    QString user;      // the account the program runs under
    QString program;   // the program's file name
    QDateTime since;   // when the lock was taken; invalid when the file does not say
    std::int64_t pid = 0;
    QString token;  // different for every lock ever taken

    bool thisComputer = false;  // taken on this computer since it was last started
    bool processGone = false;   // on this computer: the program that took it has ended
    // Seconds since the holder last marked the lock as in use, by this computer's clock (0 when
    // the file's time lies ahead of it).
    std::int64_t idleSeconds = 0;

    bool operator==(const LockHolder&) const = default;
};

enum class LockState {
    Taken,      // no one held it; it is this program's now
    TakenOver,  // a lock left behind by a program that has stopped was replaced by this program's
    Held,       // another program holds it
};

struct LockAttempt {
    LockState state = LockState::Held;
    QString token;      // this program's lock, when taken
    LockHolder holder;  // Held: who holds it; TakenOver: whose lock was left behind
};

// What to ask for: the file, when another computer's lock counts as left behind, and how long to
// keep trying while it is held.
struct LockRequest {
    QString path;
    int staleSeconds = 0;
    int waitMilliseconds = 0;
};

// Whether a lock may be taken over: on this computer when the program that took it has ended; on
// another computer when it was not marked as in use for more than staleSeconds (its program marks
// it every minute or so while it runs).
bool isLeftBehind(const LockHolder& holder, int staleSeconds);

// How many whole minutes, rounded up, until another computer's lock counts as left behind if no
// one marks it again; 0 when it does already or when it is this computer's.
int minutesUntilLeftBehind(const LockHolder& holder, int staleSeconds);
