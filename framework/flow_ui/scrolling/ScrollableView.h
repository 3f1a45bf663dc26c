// The simple drag-to-scroll panel of the world-space UI: the view's box
// collider marks the visible window, one content object moves along one axis
// under the finger (after 10 pixels, which cancel the listed buttons' presses),
// flings on after a fast release slowing by 400 a second, snaps back to the
// window's edges, and every renderer of the content gets the clip shaders
// with the window's limits ("_PositionTop", "_PositionBottom"). Observers
// hear the touch phase: Began, Moved (after every move or snap), Ended.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/patterns/observer/Subject.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Engine {
class BoxCollider;
class GameObject;
class Shader;
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Input {
class TouchableComponent;
}
namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::UI::Components {

class ScrollableView : public Patterns::Observer::Subject, public Input::ITouchable {
public:
    /// Finger travel (pixels) before a drag starts.
    static constexpr float DragStartDistance = 10.0f;
    /// Drag speeds are kept within plus or minus this (units a second).
    static constexpr float MaxDragSpeed = 300.0f;
    /// A release faster than this flings.
    static constexpr float FlingSpeed = 50.0f;
    /// Loss of fling speed a second.
    static constexpr float FlingDeceleration = 400.0f;

    ScrollableView();
    ~ScrollableView() override;

    Engine::Ref<Engine::GameObject> ScrollingObject;  // the content, with a collider
    std::vector<Engine::Ref<UIButton>> ButtonsToCancelOnMove;
    Input::TouchPriority TouchPriority = Input::TouchPriority::Interface6;
    bool IsVertical = true;
    bool IsClipBoxToScreen = false;
    Engine::Ref<Engine::Transform> ParentRoot;  // origin of the screen test
    bool HandleMultiTouches = true;
    // The clipping shaders the content is drawn with (registered by name at start-up).
    static constexpr std::string_view VERTICAL_CLIP_SHADER = "Tamsel Studios/Clip Height Alpha";
    static constexpr std::string_view HORIZONTAL_CLIP_SHADER = "Tamsel Studios/Clip Width Alpha";
    static constexpr std::string_view VERTICAL_TEXT_CLIP_SHADER = "Tamsel Studios/Clipped Height 3D Text Shader";
    static constexpr std::string_view HORIZONTAL_TEXT_CLIP_SHADER = "Tamsel Studios/Clipped Width 3D Text Shader";
    /// Registers the four clipping shaders above (again is harmless).
    static void RegisterClipShaders();

    std::string VerticalClipShader{VERTICAL_CLIP_SHADER};
    std::string HorizontalClipShader{HORIZONTAL_CLIP_SHADER};
    std::string VerticalTextClipShader{VERTICAL_TEXT_CLIP_SHADER};
    std::string HoriontalTextClipShader{HORIZONTAL_TEXT_CLIP_SHADER};
    std::unique_ptr<Input::TouchableComponent> TouchableComponent;

    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Re-measures and re-clips (box collider only).
    virtual void Refresh();
    /// Fits the window to the screen when asked and measures the content.
    virtual void UpdateBoundingBox();
    /// Shortens the window box on each side that leaves the GUI camera's view.
    virtual void ClipBoxToScreen();
    /// Gives the hierarchy the clip shaders (those that exist) and the limits.
    virtual void UpdateClipingShader(Engine::Transform* parent, float clipPosTopOrLeft, float clipPosBottomOrRight,
                                     const std::shared_ptr<Engine::Shader>& clipShader,
                                     const std::shared_ptr<Engine::Shader>& clipTextShader);

    /// Moves the content along the axis and keeps it against the window's edges.
    void MoveWithDelta(float delta);
    void SnapTopOrLeft();
    void SnapBottomOrRight();
    float GetScrollViewTopOrLeft() const;
    float GetScrollViewBottomOrRight() const;
    float GetScrollingObjectTopOrLeft() const;
    float GetScrollingObjectBottomOrRight() const;

    bool IsDragging() const { return _isDragging; }
    bool IsAutoMoving() const { return _isAutoMoving; }
    float DragSpeed() const { return _dragSpeed; }

    /// True when the display's density scale is 3 or more.
    static bool IsRunning4XResolution();

    static void DescribeFields(Engine::FieldTable<ScrollableView>& fields);

private:
    /// Puts the content against the window's top (left) or bottom (right) edge.
    void SnapToEdge(bool topOrLeft);
    /// The window's half extents and the collider's local centre (zero without a box).
    Engine::Vector3 WindowHalf() const;
    Engine::Vector3 WindowCentre() const;
    /// The content's half size and bound centre from its collider.
    bool MeasureContent(Engine::Vector3& halfSize, Engine::Vector3& boundCentre) const;
    void ClipContent();

    Engine::BoxCollider* _boxCollider = nullptr;
    Engine::Vector3 _scrollingObjectHalfSize;
    Engine::Vector3 _scrollingObjectBoundCenter;
    Engine::Vector2 _lastTouchPosition;
    float _lastTouchTime = 0.0f;
    bool _isDragging = false;
    float _dragSpeed = 0.0f;
    bool _isAutoMoving = false;
    Engine::Vector3 _lastPosition;
};

}  // namespace Tamsel::UI::Components
