/*
 * Decides from a lock holder's state whether its lock may be taken over, and how soon.
 */
#include "core/Locks.h"

#include <algorithm>

bool isLeftBehind(const LockHolder& holder, int staleSeconds) {
    if (holder.thisComputer) return holder.processGone;
    return staleSeconds > 0 && holder.idleSeconds > staleSeconds;
}

int minutesUntilLeftBehind(const LockHolder& holder, int staleSeconds) {
    if (holder.thisComputer || staleSeconds <= 0 || isLeftBehind(holder, staleSeconds)) return 0;
    const std::int64_t remaining = staleSeconds - holder.idleSeconds;
    // staleSeconds 300 and idle 181 leave 119 seconds, and (119 + 59) / 60 = 2 minutes.
    return std::max(1, static_cast<int>((remaining + 59) / 60));
}
