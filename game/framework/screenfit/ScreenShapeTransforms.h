// The game's screen-fit components that follow the screen's shape:
// ScaleByScreenRatio (scale and offset by the device's screen-ratio class),
// AspectRatioTransform (activation, scale, position and rotation across
// ranges of the GUI camera's aspect) and SnapToScreenEdge (world x and y as
// fractions of the GUI camera's visible size, optionally inside the
// cutout-free part of the screen).
#pragma once

#include <string>
#include <utility>  // EnumNames.h uses std::in_range
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/MinMax.h"
#include "framework/flow_ui/widgets/RepositiontoResizeCamAxis.h"
#include "game/framework/utilities/DeviceInfo.h"

namespace Engine {
class Camera;
class GameObject;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class ScaleByScreenRatio : public Engine::Behaviour {
public:
    struct ScaleByScreenRatioData {
        std::string m_Name;                                         // a label
        std::vector<DeviceInfo::eScreenRatio> m_ScreenRatios;       // the classes it applies to
        Engine::Vector3 m_LocalOffset;                              // added to the local position
        bool m_UseThreeVectorScale = false;                         // scale per axis
        float m_ScaleRatio = 1.0f;                                  // x and y factor
        Engine::Vector3 m_ThreeVectorScaleRatio{1.0f, 1.0f, 1.0f};  // per-axis factor
        static void DescribeFields(Engine::FieldTable<ScaleByScreenRatioData>& f);
    };

    bool m_ApplyOnAwake = true;
    std::vector<ScaleByScreenRatioData> m_ScreenRatioData;

    /// Applies the first entry that lists the device's screen ratio.
    virtual void UpdateScaleWithAspectRatio();
    /// Multiplies x and y of the local scale (z stays) and offsets the local position.
    void ApplyChanges(float ratio, Engine::Vector3 offset);
    /// Multiplies the local scale per axis and offsets the local position.
    void ApplyChanges(Engine::Vector3 ratio, Engine::Vector3 offset);

    void Awake() override;
    void Start() override;

    static void DescribeFields(Engine::FieldTable<ScaleByScreenRatio>& f);
};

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

class SnapToScreenEdge : public Engine::Behaviour {
public:
    UI::RepositiontoResizeCamAxis m_RepositionAxis = UI::RepositiontoResizeCamAxis::XAndY;
    bool m_RespectSafeArea = false;
    Engine::Ref<Engine::Camera> m_Camera;
    float m_ScreenPositionRatio_X = 0.0f;
    float m_ScreenPositionRatio_Y = 0.0f;

    /// Takes the GUI camera and follows the cameras' orthographic-size changes.
    void Setup();
    /// Places the world x and y at the ratios of the visible size.
    void Reposition();
    /// The visible size: 2 × the camera's orthographic size high and that
    /// times its aspect wide (the screen's pixels without camera), times the
    /// safe-area ratios when they are respected.
    void SetScreenDimensions(float& width, float& height);
    /// (1 − 2 × the cutouts' summed heights / screen width, 1 − 2 × their
    /// summed widths / screen height), each kept within 0..1; (1, 1) without
    /// a display.
    static Engine::Vector2 GetSafeAreaRatiosForSymmetricInsets();
    Engine::Vector3 Position() const { return m_Position; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<SnapToScreenEdge>& f);

private:
    Engine::Vector3 m_Position;  // the last position set
    bool m_Subscribed = false;   // Reposition follows the size changes
};

}  // namespace Tamsel::Racing
