// The game's screen-fit components that pick authored values by the main
// camera's aspect: PositionByAspectRatio (local positions) and
// ScaleByAspectRatio (local scales). Each holds lists keyed by an aspect
// (width : height); the best list is the widest one not wider than the
// device, both compared at three decimals, else the narrowest. A 4:3 and a
// 3:2 list are appended (empty) when missing, and stay.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

/// The aspect-list choice both components share.
class AspectRatioListChoice {
public:
    static constexpr Engine::Vector2Int IPAD_ASPECT{4, 3};
    static constexpr Engine::Vector2Int IPHONE4_ASPECT{3, 2};
    static constexpr int ASPECT_RATIO_DECIMAL_PRECISION = 1000;

    AspectRatioListChoice() = delete;
    /// ⌊ratio × 1000⌋ / 1000; 0 for an aspect without height.
    static float Truncate(float ratio);
    static float Truncate(Engine::Vector2Int aspect);
    /// The index of the best list for `deviceAspect` among `aspects`: the
    /// first with the largest truncated ratio not above the device's, else
    /// the first with the smallest; -1 for no list.
    static int BestIndex(const std::vector<Engine::Vector2Int>& aspects, float deviceAspect);
    /// The main camera's aspect (the screen's without one), truncated.
    static float DeviceAspect();
};

class PositionByAspectRatio : public Engine::Behaviour {
public:
    struct SceneNodePosition {
        Engine::Ref<Engine::GameObject> ObjectToReposition;
        Engine::Vector3 Position;
        static void DescribeFields(Engine::FieldTable<SceneNodePosition>& f);
    };
    struct AspectRatioList {
        Engine::Vector2Int AspectRatio;
        std::vector<SceneNodePosition> ObjectPositions;
        static void DescribeFields(Engine::FieldTable<AspectRatioList>& f);
    };

    bool m_RepositionOnAwake = true;
    std::vector<AspectRatioList> m_AspectRatioLists;

    /// Applies the best list's positions.
    void Reposition();
    void Awake() override;

    static void DescribeFields(Engine::FieldTable<PositionByAspectRatio>& f);
};

class ScaleByAspectRatio : public Engine::Behaviour {
public:
    struct SceneNodeScale {
        Engine::Ref<Engine::GameObject> ObjectToScale;
        Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
        static void DescribeFields(Engine::FieldTable<SceneNodeScale>& f);
    };
    struct AspectRatioList {
        Engine::Vector2Int AspectRatio;
        std::vector<SceneNodeScale> ObjectScales;
        static void DescribeFields(Engine::FieldTable<AspectRatioList>& f);
    };

    std::vector<AspectRatioList> m_AspectRatioLists;

    /// Applies the best list's scales (done once when created).
    void Rescale();
    void Awake() override { Rescale(); }

    static void DescribeFields(Engine::FieldTable<ScaleByAspectRatio>& f);
};

}  // namespace Tamsel::Racing
