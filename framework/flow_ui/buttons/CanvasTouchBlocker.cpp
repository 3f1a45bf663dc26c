/*
 * Mirrors a canvas element's collider onto canvases placed under the touch manager's cameras, and
 * registers each copy as a touch blocker. Enabling finds the cameras, makes one shared blocker
 * canvas per camera, then adds this blocker's collider copies to those canvases. Update moves and
 * resizes the copies to follow the element on screen, and disabling unregisters and destroys them.
 * The canvases and the map from blocker to copies are static state shared by all blockers, so a
 * blocker canvas outlives the blocker that made it.
 */
#include "framework/flow_ui/buttons/CanvasTouchBlocker.h"

#include <algorithm>
#include <string_view>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/CollectionPool.h"
#include "framework/flow_ui/input/TouchManager.h"

namespace Tamsel::UI {

namespace {

// Used for both the blocker canvas nodes and the collider nodes beneath them, so the name alone
// does not tell them apart.
constexpr std::string_view kCanvasTouchBlockerNodeName = "CanvasTouchBlocker";

/// One copy of a blocker's collider and the blocker canvas it lives on.
struct BlockerColliderCopy {
    // Both references can go null when the scene destroys their objects, so readers test them
    // before use.
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::BoxCollider2D> collider;
};

/// The copies of one enabled blocker's collider.
struct BlockerColliderEntry {
    const CanvasTouchBlocker* blocker = nullptr;  // compared only, never followed: removed when it is disabled
    std::vector<BlockerColliderCopy> copies;
};

struct CanvasTouchBlockerState {
    std::vector<Engine::Ref<Engine::Canvas>> blockerCanvases;  // one per touch camera, shared by all blockers
    std::vector<BlockerColliderEntry> colliderMap;             // per enabled blocker with a collider
};

// Function-local statics: the state is built on first use, and the reset hook is added once, at
// that same moment. The hook empties the state by assigning a fresh one, so references to the
// state itself stay valid while pointers to its entries do not.
CanvasTouchBlockerState& CanvasTouchBlockerStatics() {
    static CanvasTouchBlockerState s_State;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.UI.CanvasTouchBlocker", [] { s_State = CanvasTouchBlockerState{}; });
        return true;
    }();
    (void)s_HookAdded;
    return s_State;
}

// Points into the vector, so the result must not be kept across an insertion into or removal from
// colliderMap. Null means the blocker has no entry, for instance because it is disabled or has no
// collider.
BlockerColliderEntry* BlockerEntryOf(const CanvasTouchBlocker* blocker) {
    auto& map = CanvasTouchBlockerStatics().colliderMap;
    const auto found = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.blocker == blocker; });
    return found != map.end() ? &*found : nullptr;
}

/// The blocker canvas under the camera, when one was made.
Engine::Canvas* BlockerCanvasOf(const Engine::Camera* camera) {
    for (const auto& canvas : CanvasTouchBlockerStatics().blockerCanvases) {
        const Engine::Canvas* live = canvas.get();
        if (live == nullptr) continue;
        const Engine::Transform* parent = live->transform()->parent();
        // A blocker canvas is matched to its camera by its parent transform, so moving the canvas
        // node under another parent would make the camera look as if it had none.
        if (parent != nullptr && parent == camera->transform()) return canvas.get();
    }
    return nullptr;
}

