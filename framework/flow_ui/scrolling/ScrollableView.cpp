/*
 * Moves one content object behind a window and keeps it clipped to that window. Start measures,
 * snaps and clips the content; after that a dragging finger feeds MoveWithDelta from the touch
 * handlers, and Update feeds it while a fling runs down. MoveWithDelta is the shared path: it
 * shifts the content, compares the edges, snaps when a gap has opened and tells the observers. The
 * edge getters depend on the cached box collider and the stored content measurements, so
 * UpdateBoundingBox has to come before a snap or a clip. Update also notices a moved view or a
 * resized content and then measures and clips again.
 */
#include "framework/flow_ui/scrolling/ScrollableView.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/text/TextMesh.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "framework/flow_ui/text/TextClippingShaders.h"

namespace Tamsel::UI::Components {

namespace {
// A squared length: points less than 0.00001 units apart count as equal, so float noise does not
// cause a new measurement and clip every frame.
constexpr float kScrollableViewSameSquared = 1e-10f;
// Pixels per inch of a density scale of 1.
constexpr float kScrollableViewBaseDpi = 160.0f;
constexpr float kScrollableViewHighDensity = 3.0f;

bool ScrollableViewDiffers(Engine::Vector3 a, Engine::Vector3 b) {
    return (a - b).sqrMagnitude() >= kScrollableViewSameSquared;
}
}  // namespace

ScrollableView::ScrollableView() = default;
// The header only forward-declares the type held by the unique_ptr. Constructor and destructor are
// defined here, where the full type is included and can be deleted.
ScrollableView::~ScrollableView() = default;

// A 480 dpi display gives 480 / 160 = 3 and counts; 440 dpi gives 2.75 and does not. Without a
// hardware service or a display 0 the answer is false, and drags keep their full length.
bool ScrollableView::IsRunning4XResolution() {
    auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    std::shared_ptr<Hardware::IDisplay> display;
    if (!hardware || !hardware->TryGetDevice(display, 0) || !display) return false;
    return display->DensityDpi() / kScrollableViewBaseDpi >= kScrollableViewHighDensity;
}

// --- Life cycle ---------------------------------------------------------------------

void ScrollableView::Start() {
    TouchableComponent = std::make_unique<Input::TouchableComponent>(this, false);
    TouchableComponent->RegisterTouchComponent(TouchPriority);
    Input::TouchHandler& handler = TouchableComponent->GetTouchHandler();
    handler.SwallowsTouches = false;  // the buttons on the content still hear their touches
    handler.HandleMultipleTouch = HandleMultiTouches;
    // Cached before the calls below, since snapping and clipping return early while this pointer
    // is null.
    _boxCollider = GetComponent<Engine::BoxCollider>();
    UpdateBoundingBox();
    // Needs the sizes measured one line earlier; with unmeasured content the edge position would
    // be computed from stale half sizes.
    SnapTopOrLeft();
    ClipContent();
    _lastPosition = transform()->position();
}

void ScrollableView::OnDestroy() {
    Subject::OnDestroy();
    // The pointer is still null if the object is destroyed before Start has run. The touch
    // component was built on this view, so it is unregistered before it is released.
    if (TouchableComponent) TouchableComponent->UnregisterTouchComponent();
    TouchableComponent.reset();
}

void ScrollableView::Update() {
    if (_isAutoMoving) {
        const float dt = Engine::Time::deltaTime();
        const float old = _dragSpeed;
        // The speed is signed, so slowing down means moving towards 0 from either side. At 300
        // with a frame of 0.02 s it becomes 300 - 8 = 292 and the content moves 5.84 units.
        const float next = old > 0.0f ? old - dt * FlingDeceleration : old + dt * FlingDeceleration;
        // A step that reaches or crosses 0 ends the fling. From 5 the next value would be -3,
        // which would otherwise send the content back the other way.
        if ((old > 0.0f && next <= 0.0f) || (old < 0.0f && next >= 0.0f) || old == 0.0f) {
            _isAutoMoving = false;
            _dragSpeed = 0.0f;
        } else {
            _dragSpeed = next;
            MoveWithDelta(dt * next);
        }
    }
    // Clip limits are world positions, so they go stale when the view itself moves, for example
    // with a parent.
    if (ScrollableViewDiffers(transform()->position(), _lastPosition)) Refresh();
    Engine::Vector3 half;
    Engine::Vector3 centre;
    if (MeasureContent(half, centre) && (ScrollableViewDiffers(half, _scrollingObjectHalfSize) ||
                                         ScrollableViewDiffers(centre, _scrollingObjectBoundCenter))) {
        Refresh();
        // A zero move changes nothing by itself but runs the edge tests, so content that has
        // shrunk or grown is pulled back to the window. Observers hear a Moved for it too.
        MoveWithDelta(0.0f);
    }
}

// --- Measuring -------------------------------------------------------------------------

bool ScrollableView::MeasureContent(Engine::Vector3& halfSize, Engine::Vector3& boundCentre) const {
    const Engine::GameObject* content = ScrollingObject.get();
    const Engine::Collider* collider = content != nullptr ? content->GetComponent<Engine::Collider>() : nullptr;
    // The output arguments stay untouched on failure, so UpdateBoundingBox keeps the last good
    // measurements.
    if (collider == nullptr) return false;
    const Engine::Bounds bounds = collider->bounds();
    halfSize = bounds.extents;
    // Kept relative to the content's position, so ordinary scrolling does not look like a change
    // of size to Update.
    boundCentre = bounds.center - content->transform()->position();
    return true;
}

void ScrollableView::UpdateBoundingBox() {
    if (IsClipBoxToScreen) ClipBoxToScreen();
    // Must follow the box change and come before the measurement, so that collider bounds are read
    // from the current transforms rather than earlier ones.
    Engine::Physics::SyncTransforms();
    MeasureContent(_scrollingObjectHalfSize, _scrollingObjectBoundCenter);
}

void ScrollableView::ClipBoxToScreen() {
    Engine::BoxCollider* box = _boxCollider != nullptr ? _boxCollider : GetComponent<Engine::BoxCollider>();
    if (box == nullptr) return;
    // The GUI camera is preferred, the main camera is the fallback, and with neither the box keeps
    // its size.
    const Engine::Camera* camera = nullptr;
    if (!Cameras::CameraManager::IsInstanceNull()) camera = Cameras::CameraManager::Instance()->GUICamera();
    if (camera == nullptr) camera = Engine::Camera::main();
    if (camera == nullptr) return;
    const float o = camera->orthographicSize;
    // Orthographic size is half the visible height; times the aspect it gives half the width. Size
    // 5 and aspect 2 give limits of 10 across and 5 up.
    const float m = o * camera->aspect();
    Engine::Vector3 at = transform()->position();
    if (const Engine::Transform* root = ParentRoot.get()) at = at - root->position();
    Engine::Vector3 centre = box->center();
    Engine::Vector3 size = box->size();
    const float limits[2] = {m, o};
    for (int axis = 0; axis < 2; ++axis) {
        const float mid = at[axis] + centre[axis];
        const float low = mid - size[axis] / 2.0f;
        const float high = mid + size[axis] / 2.0f;
        const float limit = limits[axis];
        if (low < -limit) {
            const float overflow = -limit - low;
            size[axis] -= overflow;
            centre[axis] += overflow / 2.0f;
        } else if (high > limit) {
            // Taking the overflow from the size and half of it from the centre leaves the opposite
            // side where it was. With limit 10, middle 4 and size 16 the box spans -4 to 12;
            // overflow 2 makes it size 14 around 3, which spans -4 to 10.
            const float overflow = high - limit;
            size[axis] -= overflow;
            centre[axis] -= overflow / 2.0f;
        }
    }
    // The collider itself is overwritten, so the next call starts from the trimmed box.
    box->setSize(size);
    box->setCenter(centre);
}

// --- Edges -------------------------------------------------------------------------------

Engine::Vector3 ScrollableView::WindowHalf() const {
    return _boxCollider != nullptr ? _boxCollider->bounds().extents : Engine::Vector3::zero;
}

Engine::Vector3 ScrollableView::WindowCentre() const {
    return _boxCollider != nullptr ? _boxCollider->center() : Engine::Vector3::zero;
}

// Top is the larger y but left is the smaller x, hence the opposite signs here and the reversed
// comparisons in MoveWithDelta. Without a box both edges fall on the view's own position.
float ScrollableView::GetScrollViewTopOrLeft() const {
    const Engine::Vector3 v = transform()->position();
    return IsVertical ? v.y + WindowCentre().y + WindowHalf().y : v.x + WindowCentre().x - WindowHalf().x;
}

float ScrollableView::GetScrollViewBottomOrRight() const {
    const Engine::Vector3 v = transform()->position();
    return IsVertical ? v.y + WindowCentre().y - WindowHalf().y : v.x + WindowCentre().x + WindowHalf().x;
}

float ScrollableView::GetScrollingObjectTopOrLeft() const {
    const Engine::GameObject* content = ScrollingObject.get();
    // No content reads as an edge at 0; the callers here test for content before they use the
    // value.
    if (content == nullptr) return 0.0f;
    const Engine::Vector3 p = content->transform()->position();
    const Engine::Vector3& h = _scrollingObjectHalfSize;
    const Engine::Vector3& b = _scrollingObjectBoundCenter;
    return IsVertical ? p.y + h.y + b.y : p.x - h.x - b.x;
}

float ScrollableView::GetScrollingObjectBottomOrRight() const {
    const Engine::GameObject* content = ScrollingObject.get();
    if (content == nullptr) return 0.0f;
    const Engine::Vector3 p = content->transform()->position();
    const Engine::Vector3& h = _scrollingObjectHalfSize;
    const Engine::Vector3& b = _scrollingObjectBoundCenter;
    return IsVertical ? p.y - h.y + b.y : p.x + h.x - b.x;
}

void ScrollableView::SnapTopOrLeft() { SnapToEdge(true); }

void ScrollableView::SnapBottomOrRight() { SnapToEdge(false); }

// With a window from -5 to 5 and content of half height 8 centred on its object, the top snap puts
// it at 5 - 8 = -3, spanning -11 to 5, and the bottom snap at 3, spanning -5 to 11. The other axis
// is aligned to the view and z is kept.
void ScrollableView::SnapToEdge(bool topOrLeft) {
    Engine::GameObject* content = ScrollingObject.get();
    if (_boxCollider == nullptr || content == nullptr) return;
    // Ends a fling that has run into an edge; otherwise Update would keep pushing and snapping
    // until the speed had died away.
    _isAutoMoving = false;
    const Engine::Vector3 v = transform()->position();
    const Engine::Vector3 c = WindowCentre();
    const Engine::Vector3 e = WindowHalf();
    const Engine::Vector3& h = _scrollingObjectHalfSize;
    const Engine::Vector3& b = _scrollingObjectBoundCenter;
    const float z = content->transform()->position().z;
    if (IsVertical) {
        const float y = topOrLeft ? v.y + c.y + e.y - b.y - h.y : v.y + c.y - e.y + h.y - b.y;
        content->transform()->setPosition(Engine::Vector3{v.x, y, z});
    } else {
        const float x = topOrLeft ? v.x + c.x - e.x + h.x + b.x : v.x + c.x + e.x - h.x + b.x;
        content->transform()->setPosition(Engine::Vector3{x, v.y, z});
    }
}

void ScrollableView::MoveWithDelta(float delta) {
    if (Engine::GameObject* content = ScrollingObject.get()) {
        Engine::Vector3 p = content->transform()->position();
        p[IsVertical ? 1 : 0] += delta;
        content->transform()->setPosition(p);
        // A snap is due when an edge of the content has come inside the window. With the window
        // top at 5, a move that leaves the content top at 4 shows a gap of 1 and is undone by the
        // top snap.
        if (IsVertical) {
            if (GetScrollingObjectTopOrLeft() < GetScrollViewTopOrLeft())
                SnapTopOrLeft();
            else if (GetScrollingObjectBottomOrRight() > GetScrollViewBottomOrRight())
                SnapBottomOrRight();
        } else {
            if (GetScrollingObjectTopOrLeft() > GetScrollViewTopOrLeft())
                SnapTopOrLeft();
            else if (GetScrollingObjectBottomOrRight() < GetScrollViewBottomOrRight())
                SnapBottomOrRight();
        }
    }
    // Snapping does not notify by itself. This call comes last, so observers see the final
    // position, and it runs even without content.
    NotifyObservers(Engine::TouchPhase::Moved);
}

// --- Clipping -------------------------------------------------------------------------------

void ScrollableView::Refresh() {
    if (_boxCollider == nullptr) return;
    UpdateBoundingBox();
    ClipContent();
    _lastPosition = transform()->position();
}

// Shader names are looked up on each call, so a changed name field takes effect at the next clip.
// A lookup may come back empty, which the method below copes with.
void ScrollableView::ClipContent() {
    Engine::GameObject* content = ScrollingObject.get();
    if (_boxCollider == nullptr || content == nullptr) return;
    const auto shader = Engine::Shader::Find(IsVertical ? VerticalClipShader : HorizontalClipShader);
    const auto textShader = Engine::Shader::Find(IsVertical ? VerticalTextClipShader : HoriontalTextClipShader);
    UpdateClipingShader(content->transform(), GetScrollViewTopOrLeft(), GetScrollViewBottomOrRight(), shader,
                        textShader);
}

// Walks the hierarchy depth first, including children without a renderer, since their own children
// may have one.
void ScrollableView::UpdateClipingShader(Engine::Transform* parent, float clipPosTopOrLeft, float clipPosBottomOrRight,
                                         const std::shared_ptr<Engine::Shader>& clipShader,
                                         const std::shared_ptr<Engine::Shader>& clipTextShader) {
    if (parent == nullptr) return;
    if (Engine::Renderer* renderer = parent->GetComponent<Engine::Renderer>()) {
        if (std::shared_ptr<Engine::Material> material = renderer->material()) {
            // Text takes the text shader, or the plain clip shader if there is no text one. With
            // neither, the material keeps its shader and still receives the limits.
            if (parent->GetComponent<Engine::TextMesh>() != nullptr && clipTextShader != nullptr)
                material->setShader(clipTextShader);
            else if (clipShader != nullptr)
                material->setShader(clipShader);
            // The property names are shared by both directions: for a horizontal view they carry
            // the left and the right limit.
            material->SetFloat("_PositionTop", clipPosTopOrLeft);
            material->SetFloat("_PositionBottom", clipPosBottomOrRight);
        }
    }
    for (int i = 0; i < parent->childCount(); ++i)
        UpdateClipingShader(parent->GetChild(i), clipPosTopOrLeft, clipPosBottomOrRight, clipShader, clipTextShader);
}

// --- Touches ----------------------------------------------------------------------------------

bool ScrollableView::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    // A new touch stops a running fling at once and clears its speed, so releasing without a drag
    // cannot start another one.
    _isDragging = false;
    _isAutoMoving = false;
    _dragSpeed = 0.0f;
    _lastTouchPosition = touchEvent.Position;
    _lastTouchTime = Engine::Time::time();
    NotifyObservers(Engine::TouchPhase::Began);
    const int axis = IsVertical ? 1 : 0;
    // True only if the content is longer than the window along the scroll axis; equal sizes give
    // false. The state above is reset in either case.
    return WindowHalf()[axis] < _scrollingObjectHalfSize[axis];
}

