// Registers the swipe input's scene component types by name for content documents.
#pragma once

namespace Tamsel::Racing {

/// Registers SwipeDetector.
void RegisterSwipeTypes();

}  // namespace Tamsel::Racing
