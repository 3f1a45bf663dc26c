/*
 * Works out where a finger would have to land to work each control now on the screen. Find makes
 * two passes, first over the canvas graphics and then over the touch manager's nodes; they share a
 * set of objects already found, so an object that takes part in both is reported once, as a canvas
 * control. Each candidate must project to a point on the screen and then win a hit test there.
 * Resolve matches a name against the loaded objects and looks those up in a fresh Find, so its
 * points hold only for the moment of the call.
 */
#include "app/runner/ScreenControls.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/input/TouchHandler.h"
#include "framework/flow_ui/input/TouchManager.h"

namespace Tamsel::Racing {

namespace {

// The range is half open: with a width of 1920, x = 1919.5 is on the screen and x = 1920 is not.
bool OnScreen(Engine::Vector2 point) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(Engine::Screen::width()) &&
           point.y < static_cast<float>(Engine::Screen::height());
}

// The canvas controls: each raycast target's click handler, tapped at the
// target's centre, when the event system's topmost hit there leads to it.
void FindCanvasControls(std::vector<ScreenControl>& found, std::set<const Engine::GameObject*>& seen) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (events == nullptr || !events->isActiveAndEnabled()) return;
    std::vector<Engine::RaycastResult> hits;
    for (Engine::Graphic* graphic : Engine::FindObjectsOfType<Engine::Graphic>()) {
        if (!graphic->raycastTarget || !graphic->IsActive()) continue;
        // The handler may sit on an object above the graphic, as when a button's label and
        // background both lead to the button.
        Engine::GameObject* handler =
            Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(graphic->gameObject());
        // A handler enters the set only once a tap has been shown to reach it, so if one of its
        // graphics is covered, another may still supply the point.
        if (handler == nullptr || seen.count(handler) > 0) continue;
        if (const auto* selectable = handler->GetComponent<Engine::Selectable>();
            selectable != nullptr && !selectable->IsInteractable())
            continue;
        const Engine::RectTransform* rect = graphic->rectTransform();
        const Engine::Canvas* canvas = graphic->canvas();
        if (rect == nullptr || canvas == nullptr) continue;
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 are opposite each other, so their mean is the centre even when the
        // rectangle is rotated: (0, 0) and (200, 100) give (100, 50).
        const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        const Engine::Vector2 point = Engine::RectTransformUtility::WorldToScreenPoint(canvas->RenderCamera(), centre);
        if (!OnScreen(point)) continue;
        Engine::PointerEventData pointer(events);
        pointer.position = point;
        hits.clear();
        events->RaycastAll(pointer, hits);
        // Handlers are compared, not graphics: a label lying over its own button still counts as
        // the button, while a panel in front leads elsewhere and rules the control out.
        if (hits.empty() || Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(
                                hits.front().gameObject.get()) != handler)
            continue;
        seen.insert(handler);
        found.push_back({handler, ScreenControls::PathOf(*handler), point, true});
    }
}

// The centre of a node's collider (3D or 2D), if it has one that is on.
std::optional<Engine::Vector3> ColliderCentre(const Engine::GameObject& node) {
    // A collider that is switched off does not end the search: a node with a disabled 3D collider
    // can still give the centre of its 2D one.
    if (const auto* collider = node.GetComponent<Engine::Collider>(); collider != nullptr && collider->enabled())
        return collider->bounds().center;
    if (const auto* collider = node.GetComponent<Engine::Collider2D>(); collider != nullptr && collider->enabled())
        return collider->bounds().center;
    return std::nullopt;
}

// Whether a new touch at the point is offered to the node's handler: the
// touch manager offers it down the sorted hits, past the handlers the
// allowed list leaves out and those that decline, and no further than an
// enabled handler that swallows what it claims.
bool Reaches(Tamsel::Input::TouchManager& touches, Engine::Vector2 point, const Engine::GameObject* node) {
    const auto& nodes = touches.SceneNodeTouchHandlerMap();
    const auto& allowed = touches.AllowedTouchHandlers();
    for (const Tamsel::Input::TouchHit& hit : touches.HitsAt(point)) {
        const Engine::Transform* transform = hit.ColliderTransform();
        if (transform == nullptr) continue;
        // This test comes before the allowed list because FindTouchControls has already checked
        // the node's own handler against that list. The checks below concern only the handlers in
        // front of it.
        if (transform->gameObject() == node) return true;
        const auto found = nodes.find(transform->gameObject());
        if (found == nodes.end() || found->second == nullptr) continue;
        const Tamsel::Input::TouchHandler* handler = found->second;
        // An empty list means no restriction. Otherwise a handler that is not on it cannot block
        // the touch, even if it swallows touches.
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), handler) == allowed.end()) continue;
        if (handler->IsEnabled && handler->SwallowsTouches) return false;
    }
    return false;
}