void ScrollableView::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    const int axis = IsVertical ? 1 : 0;
    float delta = touchEvent.Position[axis] - _lastTouchPosition[axis];
    // Halved before the start test as well, so on a dense display a finger has to cover more than
    // 20 pixels to begin a drag.
    if (IsRunning4XResolution()) delta /= 2.0f;
    const float now = Engine::Time::time();
    // Until the drag starts, the last position is not updated, so small moves add up: three moves
    // of 4 pixels make 12 and pass the limit of 10.
    if (_isDragging) {
        // Two moves at the same game time give no speed sample: the last one stands.
        if (now > _lastTouchTime) _dragSpeed = std::clamp(delta / (now - _lastTouchTime), -MaxDragSpeed, MaxDragSpeed);
        _lastTouchPosition = touchEvent.Position;
        _lastTouchTime = now;
        MoveWithDelta(delta);
    } else if (std::fabs(delta) > DragStartDistance) {
        _isDragging = true;
        // The drag is measured from here on, so the content does not jump by the pixels spent on
        // reaching the limit.
        _lastTouchPosition = touchEvent.Position;
        _lastTouchTime = now;
        _dragSpeed = 0.0f;
        // Done once per drag, as it begins, so that a finger which started on a button scrolls
        // without also pressing it. Empty references and inactive buttons are skipped.
        for (const auto& ref : ButtonsToCancelOnMove)
            if (UIButton* button = ref.get(); button != nullptr && button->isActiveAndEnabled()) button->CancelButton();
    }
}

