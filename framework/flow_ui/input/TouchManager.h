// The app-wide touch service. Every frame it reads the platform's touches
// (or the mouse on a desktop), turns each into a TouchEvent clamped into the
// registered cameras' area, hit-tests each new touch through those cameras,
// offers it to the registered touch handlers in priority order (nearer hits
// first among equals; a claiming, swallowing handler ends the offer) and
// routes a finger's later moves, ends and cancels only to the handlers that
// claimed it. Code that wants every touch subscribes to the raw events. The
// screen flow turns handling off while a screen changes (which cancels the
// touches in progress); tutorials narrow new touches to a list of allowed
// handlers.
#pragma once

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Engine {
class Collider2D;
}

namespace Tamsel::Input {

class TouchHandler;

class TouchManager : public Patterns::Singleton::SingletonComponent<TouchManager> {
public:
    using EventModifier = std::function<TouchEvent(const TouchEvent&)>;

    /// Raw events, raised for every handled event of the phase before any handler hears of it.
    Tamsel::Event<TouchEvent> OnTouchBegan;
    Tamsel::Event<TouchEvent> OnTouchMoved;
    Tamsel::Event<TouchEvent> OnTouchEnded;
    /// Raised when the touches in progress are cancelled.
    Tamsel::Event<> TouchesCancelled;

    /// While false no touch is read or dispatched.
    bool IsHandlingTouches() const { return m_IsHandlingTouches; }
    /// Turning handling off while it is on first cancels every touch in progress.
    void SetIsHandlingTouches(bool value);

    /// At most this many platform touches are read per frame.
    int MaxTouchesCount() const { return m_MaxTouchesCount; }
    void SetMaxTouchesCount(int value) { m_MaxTouchesCount = value; }

    bool HasCamera(const Engine::Camera* camera) const;
    /// Appends the camera unless it is already listed.
    void AddCamera(Engine::Camera* camera);
    /// Removes the camera; nothing when it is absent.
    void RemoveCamera(const Engine::Camera* camera);
    /// The listed cameras that still exist, in order.
    std::vector<Engine::Camera*> Cameras() const;

    /// Registers the handler under its delegate's owner node; ignored when it
    /// is registered already, when it has no owner, or when another handler
    /// holds that node.
    void AddTouchHandler(TouchHandler* handler);
    /// Unregisters the handler (its node, the active, allowed and registered
    /// lists); its claims stay and nothing is cancelled.
    void RemoveTouchHandler(TouchHandler* handler);
    /// The registered handlers, in registration order.
    const std::vector<TouchHandler*>& TouchHandlers() const { return _touchHandlers; }
    /// Handlers that claimed a finger, in the order they first claimed.
    const std::vector<TouchHandler*>& ActiveTouchHandlers() const { return _activeTouchHandlers; }

    /// When the allowed list is not empty, only its handlers are offered new touches.
    void AddToAllowableTouches(TouchHandler* handler);
    void AddToAllowableTouches(const std::vector<TouchHandler*>& handlers);
    void RemoveFromAllowableTouches(TouchHandler* handler);
    void RemoveFromAllowableTouches(const std::vector<TouchHandler*>& handlers);
    void ClearAllowableTouches() { _allowedTouchHandlers.clear(); }
    const std::vector<TouchHandler*>& AllowedTouchHandlers() const { return _allowedTouchHandlers; }

    /// How many times the touches in progress were cancelled.
    int CancelCount() const { return m_CancelCount; }
    /// Every registered handler cancels its claims, in registration order
    /// (also when the app loses the focus).
    void CancelAllTouches();

