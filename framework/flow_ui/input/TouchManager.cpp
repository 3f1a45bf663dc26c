/*
 * Turns the frame's mouse state or platform touches into TouchEvents and hands them one by one to
 * HandleTouchEvent. A beginning touch is hit-tested through the cameras, sorted, and offered down
 * the hit list; a claim is written into the handler's ClaimedTouches and puts the handler on the
 * active list. Later events of that finger walk the active list and reach just the handlers
 * holding that claim. Registration files a handler in three tables: the ordered list, node to
 * handler, and handler to node. Handlers are not owned here and take themselves out when
 * destroyed.
 */
#include "framework/flow_ui/input/TouchManager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/input/TouchHandler.h"

namespace Tamsel::Input {

namespace {

constexpr const char* kTouchManagerLogTag = "TouchManager";
// Room for this many hits per camera before the query buffers first grow.
constexpr std::size_t kTouchManagerFirstQueryCapacity = 32;

bool ContainsHandler(const std::vector<TouchHandler*>& list, const TouchHandler* handler) {
    return std::find(list.begin(), list.end(), handler) != list.end();
}

// Removes every equal entry and does nothing when there is none, so callers need not look first.
void EraseHandler(std::vector<TouchHandler*>& list, const TouchHandler* handler) { std::erase(list, handler); }

/// The camera's pixel rectangle on the screen, as if it rendered there.
Engine::Rect ScreenPixelRect(Engine::Camera& camera) {
    if (camera.targetTexture == nullptr) return camera.pixelRect();
    // The target is parked in a local while pixelRect is asked without one, then moved back, so
    // the camera leaves here as it came.
    std::shared_ptr<Engine::RenderTexture> target = std::move(camera.targetTexture);
    camera.targetTexture = nullptr;
    const Engine::Rect rect = camera.pixelRect();
    camera.targetTexture = std::move(target);
    return rect;
}

}  // namespace

// --- Life cycle -------------------------------------------------------------

void TouchManager::Initialize() {
    SingletonComponent<TouchManager>::Initialize();
    // The main camera is only a default: a camera added before this runs keeps it off the list.
    if (m_Cameras.empty()) m_Cameras.emplace_back(Engine::Camera::main());
}

void TouchManager::Clear() {
    SingletonComponent<TouchManager>::Clear();
    _activeTouchHandlers.clear();
    _touchHandlers.clear();
    _touchHits.clear();
}

void TouchManager::Update() {
    // The switch is tested here and not in UpdateTouchInput, which handles input whenever it is
    // called.
    if (m_IsHandlingTouches) UpdateTouchInput();
}

// --- Switches and cameras ---------------------------------------------------

void TouchManager::SetIsHandlingTouches(bool value) {
    if (m_IsHandlingTouches && !value) CancelAllTouches();
    m_IsHandlingTouches = value;
}

void TouchManager::CancelAllTouches() {
    // Counted before the handlers are told, so code that reads CancelCount from inside a cancel
    // already sees the new number.
    ++m_CancelCount;
    for (std::size_t i = 0; i < _touchHandlers.size(); ++i) _touchHandlers[i]->CancelAllTouches();
    TouchesCancelled.Invoke();
}

bool TouchManager::HasCamera(const Engine::Camera* camera) const {
    if (camera == nullptr) return false;
    return std::any_of(m_Cameras.begin(), m_Cameras.end(), [camera](const auto& c) { return c.get() == camera; });
}

void TouchManager::AddCamera(Engine::Camera* camera) {
    if (camera == nullptr || HasCamera(camera)) return;
    m_Cameras.emplace_back(camera);
}

void TouchManager::RemoveCamera(const Engine::Camera* camera) {
    // Also sweeps out entries whose camera no longer exists, so the list can shrink even when the
    // given camera was not on it.
    std::erase_if(m_Cameras, [camera](const auto& c) { return c.get() == camera || !c; });
}

std::vector<Engine::Camera*> TouchManager::Cameras() const {
    std::vector<Engine::Camera*> out;
    for (const auto& camera : m_Cameras)
        if (camera) out.push_back(camera.get());
    return out;
}

bool TouchManager::IsInAnyCameraPixelRect(Engine::Vector2 point) {
    m_CameraScratch.clear();
    for (const auto& camera : m_Cameras)
        if (camera) m_CameraScratch.push_back(camera.get());
    return IsPointInAnyPixelRect(&m_CameraScratch, point);
}

// --- Handlers ---------------------------------------------------------------

void TouchManager::AddTouchHandler(TouchHandler* handler) {
    if (handler == nullptr || _nodeOfTouchHandler.contains(handler)) return;
    const Engine::GameObject* owner = handler->Owner();
    if (owner == nullptr) {
        Debugging::Detamsel::LogWarning(kTouchManagerLogTag,
                                        "A touch handler without an owner node cannot be registered.");
        return;
    }
    // The first handler filed under a node keeps it. A second one for the same node is dropped
    // without a log line and enters none of the tables.
    if (_sceneNodeTouchHandlerMap.contains(owner)) return;
    _touchHandlers.push_back(handler);
    _sceneNodeTouchHandlerMap[owner] = handler;
    _nodeOfTouchHandler[handler] = owner;
}

void TouchManager::RemoveTouchHandler(TouchHandler* handler) {
    if (handler == nullptr) return;
    // These two lists are cleaned before the registration check because the allowed list takes
    // handlers that were never registered.
    EraseHandler(_activeTouchHandlers, handler);
    EraseHandler(_allowedTouchHandlers, handler);
    // By the node it was filed under, not by its owner now: a handler that was
    // turned away for a node held by another must not take that other one's
    // entry with it. Only a filed handler is in the registration list.
    const auto filed = _nodeOfTouchHandler.find(handler);
    if (filed == _nodeOfTouchHandler.end()) return;
    _sceneNodeTouchHandlerMap.erase(filed->second);
    _nodeOfTouchHandler.erase(filed);
    EraseHandler(_touchHandlers, handler);
}

void TouchManager::ForgetTouchHandler(const TouchHandler* handler) {
    // Called from the handler's destructor. The removal uses the pointer only as a key and never
    // reads through it, so the cast changes nothing in the handler.
    RemoveTouchHandler(const_cast<TouchHandler*>(handler));
}

TouchHandler* TouchManager::HandlerOf(const Engine::GameObject* node) const {
    // Null is never filed as a node, so a null node finds nothing and gives null.
    const auto found = _sceneNodeTouchHandlerMap.find(node);
    return found != _sceneNodeTouchHandlerMap.end() ? found->second : nullptr;
}

void TouchManager::AddToAllowableTouches(TouchHandler* handler) {
    if (handler == nullptr || ContainsHandler(_allowedTouchHandlers, handler)) return;
    _allowedTouchHandlers.push_back(handler);
}

void TouchManager::AddToAllowableTouches(const std::vector<TouchHandler*>& handlers) {
    for (TouchHandler* handler : handlers) AddToAllowableTouches(handler);
}

// Taking out the last handler leaves the list empty, and an empty list means no restriction: every
// registered handler is offered new touches again.
void TouchManager::RemoveFromAllowableTouches(TouchHandler* handler) { EraseHandler(_allowedTouchHandlers, handler); }

void TouchManager::RemoveFromAllowableTouches(const std::vector<TouchHandler*>& handlers) {
    for (TouchHandler* handler : handlers) RemoveFromAllowableTouches(handler);
}

std::vector<TouchHit> TouchManager::GetRaycastHitsList(int fingerId) const {
    const auto found = _previousTouchHits.find(fingerId);
    if (found == _previousTouchHits.end()) throw KeyNotFoundException();
    // Returned as a copy, so the caller's list stays as it is when the finger's next move refills
    // the stored one.
    return found->second;
}

// --- Static helpers ---------------------------------------------------------

Engine::Vector2 TouchManager::ScreenToViewportPointInvariant(const Engine::Camera* camera, Engine::Vector2 position) {
    if (camera == nullptr) throw ArgumentNullException("camera");
    const float sw = static_cast<float>(Engine::Screen::width());
    const float sh = static_cast<float>(Engine::Screen::height());
    const Engine::Rect& r = camera->rect;
    // The viewport is measured in screen pixels. On a screen 1920 wide, a camera with rect x 0.5
    // and width 0.5 gives w = 960, and position x 1440 becomes (1440 - 960) / 960 = 0.5.
    const float w = r.width * sw;
    const float h = r.height * sh;
    // An empty viewport or screen has no inside: read it as its origin.
    const float vx = w != 0.0f ? (position.x - r.x * sw) / w : 0.0f;
    const float vy = h != 0.0f ? (position.y - r.y * sh) / h : 0.0f;
    return {vx, vy};
}

bool TouchManager::IsPointInAnyPixelRect(const std::vector<Engine::Camera*>* cameras, Engine::Vector2 point) {
    if (cameras == nullptr) throw ArgumentNullException("cameras");
    for (Engine::Camera* camera : *cameras) {
        if (!Engine::IsAlive(camera)) continue;
        const Engine::Rect rect = ScreenPixelRect(*camera);
        // Lower edges count as inside and upper edges as outside. Of two views spanning 0 to 960
        // and 960 to 1920, only the second holds x = 960.
        if (rect.xMin() <= point.x && point.x < rect.xMax() && rect.yMin() <= point.y && point.y < rect.yMax())
            return true;
    }
    return false;
}

bool TouchManager::IsEditorOrDesktop() { return Engine::Input::isDesktop(); }

// --- Per frame --------------------------------------------------------------

Engine::Vector2 TouchManager::ConfinePosition(Engine::Vector2 position) const {
    float xMin = std::numeric_limits<float>::max();
    float yMin = std::numeric_limits<float>::max();
    float xMax = 0.0f;
    float yMax = 0.0f;
    bool any = false;
    for (const auto& camera : m_Cameras) {
        if (!camera || !camera->isActiveAndEnabled()) continue;
        const Engine::Rect rect = camera->pixelRect();
        // Grows one box around all enabled cameras. Views spanning x 0 to 800 and 1000 to 1600
        // give 0 to 1600, so x = 1700 becomes 1600, while x = 900 in the gap stays as it is.
        xMin = std::min(xMin, rect.xMin());
        yMin = std::min(yMin, rect.yMin());
        xMax = std::max(xMax, rect.xMax());
        yMax = std::max(yMax, rect.yMax());
        any = true;
    }
    // With no enabled camera there is no box to clamp to, and the position passes unchanged.
    if (!any) return position;
    // std::clamp needs lo <= hi; an inverted range (a camera area entirely
    // below zero) clamps to its minimum side.
    position.x = std::max(xMin, std::min(position.x, xMax));
    position.y = std::max(yMin, std::min(position.y, yMax));
    return position;
}

TouchEvent TouchManager::BuildTouchEvent(int index) {
    const Engine::Touch touch = Engine::Input::GetTouch(index);
    TouchEvent e;
    e.FingerId = touch.fingerId;
    e.Phase = touch.phase;
    // Tested on the raw position, before confining, since a press outside the cameras would
    // otherwise be pulled to their edge and could hit something there. As Canceled it is offered
    // to no handler and raises no raw event.
    if (e.Phase == Engine::TouchPhase::Began && !IsInAnyCameraPixelRect(touch.position))
        e.Phase = Engine::TouchPhase::Canceled;
    e.Position = ConfinePosition(touch.position);
    e.DeltaPosition = touch.deltaPosition;
    e.DeltaTime = touch.deltaTime;
    e.TapCount = touch.tapCount;
    return e;
}

TouchEvent TouchManager::BuildMouseEvent() {
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    const Engine::Vector2 mouse2{mouse.x, mouse.y};
    TouchEvent e;
    // The order of the tests matters: a press wins over a release, and only a button that is
    // neither pressed, released nor held reads as Canceled. An idle mouse therefore produces a
    // Canceled event each frame, which ends any claim still left on its finger id.
    if (Engine::Input::GetMouseButtonDown(_defaultMouseID)) {
        e.Phase = IsInAnyCameraPixelRect(mouse2) ? Engine::TouchPhase::Began : Engine::TouchPhase::Canceled;
    } else if (Engine::Input::GetMouseButtonUp(_defaultMouseID)) {
        e.Phase = Engine::TouchPhase::Ended;
    } else if (!Engine::Input::GetMouseButton(_defaultMouseID)) {
        e.Phase = Engine::TouchPhase::Canceled;
    } else {
        // Compares squared distance, so the limit is 0.00001 units of travel. From (100, 50) to
        // (103, 54) the square is 25 and the phase is Moved.
        e.Phase = (mouse - _previousMousePosition).sqrMagnitude() < 1e-10f ? Engine::TouchPhase::Stationary
                                                                           : Engine::TouchPhase::Moved;
    }
    e.FingerId = _defaultMouseID;
    e.Position = ConfinePosition(mouse2);
    // Taken from the raw positions, so the delta keeps reporting motion while the confined
    // position is held at an edge.
    e.DeltaPosition = {mouse.x - _previousMousePosition.x, mouse.y - _previousMousePosition.y};
    const float now = Engine::Time::realtimeSinceStartup();
    e.DeltaTime = now - _previousTouchTimestamp;
    e.TapCount = 1;
    // Both previous values are replaced last, after the phase and the deltas have been worked out
    // from them. A second call in the same frame would measure from the first.
    _previousTouchTimestamp = now;
    _previousMousePosition = mouse;
    return e;
}

void TouchManager::UpdateTouchInput(const EventModifier& eventModifier) {
    try {
        if (IsEditorOrDesktop()) {
            TouchEvent e = BuildMouseEvent();
            if (eventModifier) e = eventModifier(e);
            HandleTouchEvent(e);
            return;
        }
        // Touches past the limit are not read: with 7 touches and a limit of 5, indexes 0 to 4 are
        // handled.
        const int count = std::min(Engine::Input::touchCount(), m_MaxTouchesCount);
        for (int i = 0; i < count; ++i) {
            TouchEvent e = BuildTouchEvent(i);
            if (eventModifier) e = eventModifier(e);
            HandleTouchEvent(e);
        }
    } catch (const std::invalid_argument& error) {
        // The try block spans the whole loop, so an invalid argument thrown for one touch, even
        // from inside a handler, also ends the frame for the touches after it. Other exceptions
        // pass through to the caller.
        Debugging::Detamsel::LogError(kTouchManagerLogTag, error.what());
    }
}

void TouchManager::GetTouchHits(const TouchEvent& touchEvent, std::vector<TouchHit>& hits) {
    hits.clear();
    auto add = [&](const Engine::GameObject* node, Engine::Transform* transform, float distance) {
        // Only a collider whose own node has a registered handler becomes a hit. Parents are not
        // searched, and a collider without a handler does not block what lies behind it.
        if (const TouchHandler* handler = HandlerOf(node))
            hits.emplace_back(transform, distance, touchEvent.FingerId, handler->Priority());
    };
    if (m_RaycastScratch.empty()) m_RaycastScratch.resize(kTouchManagerFirstQueryCapacity);
    if (m_OverlapScratch.empty()) m_OverlapScratch.resize(kTouchManagerFirstQueryCapacity);
    for (std::size_t c = 0; c < m_Cameras.size(); ++c) {
        Engine::Camera* camera = m_Cameras[c].get();
        if (camera == nullptr || !camera->isActiveAndEnabled()) continue;
        const bool hasTarget = camera->targetTexture != nullptr;
        // A perspective camera that renders into a texture is passed over. An orthographic one is
        // tested with the 3D ray alone, on the default layers in place of its culling mask.
        if (hasTarget && !camera->orthographic) continue;
        const Engine::Vector2 v = ScreenToViewportPointInvariant(camera, touchEvent.Position);
        const Engine::Vector3 viewport{v.x, v.y, 0.0f};
        const Engine::Ray ray = camera->ViewportPointToRay(viewport);
        const int mask = hasTarget ? Engine::Physics::DefaultRaycastLayers : camera->cullingMask;
        // Every hit along the ray: a full buffer may have cut some off, so it grows and asks again.
        int count = 0;
        while (true) {
            count = Engine::Physics::RaycastNonAlloc(ray, m_RaycastScratch, Engine::Physics::kInfinity, mask);
            // A count below the buffer size proves that nothing was cut off. Exactly 32 hits in 32
            // places cannot be told from more, so the buffer goes to 64 and the query runs again.
            if (static_cast<std::size_t>(count) < m_RaycastScratch.size()) break;
            m_RaycastScratch.resize(m_RaycastScratch.size() * 2);
        }
        for (int i = 0; i < count; ++i) {
            const Engine::RaycastHit& hit = m_RaycastScratch[static_cast<std::size_t>(i)];
            Engine::Collider* collider = hit.collider.get();
            if (collider == nullptr) continue;
            add(collider->gameObject(), collider->transform(), hit.distance);
        }
        if (hasTarget) continue;
        const Engine::Vector3 world = camera->ViewportToWorldPoint(viewport);
        const float cameraZ = camera->transform()->position().z;
        while (true) {
            count = Engine::Physics2D::OverlapPointNonAlloc({world.x, world.y}, m_OverlapScratch, camera->cullingMask);
            if (static_cast<std::size_t>(count) < m_OverlapScratch.size()) break;
            m_OverlapScratch.resize(m_OverlapScratch.size() * 2);
        }
        for (int i = 0; i < count; ++i) {
            Engine::Collider2D* collider = m_OverlapScratch[static_cast<std::size_t>(i)];
            if (collider == nullptr) continue;
            // An overlap query has no ray distance, so depth along z stands in: a camera at z =
            // -10 and a collider at z = 2 give 12.
            add(collider->gameObject(), collider->transform(), collider->transform()->position().z - cameraZ);
        }
    }
    // A stable insertion sort: hit lists are short, and std::stable_sort would
    // borrow a buffer from the heap on every touch.
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // Swaps only on a strict less-than, so equal hits keep the order they were found in: by
        // camera, and within one camera 3D hits before 2D ones.
        for (std::size_t j = i; j > 0 && hits[j].CompareTo(hits[j - 1]) < 0; --j) std::swap(hits[j], hits[j - 1]);
    }
}