void ScrollableView::OnTouchEnded(const Input::TouchEvent&) {
    // The sign of the speed is kept, so the fling continues in the direction of the drag. Exactly
    // 50 does not fling.
    if (std::fabs(_dragSpeed) > FlingSpeed) _isAutoMoving = true;
    _isDragging = false;
    NotifyObservers(Engine::TouchPhase::Ended);
}

// --- Fields -------------------------------------------------------------------------------------

void ScrollableView::RegisterClipShaders() {
    using Components::Text::TextClippingShaders;
    // These names are the defaults of the four shader fields. The flag is false for the height
    // pair and true for the width pair.
    Engine::Shader::Register(TextClippingShaders::ClippingDescription(VERTICAL_CLIP_SHADER, false));
    Engine::Shader::Register(TextClippingShaders::ClippingDescription(VERTICAL_TEXT_CLIP_SHADER, false));
    Engine::Shader::Register(TextClippingShaders::ClippingDescription(HORIZONTAL_CLIP_SHADER, true));
    Engine::Shader::Register(TextClippingShaders::ClippingDescription(HORIZONTAL_TEXT_CLIP_SHADER, true));
}

// The strings are the field keys and are separate from the member names, so renaming a member must
// not alter its key. Runtime state such as the drag speed is not listed.
void ScrollableView::DescribeFields(Engine::FieldTable<ScrollableView>& f) {
    f.Field("ScrollingObject", &ScrollableView::ScrollingObject);
    f.Field("ButtonsToCancelOnMove", &ScrollableView::ButtonsToCancelOnMove);
    f.Field("TouchPriority", &ScrollableView::TouchPriority);
    f.Field("IsVertical", &ScrollableView::IsVertical);
    f.Field("IsClipBoxToScreen", &ScrollableView::IsClipBoxToScreen);
    f.Field("ParentRoot", &ScrollableView::ParentRoot);
    f.Field("HandleMultiTouches", &ScrollableView::HandleMultiTouches);
    f.Field("VerticalClipShader", &ScrollableView::VerticalClipShader);
    f.Field("HorizontalClipShader", &ScrollableView::HorizontalClipShader);
    f.Field("VerticalTextClipShader", &ScrollableView::VerticalTextClipShader);
    f.Field("HoriontalTextClipShader", &ScrollableView::HoriontalTextClipShader);
}

}  // namespace Tamsel::UI::Components
