// The rate-this-app prompt that screens ask for after a good moment.
// Stand-in: the prompt's rules (the "RateThisApp" configuration, its counters and the popup itself).
// Until they land, a prompt shows only when one was staged (a test's or a
// debug tool's), and TriggerPopup says whether it showed.
#pragma once

namespace Tamsel::Meta {

class RateThisAppManager {
public:
    RateThisAppManager() = delete;

    /// Shows the prompt when one is due; true when it showed.
    static bool TriggerPopup();
    /// Stages a prompt for the next TriggerPopup.
    static void SetPromptStaged(bool staged);
    /// How many times TriggerPopup was asked (a test reads it).
    static int TriggerCount();
    /// Forgets the staged prompt and the count.
    static void Reset();
};

}  // namespace Tamsel::Meta
