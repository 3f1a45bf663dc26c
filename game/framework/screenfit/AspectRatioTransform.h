// The screen-fit component that switches objects on and off and scales,
// places and turns nodes across ranges of the GUI camera's aspect.
#pragma once

#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/MinMax.h"

namespace Engine {
class GameObject;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class AspectRatioTransform : public Engine::Behaviour {
public:
    static constexpr float ASPECT_PRECISION = 1000.0f;

#define RACING_ASPECT_CLAMP_MODES(X) \
    X(ALL_ASPECTS, 0) X(CLAMP_TO_RANGE, 1) X(CLAMP_TO_MIN_ONLY, 2) X(CLAMP_TO_MAX_ONLY, 3)
    ENGINE_NESTED_ENUM(eClampMode, int, RACING_ASPECT_CLAMP_MODES)

    struct sActivator {
        std::vector<Engine::Ref<Engine::GameObject>> m_Roots;
        bool m_IsActive = true;
        static void DescribeFields(Engine::FieldTable<sActivator>& f);
    };
    struct sTransformable {
        std::vector<Engine::Ref<Engine::Transform>> m_Roots;
        bool m_Scale = false;
        Types::MinMaxFloat m_ScaleRange{1.0f, 1.0f};
        bool m_SplitAxes = false;
        Engine::Vector3 m_ScaleMin{1.0f, 1.0f, 1.0f};
        Engine::Vector3 m_ScaleMax{1.0f, 1.0f, 1.0f};
        bool m_Reposition = false;
        Engine::Vector3 m_LocalPositionMin;
        Engine::Vector3 m_LocalPositionMax;
        bool m_Rotate = false;
        Engine::Vector3 m_LocalRotationMin;
        Engine::Vector3 m_LocalRotationMax;
        static void DescribeFields(Engine::FieldTable<sTransformable>& f);
    };
    struct sTransformer {
        sTransformer() = default;
        sTransformer(Engine::Vector2 min, Engine::Vector2 max) : m_AspectMin(min), m_AspectMax(max) {}
        Engine::Vector2 m_AspectMin;
        Engine::Vector2 m_AspectMax;
        eClampMode m_ClampMode = eClampMode::CLAMP_TO_RANGE;
        std::vector<sActivator> m_Activators;
        std::vector<sTransformable> m_Transformables;
        static void DescribeFields(Engine::FieldTable<sTransformer>& f);
    };

    bool m_RescaleOnAwake = true;
    std::vector<sTransformer> m_Transformers;

    /// Applies every transformer whose range (or clamp mode) takes the GUI
    /// camera's aspect, at its ratio within the range.
    void Rescale();
    int PreviousAspectRatio() const { return m_PreviousAspectRatio; }

    /// ⌊aspect.x / aspect.y × 1000⌋; 0 for an aspect without height.
    static int AspectKey(Engine::Vector2 aspect);
    /// Whether a transformer of range [min, max) and that mode applies at
    /// aspect `a`, and the ratio it applies at.
    static bool Applies(int a, int min, int max, eClampMode mode, float& ratio);

    void Awake() override;

    static void DescribeFields(Engine::FieldTable<AspectRatioTransform>& f);

private:
    int m_PreviousAspectRatio = 0;  // the last aspect × 1000 used
};

}  // namespace Tamsel::Racing
