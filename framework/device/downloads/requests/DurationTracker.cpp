/*
 * Keeps a start time and subtracts it from a fresh clock reading. CurrentTimeElapsed picks its
 * clock by the flag the begin calls set, while the two end calls ignore that flag, so each must be
 * paired with the begin of its own unit.
 */
#include "framework/device/downloads/requests/DurationTracker.h"

#include "framework/device/downloads/requests/Timestamp.h"

namespace Tamsel::Downloads::Requests {

void DurationTracker::Begin() {
    _inMilliseconds = false;
    _startTime = Timestamp::GetUnixTimestamp();
}

double DurationTracker::End(bool /*unTruncated*/) {
    // Both readings are whole seconds: a begin at 100.9 and an end at 101.1 give 101 - 100 = 1.
    const double elapsed = Timestamp::GetUnixTimestamp() - _startTime;
    _startTime = _endTime = 0.0;
    return elapsed;
}

double DurationTracker::CurrentTimeElapsed() {
    _endTime = _inMilliseconds ? Timestamp::GetUnixTimestampMilliseconds() : Timestamp::GetUnixTimestamp();
    return _endTime - _startTime;
}

void DurationTracker::BeginInMilliseconds() {
    _inMilliseconds = true;
    _startTime = Timestamp::GetUnixTimestampMilliseconds();
}

double DurationTracker::EndInMilliseconds() {
    const double elapsed = Timestamp::GetUnixTimestampMilliseconds() - _startTime;
    _startTime = _endTime = 0.0;
    return elapsed;
}

}  // namespace Tamsel::Downloads::Requests
