// Makes a scene object movable with one finger and, with a second finger,
// scalable by pinching and rotatable by twisting around the view axis. The
// first finger comes through the touch manager; the second one is followed
// through the shared pool of finger trackers ("FingerController"), since the
// controller refuses further touch begins while it holds one. Only one
// controller at a time may hold a dragging finger (a class-wide flag); a
// controller that is disabled or destroyed while it holds it gives it back.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Vector3.h"
#include "framework/core/patterns/observer/Subject.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Engine {
class AudioClip;
class Camera;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Input {
class TouchableComponent;
}

namespace Tamsel::UI::Scrollers::Draggable {

class FingerComponent;
class FingerController;

#define TAMSEL_TRANSFORM_TYPES(X) X(Draggable, 0) X(Rotatable, 1) X(Scalable, 2) X(All, 3) X(None, 4)
ENGINE_ENUM(TransformType, int, TAMSEL_TRANSFORM_TYPES)

#define TAMSEL_TRANSFORMABLE_TOUCH_STATES(X) X(TouchStart, 0) X(TouchMove, 1) X(TouchEnd, 2) X(TouchFail, 3)
ENGINE_ENUM(TransformableTouchStates, int, TAMSEL_TRANSFORMABLE_TOUCH_STATES)

class TransformableController : public Patterns::Observer::Subject, public Input::ITouchable {
public:
    /// The name of the shared pool's scene object.
    static constexpr std::string_view FingerControllerName = "FingerController";
    /// Fingers closer than this when the pinch starts do not scale.
    static constexpr float MinPinchDistance = 1e-4f;

    TransformableController();
    ~TransformableController() override;

    float MinScaleRatio = 0.5f;
    float MaxScaleRatio = 2.0f;
    Input::TouchPriority TouchPriority = Input::TouchPriority::Medium;
    bool SwallowsTouches = true;
    bool HandleMultipleTouch = true;
    TransformType Type = TransformType::All;
    bool IsEnabled = true;  // false: touches are refused and nothing moves
    /// Receives a copy of every touch call; must be an ITouchable component.
    Engine::Ref<Engine::Component> DraggableObject;
    std::shared_ptr<Engine::AudioClip> SfxTouchBegin;
    std::shared_ptr<Engine::AudioClip> SfxTouchEnd;
    bool UseLocalScaleAtStart = true;
    bool UseLossyScale = false;  // scales are world scales, converted to local ones when applied
    Engine::Vector3 Offset;      // object position - touch point at touch begin (z always 0)
    Engine::Vector3 CurrentTouchedPosition;
    Engine::Ref<Engine::Camera> Camera;  // turns screen points into world points
    FingerComponent* FirstFinger = nullptr;
    FingerComponent* SecondFinger = nullptr;
    Engine::Vector3 StartingLocalScale = Engine::Vector3::one;
    float CurrentScaleRatio = 1.0f;
    float UnclampedScaleRatio = 1.0f;
    std::unique_ptr<Input::TouchableComponent> TouchComponent;

    /// The shared pool (none until a controller starts).
    static FingerController* SharedFingerController();
    /// True while some controller holds a dragging finger.
    static bool IsDraggingTaken();

    bool OnTouchBegan(const Input::TouchEvent& evt) override;
    void OnTouchMoved(const Input::TouchEvent& evt) override;
    void OnTouchEnded(const Input::TouchEvent& evt) override;

    virtual bool IsRotatable() const { return Type == TransformType::Rotatable || Type == TransformType::All; }
    virtual bool IsScalable() const { return Type == TransformType::Scalable || Type == TransformType::All; }
    virtual bool IsDraggable() const { return Type == TransformType::Draggable || Type == TransformType::All; }
    virtual bool IsTransformable() const { return Type != TransformType::None; }

    /// Re-registers the touch component at TouchPriority with the handler flags.
    void UpdateTouchHandlerProperties();
    /// Drops the handler's claimed touches, then Reset.
    void ClearTouches();
    /// Gives the second finger back, forgets both and clears the shared flag.
    void Reset();
    void SetClampedScaleRatio(float unclampedRatio);
    void SetTransformableScale(float unclampedRatio);
    void SetTransformableScale();
    /// The local scale that gives the world scale; z only when asked. Throws for no transform.
    static Engine::Vector3 GetLocalScale(const Engine::Transform* transform, Engine::Vector3 scale,
                                         bool isZScaleEnabled);
    bool IsUsingTwoFingers() const { return SecondFinger != nullptr; }
    bool IsTryingToScale() const { return FirstFinger != nullptr && SecondFinger != nullptr; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TransformableController>& fields);

private:
    void CheckForSecondFinger();
    void OnSecondFingerEnded();
    void EnsureFingerController();
    Engine::Vector3 TouchPoint(const Input::TouchEvent& evt) const;
    Input::ITouchable* Forward() const;
    static void Play(const std::shared_ptr<Engine::AudioClip>& clip);

    float _initialDistance = 0.0f;
    float _initialScaleRatio = 1.0f;
    float _initialAngle = 0.0f;
    float _rotationAtSecondFinger = 0.0f;
    bool _holdsDragging = false;  // this controller set the shared flag
};

}  // namespace Tamsel::UI::Scrollers::Draggable