std::vector<TouchHit> TouchManager::HitsAt(Engine::Vector2 point) {
    TouchEvent event;
    event.Position = point;
    // A list of its own keeps m_OfferHits intact, so a handler may ask this while a touch is still
    // being offered along that list.
    std::vector<TouchHit> hits;
    GetTouchHits(event, hits);
    return hits;
}

void TouchManager::HandleTouchEvent(const TouchEvent& touchEvent) {
    const int finger = touchEvent.FingerId;
    switch (touchEvent.Phase) {
        case Engine::TouchPhase::Began:
            OnTouchBegan.Invoke(touchEvent);
            break;
        case Engine::TouchPhase::Moved:
            OnTouchMoved.Invoke(touchEvent);
            break;
        case Engine::TouchPhase::Ended:
            OnTouchEnded.Invoke(touchEvent);
            break;
        default:
            break;
    }

    if (touchEvent.Phase == Engine::TouchPhase::Began) {
        GetTouchHits(touchEvent, m_OfferHits);
        // Stored before the offer, so a handler can already read this finger's hits from inside
        // its begin call.
        _previousTouchHits[finger] = m_OfferHits;
        _touchHits = m_OfferHits;
        for (const TouchHit& hit : m_OfferHits) {
            const Engine::Transform* transform = hit.ColliderTransform();
            if (transform == nullptr) continue;
            // Looked up anew instead of remembered from the hit test, because a handler called
            // earlier in this loop may have unregistered or destroyed this one.
            TouchHandler* handler = HandlerOf(transform->gameObject());
            if (handler == nullptr) continue;
            if (!_allowedTouchHandlers.empty() && !ContainsHandler(_allowedTouchHandlers, handler)) continue;
            // One node can appear twice in the list, for instance when two cameras see it. After
            // its first claim the handler is not offered the same finger again.
            if (handler->ClaimedTouches.contains(finger)) continue;
            // Taken before the call, since the begin may destroy the handler and its members could
            // not be read afterwards.
            const std::weak_ptr<const void> alive = handler->LifeToken();
            const bool claimed = handler->TouchBegan(touchEvent);
            if (alive.expired() || !claimed) continue;
            // Recorded only after TouchBegan returns. A handler that cancels its previous touches
            // clears all its claims inside that call, and an earlier entry would be wiped with
            // them.
            handler->ClaimedTouches[finger] = touchEvent;
            if (!ContainsHandler(_activeTouchHandlers, handler)) _activeTouchHandlers.push_back(handler);
            // With hits A, B and C where A declines and B claims and swallows, C never hears of
            // the touch. Without swallowing, C is offered it too and both can hold the finger.
            if (handler->SwallowsTouches) break;
        }
    }

    // Later walks re-read the list at each step: handlers may register,
    // unregister or go away from inside the calls they receive.
    for (std::size_t i = _activeTouchHandlers.size(); i-- > 0;) {
        // A call may have removed several entries at once. If the list falls from 5 to 2 during
        // the step at index 4, the next index 3 is past the end and is pulled back to 1.
        if (i >= _activeTouchHandlers.size()) {
            if (_activeTouchHandlers.empty()) break;
            i = _activeTouchHandlers.size() - 1;
        }
        TouchHandler* handler = _activeTouchHandlers[i];
        // The list covers all fingers, so a handler may be on it for another one. This check is
        // what routes an event to the finger's holders alone.
        if (!handler->ClaimedTouches.contains(finger)) continue;
        const std::weak_ptr<const void> alive = handler->LifeToken();
        switch (touchEvent.Phase) {
            case Engine::TouchPhase::Canceled:
            case Engine::TouchPhase::Ended:
                if (touchEvent.Phase == Engine::TouchPhase::Canceled)
                    handler->TouchCanceled(touchEvent);
                else
                    handler->TouchEnded(touchEvent);
                // Leaves only the switch, and the walk goes on. The destroyed handler has already
                // taken itself off the active list.
                if (alive.expired()) break;
                // The claim goes after the call, so the handler still finds the finger among its
                // claims while it reacts. It leaves the active list once its last finger is gone.
                handler->ClaimedTouches.erase(finger);
                if (handler->ClaimedTouches.empty()) EraseHandler(_activeTouchHandlers, handler);
                break;
            case Engine::TouchPhase::Moved:
                // Refilled before the handler hears of the move, so GetRaycastHitsList answers for
                // the new position. A finger that no handler holds keeps the list from its
                // beginning.
                GetTouchHits(touchEvent, _previousTouchHits[finger]);
                handler->TouchMoved(touchEvent);
                break;
            default:
                break;
        }
    }
}

}  // namespace Tamsel::Input
