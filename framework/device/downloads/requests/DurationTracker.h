// A stopwatch on the Unix clock (Timestamp.h), in whole seconds or in
// milliseconds, as the begin call chose.
#pragma once

namespace Tamsel::Downloads::Requests {

class DurationTracker {
public:
    /// Starts counting in seconds.
    void Begin();
    /// Seconds since Begin (the whole Unix time without one), and the
    /// tracker back to 0. The argument changes nothing: the clock reads
    /// whole seconds.
    double End(bool unTruncated = false);
    /// Time since the begin, in the begin's unit; the start is kept.
    double CurrentTimeElapsed();
    /// Starts counting in milliseconds.
    void BeginInMilliseconds();
    /// Milliseconds since BeginInMilliseconds, and the tracker back to 0.
    double EndInMilliseconds();

private:
    double _startTime = 0.0;
    double _endTime = 0.0;
    bool _inMilliseconds = false;
};

}  // namespace Tamsel::Downloads::Requests
