/*
 * Reads and writes the garage tracker's auto-scroll flag and scroll count, looking the tracker up
 * on each call so that no pointer to it is kept.
 */
#include "game/garage/GarageScrollTelemetry.h"

#include "game/telemetry/GarageTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing::GarageScrollTelemetry {

bool IsGarageAutoScrolling() {
    const auto* tracker = FindTelemetryTracker<GarageTelemetryTracker>();
    return tracker != nullptr && tracker->IsGarageAutoScrolling;
}

void SetIsGarageAutoScrolling(bool value) {
    if (auto* tracker = FindTelemetryTracker<GarageTelemetryTracker>()) tracker->IsGarageAutoScrolling = value;
}

// With the count at 4, a call makes it 5, or leaves it at 4 while the flag is raised.
void CountGarageScroll() {
    if (auto* tracker = FindTelemetryTracker<GarageTelemetryTracker>();
        tracker != nullptr && !tracker->IsGarageAutoScrolling)
        ++tracker->TotalGarageScroll;
}

int TotalGarageScroll() {
    const auto* tracker = FindTelemetryTracker<GarageTelemetryTracker>();
    return tracker != nullptr ? tracker->TotalGarageScroll : 0;
}

}  // namespace Tamsel::Racing::GarageScrollTelemetry
