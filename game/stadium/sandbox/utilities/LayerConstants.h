// The sandbox's physics layers by name: their indices and single-layer masks,
// looked up through the engine's layer set-up once, when first asked for
// (again after the engine is reset). A name the set-up lacks gives index -1
// and an empty mask, and is reported once with a logged error naming it, so
// that a cast which could never hit is caught at start-up.
#pragma once

#include <array>
#include <string_view>

namespace KOVA {

class LayerConstants {
public:
    LayerConstants() = delete;

    static constexpr std::string_view LOG_TAG = "Layers";

    struct LayerNames {
        static constexpr std::string_view DEFAULT = "Default";
        static constexpr std::string_view UI = "UI";
        static constexpr std::string_view TERRAIN = "Terrain";
        static constexpr std::string_view OBSTACLES = "Obstacles";
        static constexpr std::string_view COLLISION_DETECTION = "CollisionDetectionKOVA";
        static constexpr std::string_view DETECTION = "Detection";
        static constexpr std::string_view TOUCH_CAST_DETECTION = "TouchCastDetection";
        static constexpr std::string_view CAMERA_ZONE_DETECTION = "PerspectiveCamera";
        /// Every name the sandbox needs of the layer set-up.
        static constexpr std::array<std::string_view, 8> ALL = {DEFAULT,
                                                                UI,
                                                                TERRAIN,
                                                                OBSTACLES,
                                                                COLLISION_DETECTION,
                                                                DETECTION,
                                                                TOUCH_CAST_DETECTION,
                                                                CAMERA_ZONE_DETECTION};
    };

    /// Layer indices (-1 for a name the set-up lacks).
    struct LayerIndices {
        int DEFAULT = -1;
        int UI = -1;
        int TERRAIN = -1;
        int OBSTACLES = -1;
        int COLLISION_DETECTION = -1;
        int DETECTION = -1;
        int TOUCH_CAST_DETECTION = -1;
    };

    /// Single-layer masks (0 for a name the set-up lacks).
    struct LayerMaskValues {
        int DEFAULT = 0;
        int TERRAIN = 0;
        int OBSTACLES = 0;
        int COLLISION_DETECTION = 0;
        int DETECTION = 0;
        int TOUCH_CAST_DETECTION = 0;
        int CAMERA_ZONE_DETECTION = 0;
    };

    static const LayerIndices& Layers();
    static const LayerMaskValues& LayerMasks();
    /// Builds the tables now when they are not built yet (logging every
    /// missing name); true when the set-up defines all eight names.
    static bool Verify();
};

}  // namespace KOVA
