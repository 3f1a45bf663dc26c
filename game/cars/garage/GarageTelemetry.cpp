#include "game/cars/garage/GarageTelemetry.h"

namespace Tamsel::Racing::GarageTelemetry {

namespace {
// Seam: the garage telemetry tracker of the racing telemetry service keeps these; game telemetry brings it.
bool s_IsGarageAutoScrolling = false;
int s_TotalGarageScroll = 0;
}  // namespace

bool IsGarageAutoScrolling() { return s_IsGarageAutoScrolling; }
void SetIsGarageAutoScrolling(bool value) { s_IsGarageAutoScrolling = value; }
void CountGarageScroll() {
    if (!s_IsGarageAutoScrolling) ++s_TotalGarageScroll;
}
int TotalGarageScroll() { return s_TotalGarageScroll; }

}  // namespace Tamsel::Racing::GarageTelemetry
