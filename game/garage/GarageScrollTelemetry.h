// The garage's side of its telemetry tracker: the auto-scroll flag the
// garage states raise while they move the list themselves, and the scroll
// counter the scroller feeds. Without the telemetry service (or its garage
// tracker) the calls do nothing and the flag reads false.
#pragma once

namespace Tamsel::Racing::GarageScrollTelemetry {

/// The garage is scrolling by itself: its scrolls are not counted.
bool IsGarageAutoScrolling();
void SetIsGarageAutoScrolling(bool value);
/// One scroll of the player, unless the garage is scrolling by itself.
void CountGarageScroll();
/// The scrolls counted so far (0 without a tracker).
int TotalGarageScroll();

}  // namespace Tamsel::Racing::GarageScrollTelemetry
