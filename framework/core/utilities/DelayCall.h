// Runs a callback on the next frame (ByOneFrame) or after a number of seconds
// of scaled time (BySeconds, which returns a call id for cancelling). Driven
// by a step appended to the engine's update phase while calls are pending and
// removed when nothing is left. Follows the time scale, ignores the global
// pause. A callback's exception is logged and never passed on; the other
// callbacks of the same pass still run.
//
// Ids are 16-bit: 1 to 65535, then 1 again, never 0, and never an id that a
// pending call still holds.
#pragma once

#include <cstdint>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Utilities {

class DelayCall {
public:
    /// The tag of the step in the frame loop.
    static constexpr std::string_view StepTag = "DelayCall";

    /// Runs the callback at the pass after the next one (the next frame when
    /// queued during the update phase before the step). Queued twice, it runs twice.
    static void ByOneFrame(std::function<void()> callback);
    /// Runs the callback at the first pass at which `length` seconds of scaled
    /// time have gone by; returns the call's id. `target` names the object the
    /// callback belongs to in failure messages.
    static int BySeconds(float length, std::function<void()> callback, std::string tag = {},
                         std::string_view target = {}, std::source_location caller = std::source_location::current());
    /// Marks the pending call with the id complete without running it.
    static bool CancelWithID(int callID);
    /// Marks every pending call with the tag complete; false for an empty tag.
    static bool CancelWithTag(std::string_view tag);

    /// Whether the step is in the frame loop.
    static bool IsSubscribed();
    /// Number of timed calls pending.
    static int PendingTimedCalls();
    /// Length of the timed-call list (completed slots included).
    static std::size_t TimedCallSlots();
    /// The id the next call would be given before skipping pending ids (tests).
    static void SetNextId(std::uint16_t value);

    /// One pass (the step's work), for the frame loop.
    static void Update();
    /// Back to idle: no calls, no step (test isolation).
    static void Reset();

    struct TimeDelayedCall {
        float SecondsRemaining = 0.0f;    // seconds until the call is due
        bool IsComplete = false;          // ran or cancelled; the slot may be reused
        int ID = 0;                       // the call id, 1 to 65535
        std::string Tag;                  // the caller's tag for CancelWithTag
        std::string _targetName;          // the name used in the failure message
        std::function<void()> _callback;  // what runs when the call is due
    };
};

}  // namespace Tamsel::Utilities