// The world-space touchables: each node the touch manager hands touches to,
// tapped at its collider's centre as seen by the first of the manager's
// cameras that draws its layer, when a touch there reaches it.
void FindTouchControls(std::vector<ScreenControl>& found, std::set<const Engine::GameObject*>& seen) {
    using Tamsel::Input::TouchManager;
    // Checked before Instance() is dereferenced; without a touch manager there are no world-space
    // controls to report.
    if (TouchManager::IsInstanceNull()) return;
    TouchManager& touches = *TouchManager::Instance();
    if (!touches.IsHandlingTouches()) return;
    const auto& nodes = touches.SceneNodeTouchHandlerMap();
    const auto& allowed = touches.AllowedTouchHandlers();
    for (const auto& [node, handler] : nodes) {
        if (node == nullptr || !node->activeInHierarchy() || seen.count(node) > 0) continue;
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), handler) == allowed.end()) continue;
        if (const auto* button = node->GetComponent<Tamsel::UI::UIButton>();
            button != nullptr && (!button->IsEnabled || !button->IsActive()))
            continue;
        const std::optional<Engine::Vector3> centre = ColliderCentre(*node);
        if (!centre) continue;
        // A camera that fails a check only passes the node on to the next one; the first to pass
        // them all supplies the point, and the break keeps the node from being added twice.
        // Cameras that draw into a texture are skipped, as their points are not places on the
        // screen.
        for (const Engine::Camera* camera : touches.Cameras()) {
            if (!camera->isActiveAndEnabled() || camera->targetTexture != nullptr) continue;
            // The mask holds one bit per layer: layer 5 is drawn when bit 32 is set.
            if ((camera->cullingMask & (1 << node->layer())) == 0) continue;
            const Engine::Vector3 screen = camera->WorldToScreenPoint(*centre);
            const Engine::Vector2 point(screen.x, screen.y);
            // A negative depth means the centre lies behind the camera, where x and y could still
            // look like a valid point.
            if (screen.z < 0.0f || !OnScreen(point)) continue;
            if (!Reaches(touches, point, node)) continue;
            seen.insert(node);
            // The map's keys are const, but ScreenControl holds a reference to a mutable object.
            found.push_back({const_cast<Engine::GameObject*>(node), ScreenControls::PathOf(*node), point, false});
            break;
        }
    }
}

// Visits parents before their children and does not filter out inactive objects, which is what
// lets Resolve tell a hidden target from a missing one.
void EachLoadedObject(const std::function<void(Engine::GameObject&)>& visit) {
    std::function<void(Engine::Transform&)> walk = [&](Engine::Transform& t) {
        visit(*t.gameObject());
        for (int i = 0; i < t.childCount(); ++i) walk(*t.GetChild(i));
    };
    auto scene = [&](Engine::Scene s) {
        for (Engine::GameObject* root : s.GetRootGameObjects()) walk(*root->transform());
    };
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) scene(Engine::SceneManager::GetSceneAt(i));
    // The persistent scene is walked separately, after the loop over the loaded scenes.
    scene(Engine::SceneManager::PersistentScene());
}

}  // namespace

std::vector<ScreenControl> ScreenControls::Find() {
    std::vector<ScreenControl> found;
    std::set<const Engine::GameObject*> seen;
    FindCanvasControls(found, seen);
    FindTouchControls(found, seen);
    // In the same order on every run: the touch manager keeps its handlers by
    // their place in memory.
    std::stable_sort(found.begin(), found.end(), [](const ScreenControl& a, const ScreenControl& b) {
        // Siblings with the same name share a path, so the point breaks the tie, by height first
        // and then from left to right.
        if (a.path != b.path) return a.path < b.path;
        if (a.point.y != b.point.y) return a.point.y < b.point.y;
        return a.point.x < b.point.x;
    });
    return found;
}

bool ScreenControls::Names(const std::string& path, const std::string& target) {
    if (path == target) return true;
    // The size test keeps the subtraction from wrapping below zero. For "Root/Panel/Button" (17
    // characters) and "Panel/Button" (12), the tail starts at 5 and the character at 4 is a slash,
    // so it matches; "ton" is refused because a "t" comes before it.
    return path.size() > target.size() && path.compare(path.size() - target.size(), target.size(), target) == 0 &&
           path[path.size() - target.size() - 1] == '/';
}

std::string ScreenControls::PathOf(const Engine::GameObject& object) {
    std::string path = object.name();
    for (const Engine::Transform* t = object.transform()->parent(); t != nullptr; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

std::optional<Engine::Vector2> ScreenControls::Resolve(const std::string& target, std::string& why) {
    // A short name can fit several objects, so all of them are kept: an inactive one must not hide
    // an active one found later.
    std::vector<Engine::GameObject*> named;
    EachLoadedObject([&](Engine::GameObject& object) {
        if (Names(PathOf(object), target)) named.push_back(&object);
    });
    if (named.empty()) {
        why = "is missing: no loaded object has that name or path";
        return std::nullopt;
    }
    if (std::none_of(named.begin(), named.end(), [](const Engine::GameObject* o) { return o->activeInHierarchy(); })) {
        why = "is hidden: " + PathOf(*named.front()) + " is not active";
        return std::nullopt;
    }
    // The target or the control above it that handles its taps.
    const std::vector<ScreenControl> controls = Find();
    for (const Engine::GameObject* object : named) {
        if (!object->activeInHierarchy()) continue;
        // Climbs from the named object to the nearest control at or above it. Naming a button's
        // label therefore gives the button's tap point, not the label's own centre. If nothing on
        // the way up is a control, the next object of that name is tried.
        for (const Engine::GameObject* o = object; o != nullptr; o = o->ParentObject())
            for (const ScreenControl& control : controls)
                if (control.object.get() == o) return control.point;
    }
    why =
        "is not interactable: no tap reaches " + PathOf(*named.front()) + " (disabled, or covered by another control)";
    return std::nullopt;
}

}  // namespace Tamsel::Racing