/// IL(a, b, v): where v lies between a and b, clamped to [0, 1]; 0 for an empty span.
float BlockerInverseLerp(float a, float b, float v) {
    // An empty span would otherwise divide by zero.
    if (a == b) return 0.0f;
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

// Does not clamp by itself; the fractions Update passes in already lie in [0, 1].
float BlockerLerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// --- Static helpers ---------------------------------------------------------

bool CanvasTouchBlocker::TryGetTouchManagerCameras(std::vector<Engine::Camera*>* result) {
    // The result is cleared before the manager is looked up, so false always comes with an empty
    // list. Testing IsInstanceNull first keeps the lookup from going on without a manager.
    if (result == nullptr) throw ArgumentNullException("result");
    result->clear();
    if (Input::TouchManager::IsInstanceNull()) return false;
    const Input::TouchManager* manager = Input::TouchManager::Instance();
    for (Engine::Camera* camera : Engine::Camera::allCameras()) {
        if (!manager->HasCamera(camera)) continue;
        // Keeps each camera once, so that one camera cannot appear twice in the list.
        if (std::find(result->begin(), result->end(), camera) == result->end()) result->push_back(camera);
    }
    return !result->empty();
}

Engine::Rect CanvasTouchBlocker::GetScreenRect(const Engine::Canvas* canvas,
                                               const Engine::RectTransform* rectTransform) {
    if (canvas == nullptr) throw ArgumentNullException("canvas");
    if (rectTransform == nullptr) throw ArgumentNullException("rectTransform");
    const auto corners = rectTransform->GetWorldCorners();
    // An overlay canvas is drawn without a camera, so null is passed and its world corners are
    // taken as screen positions. The rectangle is spanned by two opposite corners, 0 at the bottom
    // left and 2 at the top right.
    const Engine::Camera* camera =
        canvas->EffectiveRenderMode() == Engine::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->RenderCamera();
    const Engine::Vector2 bottomLeft = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const Engine::Vector2 topRight = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

std::vector<Engine::Canvas*> CanvasTouchBlocker::BlockerCanvases() {
    std::vector<Engine::Canvas*> out;
    for (const auto& canvas : CanvasTouchBlockerStatics().blockerCanvases)
        if (canvas) out.push_back(canvas.get());
    return out;
}

std::vector<Engine::BoxCollider2D*> CanvasTouchBlocker::ColliderCopies() const {
    std::vector<Engine::BoxCollider2D*> out;
    if (const BlockerColliderEntry* entry = BlockerEntryOf(this))
        for (const BlockerColliderCopy& copy : entry->copies)
            if (copy.collider) out.push_back(copy.collider.get());
    return out;
}

// --- Life cycle -------------------------------------------------------------

void CanvasTouchBlocker::Awake() {
    // These are looked up once and may be missing: without a collider no copies are made, and
    // without a canvas or rect transform Update leaves the copies as they are.
    _canvas = Engine::Canvas::Of(*this);
    _collider = GetComponent<Engine::BoxCollider2D>();
    _rectTransform = GetComponent<Engine::RectTransform>();
}

void CanvasTouchBlocker::OnEnable() { m_WaitsForTouchCameras = !SetUpBlocking(); }

// Canvases come before copies, because copies are made by walking the shared canvas list. That
// list can hold canvases from other blockers, so copies may be made even when no camera was found
// and false is returned.
bool CanvasTouchBlocker::SetUpBlocking() {
    auto cameras = Collections::CollectionPool<std::vector<Engine::Camera*>>::Get();
    const bool found = TryGetTouchManagerCameras(&*cameras);
    MakeBlockerCanvases(*cameras);
    MakeColliderCopies();
    return found;
}

void CanvasTouchBlocker::MakeBlockerCanvases(const std::vector<Engine::Camera*>& cameras) const {
    auto& canvases = CanvasTouchBlockerStatics().blockerCanvases;
    // Canvases destroyed along with their cameras leave null references behind; they are dropped
    // here so the shared list does not keep growing.
    std::erase_if(canvases, [](const auto& canvas) { return !canvas; });
    for (Engine::Camera* camera : cameras) {
        // A camera keeps the blocker canvas the first blocker made under it.
        if (BlockerCanvasOf(camera) != nullptr) continue;
        Engine::GameObject* node =
            Engine::GameObject::Create(std::string(kCanvasTouchBlockerNodeName), camera->transform());
        node->setLayer(gameObject()->layer());
        node->AddComponent<Engine::RectTransform>();
        auto* canvas = node->AddComponent<Engine::Canvas>();
        canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvases.emplace_back(canvas);
    }
}

// Adds one copy per live blocker canvas and does not look for copies made earlier, so calling it
// twice without OnDisable in between would double them.
void CanvasTouchBlocker::MakeColliderCopies() {
    const Engine::BoxCollider2D* collider = _collider.get();
    if (collider == nullptr) return;
    auto& state = CanvasTouchBlockerStatics();
    BlockerColliderEntry* entry = BlockerEntryOf(this);
    // Adding an entry may move the whole vector, so the pointer is taken from emplace_back itself;
    // the loop below adds no further entries and it stays valid.
    if (entry == nullptr) entry = &state.colliderMap.emplace_back(BlockerColliderEntry{this, {}});
    for (const auto& blockerCanvas : state.blockerCanvases) {
        Engine::Canvas* canvas = blockerCanvas.get();
        if (canvas == nullptr) continue;
        Engine::GameObject* node =
            Engine::GameObject::Create(std::string(kCanvasTouchBlockerNodeName), canvas->transform());
        node->setLayer(gameObject()->layer());
        auto* rect = node->AddComponent<Engine::RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the node over its whole
        // canvas, which lets Update express the collider's offset relative to the full canvas
        // area.
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        rect->setAnchoredPosition({0.0f, 0.0f});
        auto* copy = node->AddComponent<Engine::BoxCollider2D>();
        copy->setIsTrigger(collider->isTrigger());
        entry->copies.push_back({canvas, copy});
        auto blocking = std::make_unique<Input::BlockingComponent>(copy);
        blocking->RegisterTouchComponent(_priority);
        // The blocker keeps ownership of the registration object, because OnDisable needs it again
        // to unregister.
        _blockers.push_back(std::move(blocking));
    }
}

void CanvasTouchBlocker::Update() {
    // Enabled before the screen's cameras reached the touch manager (a
    // dialog loaded with its scene): the blocking is set up once they have.
    if (m_WaitsForTouchCameras) {
        auto cameras = Collections::CollectionPool<std::vector<Engine::Camera*>>::Get();
        if (TryGetTouchManagerCameras(&*cameras)) {
            // Tears down copies that may have been made on canvases of other blockers before
            // setting up again, so none is doubled. OnDisable also clears the waiting flag, which
            // is why the flag is assigned after it.
            OnDisable();
            m_WaitsForTouchCameras = !SetUpBlocking();
        }
    }
    Engine::BoxCollider2D* collider = _collider.get();
    const Engine::RectTransform* rect = _rectTransform.get();
    const Engine::Canvas* canvas = _canvas.get();
    BlockerColliderEntry* entry = BlockerEntryOf(this);
    // Without a canvas there is no screen area to follow.
    if (collider == nullptr || entry == nullptr || rect == nullptr || canvas == nullptr) return;
    collider->setSize(rect->rect().size());
    const Engine::Rect s = GetScreenRect(canvas, rect);
    const Engine::Rect c = canvas->pixelRect();
    // Turns the element's screen rectangle into fractions of its canvas. On a canvas spanning 0 to
    // 1600, an element at x 400 with width 800 gives nx 0.25 and nw 0.5. The clamp keeps an
    // element that reaches past the canvas edge within [0, 1].
    const float nx = BlockerInverseLerp(c.xMin(), c.xMax(), s.x);
    const float ny = BlockerInverseLerp(c.yMin(), c.yMax(), s.y);
    const float nw = BlockerInverseLerp(c.xMin(), c.xMax(), s.width);
    const float nh = BlockerInverseLerp(c.yMin(), c.yMax(), s.height);
    for (const BlockerColliderCopy& copy : entry->copies) {
        const Engine::Canvas* blockerCanvas = copy.canvas.get();
        Engine::BoxCollider2D* copyCollider = copy.collider.get();
        if (blockerCanvas == nullptr || copyCollider == nullptr) continue;
        const Engine::Rect o = blockerCanvas->pixelRect();
        // Scales the fractions to the blocker canvas and converts a bottom-left position into an
        // offset between centres. With a blocker canvas spanning 0 to 800, nx 0.25 and nw 0.5 give
        // a width of 400 and an offset of 200 + (400 - 800) / 2 = 0, which is right for an element
        // centred on its canvas.
        const Engine::Vector2 size{BlockerLerp(o.xMin(), o.xMax(), nw), BlockerLerp(o.yMin(), o.yMax(), nh)};
        const Engine::Vector2 offset{BlockerLerp(o.xMin(), o.xMax(), nx) + (size.x - o.width) / 2.0f,
                                     BlockerLerp(o.yMin(), o.yMax(), ny) + (size.y - o.height) / 2.0f};
        copyCollider->setSize(size);
        copyCollider->setOffset(offset);
    }
}

// Also called from Update to start over, so it has to cope with a blocker that has no entry.
// Registrations are withdrawn first, while the collider copies they refer to have not yet been
// destroyed here.
void CanvasTouchBlocker::OnDisable() {
    m_WaitsForTouchCameras = false;
    for (const auto& blocking : _blockers) blocking->UnregisterTouchComponent();
    _blockers.clear();
    auto& map = CanvasTouchBlockerStatics().colliderMap;
    const auto found = std::find_if(map.begin(), map.end(), [this](const auto& e) { return e.blocker == this; });
    if (found == map.end()) return;
    // Moved out before the erase, which invalidates the iterator; the entry is thus gone from the
    // map before any of its objects is destroyed.
    const std::vector<BlockerColliderCopy> copies = std::move(found->copies);
    map.erase(found);
    for (const BlockerColliderCopy& copy : copies) {
        Engine::BoxCollider2D* collider = copy.collider.get();
        if (collider == nullptr) continue;
        // Destroy defers the removal to the running game's loop; outside play mode there is no
        // such loop to rely on, so the node is removed at once.
        if (Engine::Application::isPlaying())
            Engine::Object::Destroy(collider->gameObject());
        else
            Engine::Object::DestroyImmediate(collider->gameObject());
    }
}

// Only the priority is described; the canvas, collider and rect transform are found again in
// Awake.
void CanvasTouchBlocker::DescribeFields(Engine::FieldTable<CanvasTouchBlocker>& f) {
    f.Field("_priority", &CanvasTouchBlocker::_priority);
}

}  // namespace Tamsel::UI