    /// The latest hit list of the finger (from its start, replaced on each
    /// move while a handler holds it); KeyNotFoundException for a finger that never began.
    std::vector<TouchHit> GetRaycastHitsList(int fingerId) const;
    const std::map<int, std::vector<TouchHit>>& PreviousTouchHits() const { return _previousTouchHits; }
    const std::map<const Engine::GameObject*, TouchHandler*>& SceneNodeTouchHandlerMap() const {
        return _sceneNodeTouchHandlerMap;
    }
    /// The sorted hits a new touch at the screen point would be offered, in
    /// the order the handlers hear of it (whatever the allowed list says).
    std::vector<TouchHit> HitsAt(Engine::Vector2 point);
    /// The hit list of the most recent new touch.
    const std::vector<TouchHit>& TouchHits() const { return _touchHits; }

    /// One frame of touch handling; the modifier, when given, replaces every event built.
    void UpdateTouchInput(const EventModifier& eventModifier = {});

    /// The camera's normalised viewport point of a screen position, ignoring
    /// any render target; ArgumentNullException "camera" for none.
    static Engine::Vector2 ScreenToViewportPointInvariant(const Engine::Camera* camera, Engine::Vector2 position);
    /// True when the point lies in the screen pixel rectangle of a listed
    /// camera that exists; ArgumentNullException "cameras" for no list.
    static bool IsPointInAnyPixelRect(const std::vector<Engine::Camera*>* cameras, Engine::Vector2 point);
    /// The mouse path (a desktop) rather than touches.
    static bool IsEditorOrDesktop();

    void Initialize() override;
    void Clear() override;
    void Update() override;

    /// Drops every trace of a handler that is going away (called by the handler itself).
    void ForgetTouchHandler(const TouchHandler* handler);

private:
    void HandleTouchEvent(const TouchEvent& touchEvent);
    /// Fills `hits` with the event's hits through the cameras, sorted.
    void GetTouchHits(const TouchEvent& touchEvent, std::vector<TouchHit>& hits);
    TouchEvent BuildTouchEvent(int index);
    TouchEvent BuildMouseEvent();
    Engine::Vector2 ConfinePosition(Engine::Vector2 position) const;
    /// True when the point lies in a listed camera's screen pixel rectangle.
    bool IsInAnyCameraPixelRect(Engine::Vector2 point);
    TouchHandler* HandlerOf(const Engine::GameObject* node) const;

    bool m_IsHandlingTouches = true;
    std::vector<Engine::Ref<Engine::Camera>> m_Cameras;  // hit-tested for touches, in registration order
    int m_CancelCount = 0;
    int m_MaxTouchesCount = 5;

    std::vector<TouchHandler*> _touchHandlers;                                     // registration order
    std::map<const Engine::GameObject*, TouchHandler*> _sceneNodeTouchHandlerMap;  // one handler per node
    // The node each handler of that map is filed under, so that removing one is no walk of the map.
    std::unordered_map<const TouchHandler*, const Engine::GameObject*> _nodeOfTouchHandler;
    std::vector<TouchHandler*> _activeTouchHandlers;          // claimers, first claim first
    std::vector<TouchHandler*> _allowedTouchHandlers;         // when set, the only ones offered
    std::map<int, std::vector<TouchHit>> _previousTouchHits;  // latest hit list per finger
    std::vector<TouchHit> _touchHits;                         // of the latest new touch
    int _defaultMouseID = 0;                                  // the mouse button read, also the mouse's finger id
    Engine::Vector3 _previousMousePosition;                   // at the previous frame
    float _previousTouchTimestamp = 0.0f;                     // real time of the previous mouse report

    // Scratch storage of one frame's work, kept so that a frame allocates
    // nothing once the lists have grown to what the scene needs.
    std::vector<Engine::Camera*> m_CameraScratch;       // the listed cameras that exist
    std::vector<Engine::RaycastHit> m_RaycastScratch;   // one camera's 3D hits
    std::vector<Engine::Collider2D*> m_OverlapScratch;  // one camera's 2D overlaps
    std::vector<TouchHit> m_OfferHits;                  // the hits a new touch is offered along
};

}  // namespace Tamsel::Input
