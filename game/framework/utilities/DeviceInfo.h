// The screen's shape and size class, which car cards, cameras, screenshots,
// the builder's trays and the loading screen choose their layouts by.
#pragma once

#include <utility>  // std::in_range, used by the name tables

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

#define RACING_DEVICE_TYPE_LIST(X) X(NONE, 0) X(IPAD, 1) X(IPHONE, 2)
#define RACING_SCREEN_RATIO_LIST(X) \
    X(NONE, -1)                     \
    X(iPhone_16_9, 0)               \
    X(ratio_16_10, 1)               \
    X(iPhone_3_2, 2)                \
    X(iPad_4_3, 3)                  \
    X(iPhone_X, 4)                  \
    X(ratio_18p5_9, 5)              \
    X(ratio_18_9, 6)                \
    X(ratio_16_9, 7)

class DeviceInfo {
public:
    ENGINE_NESTED_ENUM(eDeviceType, int, RACING_DEVICE_TYPE_LIST)
    ENGINE_NESTED_ENUM(eScreenRatio, int, RACING_SCREEN_RATIO_LIST)

    static constexpr float MIN_TABLET_SCREEN_SIZE_IN_INCHES = 7.0f;
    static constexpr float MAX_TABLET_ASPECT_RATIO = 1.44f;

    DeviceInfo() = delete;

    /// The screen's diagonal in inches (-1 at first). False when the screen
    /// reports no density; the diagonal is measured from its pixels and density.
    static bool GetPhysicalScreenSize(float& size);
    /// True, with `isTablet` true, for a screen of at least 7 inches.
    static bool IsTabletSizedScreen(bool& isTablet);

    /// The class of an aspect ratio (width / height), by the first threshold
    /// it reaches: 2.16 iPhone_X, 2.05 ratio_18p5_9, 2.0 ratio_18_9, 1.77
    /// iPhone_16_9, 1.7 ratio_16_9, 1.59 ratio_16_10, 1.49 iPhone_3_2, else iPad_4_3.
    static eScreenRatio ClassifyScreenRatio(float aspectRatio);
    /// The class of the screen; NONE for a screen without size.
    static eScreenRatio ScreenRatio();
    /// IPAD for a 4:3 screen, else IPHONE.
    static eDeviceType DeviceType();
    /// True when the GUI camera's aspect (the screen's when there is no
    /// camera named "GUICamera") is at most 1.44.
    static bool IsTablet();
};

}  // namespace Tamsel::Racing
