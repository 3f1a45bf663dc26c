/*
 * Steers the current character to where the player touches the sandbox ground and shows markers at
 * the destination. Touch events mainly record position and hold time; ProcessTouch does the
 * aiming, at touch begin, on each update while the finger is down, and once more for a tap. It
 * casts a ray from the camera, picks a terrain point, asks the character to move, then tells the
 * world objects under the finger. All casts share one hit buffer, so each result must be used
 * before the next cast. Initialize and CleanUp pair up and can be repeated.
 */
#include "game/stadium/sandbox/touches/TouchNavigationService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterDefinition.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/utilities/FollowTerrainHelper.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/utilities/MaterialDuplicator.h"
#include "game/stadium/sandbox/utilities/RaycastHelper.h"
#include "game/stadium/sandbox/utilities/Vector3Extensions.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchReceiver.h"

namespace KOVA::Services {

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// A finger jump turns the touch into a hold at once by this much more hold time.
constexpr float kJumpHoldPenalty = 0.7f;
constexpr float kMarkerSnapSpeed = 5.0f;
// Unreachable destinations are looked up from this high above them, this far down.
constexpr float kInvalidDestinationCastHeight = 1.0f;
// The cast starts 1 above the point and so reaches 4 below it: for a destination at height 2 it
// covers heights 3 down to -2.
constexpr float kInvalidDestinationCastDistance = 5.0f;
// Doubles as the "no colour" value: SetCharacterMarker leaves the marker untouched when given it.
constexpr Engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

// A negative layer number matches nothing, and neither does a hit whose collider is gone.
bool IsOnLayer(const Engine::RaycastHit& hit, int layer) {
    const Engine::Collider* collider = hit.collider.get();
    return collider != nullptr && layer >= 0 && collider->gameObject()->layer() == layer;
}

void SetActiveWhenDifferent(Engine::Transform* marker, bool active) {
    if (marker != nullptr && marker->gameObject()->activeSelf() != active) marker->gameObject()->SetActive(active);
}

}  // namespace

TouchNavigationService::TouchNavigationService() = default;

TouchNavigationService::~TouchNavigationService() {
    // The manager may already be gone at this point, and must not be reached through then.
    if (m_TouchableComponent && !Tamsel::Input::TouchManager::IsInstanceNull())
        m_TouchableComponent->UnregisterTouchComponent();
}

// --- Life cycle -------------------------------------------------------------

void TouchNavigationService::Initialize() {
    // CleanUp resets this flag, so the service can be initialised again afterwards.
    if (m_HasInitialized) return;
    m_HasInitialized = true;
    m_HasCleanedUp = false;
    // The false is the swallow flag: the ground surface does not swallow the touches it receives.
    m_TouchableComponent = std::make_unique<Tamsel::Input::TouchableComponent>(this, false);
    // The touch manager finds a handler by the node of the collider a touch hits: the surface's.
    if (Engine::BoxCollider* surface = m_Collider.get()) m_TouchableComponent->SetOwner(surface->gameObject());
    m_TouchableComponent->RegisterTouchComponent(Tamsel::Input::TouchPriority::Lowest);
    m_TouchableComponent->GetTouchHandler().HandleMultipleTouch = true;
    // Sized once, up front: the casts write into existing elements, and ProcessTouch refuses to
    // run with a smaller buffer.
    m_RaycastHits.assign(RAYCAST_HIT_CAPACITY, Engine::RaycastHit{});

    if (Engine::Transform* debugTarget = m_DebugTouchTarget.get()) debugTarget->gameObject()->SetActive(false);

    // Without a camera manager the camera stays unset and ProcessTouch does nothing.
    if (!Tamsel::Cameras::CameraManager::IsInstanceNull())
        m_SandboxCamera = (*Tamsel::Cameras::CameraManager::Instance())[SANDBOX_CAMERA];

    // Emptied first so that a repeated Initialize does not list a marker twice.
    m_TapVisualGroundCastPoints.clear();
    m_HoldVisualGroundCastPoints.clear();
    if (Engine::Transform* tap = m_TapMoveVisual.get()) m_TapVisualGroundCastPoints.push_back(tap);
    if (Engine::Transform* hold = m_HoldMoveVisual.get()) m_HoldVisualGroundCastPoints.push_back(hold);

    // Done before subscribing to character changes, because SetCharacterMarker writes its colour
    // straight into a renderer's shared material. CleanUp reverts the renderers.
    m_MaterialDuplicator = Locator::Get<Utilities::MaterialDuplicator>();
    if (m_MaterialDuplicator != nullptr)
        for (const auto& renderer : m_MarkerMeshRenderers)
            if (Engine::MeshRenderer* marker = renderer.get()) m_MaterialDuplicator->DuplicateRendererMaterials(marker);

    if (Characters::CharacterService* service = GetCharacterService()) {
        service->AddOnCurrentCharacterChanged({this, &TouchNavigationService::OnCurrentCharacterChanged});
        // Remembered so that CleanUp unsubscribes from this very service, even if the locator
        // holds another one, or none, by then.
        m_SubscribedCharacterService = service;
    }
    // The trucks' sensing and states reach the touch gate and the marker through this.
    Locator::Set<Characters::ITouchNavigation>(this);
}

bool TouchNavigationService::IsTouchActiveReceiver(const WorldObjects::WorldObjectCastReceiver* receiver) const {
    return std::find(m_TouchActiveReceivers.begin(), m_TouchActiveReceivers.end(), receiver) !=
           m_TouchActiveReceivers.end();
}

void TouchNavigationService::CleanUp() {
    if (m_HasCleanedUp) return;
    m_HasInitialized = false;
    m_HasCleanedUp = true;
    // Another instance may have registered itself since; its entry must stay.
    if (Locator::Get<Characters::ITouchNavigation>() == this) Locator::Remove<Characters::ITouchNavigation>();
    if (m_TouchableComponent && !Tamsel::Input::TouchManager::IsInstanceNull())
        m_TouchableComponent->UnregisterTouchComponent();
    m_TouchableComponent.reset();
    m_RaycastHits.clear();
    m_RaycastHits.shrink_to_fit();
    m_SandboxCamera.reset();
    m_TapVisualGroundCastPoints.clear();
    m_HoldVisualGroundCastPoints.clear();
    m_TouchActiveReceivers.clear();
    // The duplicator may have gone with its handler: only a registered one is asked.
    if (m_MaterialDuplicator != nullptr && Locator::Get<Utilities::MaterialDuplicator>() == m_MaterialDuplicator)
        for (const auto& renderer : m_MarkerMeshRenderers)
            if (Engine::MeshRenderer* marker = renderer.get()) m_MaterialDuplicator->RevertRenderer(marker);
    m_MaterialDuplicator = nullptr;
    if (Characters::CharacterService* service = m_SubscribedCharacterService.get())
        service->RemoveOnCurrentCharacterChanged({this, &TouchNavigationService::OnCurrentCharacterChanged});
    m_SubscribedCharacterService.reset();
}

void TouchNavigationService::UpdateService(float deltaTime) {
    if (!m_HasInitialized) return;
    if (!IsTouching()) return;
    // Time is added before aiming, so the update that passes the tap limit already aims as a hold.
    // OnTouchMoved only stores the position, so this call is what makes a held finger steer, also
    // when it rests while the camera moves.
    m_HoldTimeCounter += deltaTime;
    ProcessTouch(m_LastTouchedPosition, eMovementType::HOLD, false);
}

// --- Touches ----------------------------------------------------------------

bool TouchNavigationService::OnTouchBegan(const Tamsel::Input::TouchEvent& touchEvent) {
    // Returning false turns the touch down. ProcessTouch tests the flag again, since navigation
    // can be switched off while a finger is down.
    if (!m_IsNavigationEnabled) return false;
    m_TouchBeginPosition = touchEvent.Position;
    m_LastTouchedPosition = touchEvent.Position;
    m_CheckActiveReceivers = true;
    // A new touch starts its own hold time before it aims, so that its first
    // aim is not taken for a tap or a drag by the previous touch's time.
    m_HoldTimeCounter = 0.0f;
    ProcessTouch(touchEvent.Position, eMovementType::HOLD, true);
    return true;
}

void TouchNavigationService::OnTouchMoved(const Tamsel::Input::TouchEvent& touchEvent) {
    // Must run before the new position is stored, because it compares that position with the
    // previous one.
    VerifyTapValidity(touchEvent.Position);
    m_LastTouchedPosition = touchEvent.Position;
}

void TouchNavigationService::OnTouchEnded(const Tamsel::Input::TouchEvent& touchEvent) {
    Characters::Character* character = CurrentCharacter();
    // A cancelled touch neither aims nor stops the character, so a move already under way carries
    // on after CancelSurfaceTouches.
    if (character == nullptr || touchEvent.Phase == Engine::TouchPhase::Canceled) return;
    // The lift itself may be a jump, and the added hold time must count before the tap test below.
    VerifyTapValidity(touchEvent.Position);
    const bool isTap = m_HoldTimeCounter <= TAP_MAX_HOLD_TIME_INTERVAL;
    m_CheckActiveReceivers = isTap;
    if (isTap) {
        ProcessTouch(touchEvent.Position, eMovementType::TAP, false);
    } else {
        m_TouchActiveReceivers.clear();
        // Letting go after a hold ends the movement, whereas a tap lets the character travel on to
        // its destination.
        character->StopMovement(false);
    }
}

void TouchNavigationService::VerifyTapValidity(Engine::Vector2 position) {
    // Already a hold, so no more time needs adding.
    if (m_HoldTimeCounter > TAP_MAX_HOLD_TIME_INTERVAL) return;
    const float width = static_cast<float>(Engine::Screen::width());
    if (width <= 0.0f) return;
    // The first test catches the total drift since the touch began, the second a jump between two
    // events. Both are measured against the width, whatever the direction: from (100, 100) to
    // (130, 140) is 50 pixels, or 0.05 on a screen 1000 wide.
    if (Engine::Vector2::Distance(m_TouchBeginPosition, position) / width > TAP_MAX_FINGER_MOVE_SCREEN_WIDTH_RATIO ||
        Engine::Vector2::Distance(m_LastTouchedPosition, position) / width > TAP_MAX_FINGER_MOVE_SCREEN_WIDTH_RATIO)
        m_HoldTimeCounter += kJumpHoldPenalty;
}

void TouchNavigationService::ProcessTouch(Engine::Vector2 position, eMovementType movementType, bool isNewTouch) {
    const Engine::Camera* camera = m_SandboxCamera.get();
    Characters::Character* character = CurrentCharacter();
    if (camera == nullptr || character == nullptr || !m_IsNavigationEnabled) return;
    // Touches are dropped while an advertisement is coming up or showing, so the character does
    // not move behind it.
    if (Tamsel::Advertisement::AdvertisementHelper::IsAttemptingToShowAd() ||
        Tamsel::Advertisement::AdvertisementHelper::IsAdBeingDisplayed()) {
        CancelSurfaceTouches();
        return;
    }
    // The buffer is empty after CleanUp, and FindDestination relies on its full size.
    if (m_RaycastHits.size() < static_cast<std::size_t>(RAYCAST_HIT_CAPACITY)) return;
    const Engine::Ray ray = camera->ScreenPointToRay({position.x, position.y, 0.0f});
    const auto& masks = LayerConstants::LayerMasks();
    // Both layers go into one cast so that sorting the hits shows whether an obstacle stands in
    // front of the terrain.
    const int count =
        Engine::Physics::RaycastNonAlloc(ray, m_RaycastHits, kUnbounded, masks.TOUCH_CAST_DETECTION | masks.TERRAIN);
    Engine::Vector3 destination;
    // The count test comes first because FindDestination reads the first hit unconditionally.
    if (count > 0 && FindDestination(*character, count, destination)) {
        if (character->ForceCharacterIsBusy()) character->SetForceCharacterIsBusy(false);
        // A finger still down counts as a tap until the limit has passed. A new touch therefore
        // starts as a tap with its time at 0 and turns into a hold later, while a TAP call is one
        // at any time.
        const bool isTap = m_HoldTimeCounter <= TAP_MAX_HOLD_TIME_INTERVAL || movementType == eMovementType::TAP;
        character->TryManualMoveTo(destination, isNewTouch, isTap);
    }
    // Runs even when no destination was found, and after FindDestination, as it overwrites the
    // same hits.
    TellNavigationTouchedReceivers(ray);
    if (movementType == eMovementType::TAP) CancelSurfaceTouches();
}

bool TouchNavigationService::FindDestination(const Characters::Character& character, int count,
                                             Engine::Vector3& destination) {
    const std::span<Engine::RaycastHit> hits(m_RaycastHits);
    // Nearest first, so the first entry is what the finger actually points at.
    Utilities::RaycastHelper::SortRaycastHits(hits, count);
    const auto& layers = LayerConstants::Layers();
    const auto& masks = LayerConstants::LayerMasks();
    if (IsOnLayer(hits[0], layers.TOUCH_CAST_DETECTION)) {
        // An obstacle in front of the terrain: go where the line from the
        // character to it first meets such an obstacle, down on the terrain.
        Engine::Vector3 point = hits[0].point;
        // From here on the buffer is reused and the sorted hits are lost, which is why the point
        // was copied out. With the character at (0, 0, 0), a touched obstacle at (10, 2, 0) and
        // another at x = 4 in between, the line meets the nearer one at (4, 0.8, 0), and flat
        // ground at height 0 gives (4, 0, 0).
        const Engine::Vector3 origin = character.transform()->position();
        const int blocking = Engine::Physics::RaycastNonAlloc(origin, (point - origin).normalized(), hits, kUnbounded,
                                                              masks.TOUCH_CAST_DETECTION);
        // If nothing is met on the way, the touched point itself is dropped to the ground.
        if (blocking > 0) point = Utilities::RaycastHelper::GetClosestRaycastHit(hits, blocking).point;
        const int ground =
            Engine::Physics::RaycastNonAlloc(point, Engine::Vector3::down, hits, kUnbounded, masks.TERRAIN);
        // No terrain below means no destination; the output is left unwritten and the caller makes
        // no move.
        if (ground <= 0) return false;
        destination = Utilities::RaycastHelper::GetClosestRaycastHit(hits, ground).point;
        return true;
    }
    // Terrain is in front, so the nearest terrain hit wins and obstacles behind it are ignored.
    for (int i = 0; i < count; ++i) {
        if (!IsOnLayer(hits[i], layers.TERRAIN)) continue;
        destination = hits[i].point;
        return true;
    }
    return false;
}

void TouchNavigationService::TellNavigationTouchedReceivers(const Engine::Ray& ray) {
    // OnReceiverNavTouched appends, so without this the list would grow with each update of a held
    // finger.
    m_TouchActiveReceivers.clear();
    const int count =
        Engine::Physics::RaycastNonAlloc(ray, m_RaycastHits, kUnbounded, LayerConstants::LayerMasks().DEFAULT);
    for (int i = 0; i < count; ++i) {
        Engine::Collider* collider = m_RaycastHits[static_cast<std::size_t>(i)].collider.get();
        if (collider == nullptr) continue;
        if (auto* receiver = collider->gameObject()->GetComponent<WorldObjects::WorldObjectTouchReceiver>())
            receiver->OnNavigationTouched();
    }
    // Drops the collider references but keeps the buffer's size, which the next ProcessTouch
    // needs.
    ClearRaycastHits();
}

void TouchNavigationService::ClearRaycastHits() {
    for (Engine::RaycastHit& hit : m_RaycastHits) hit = Engine::RaycastHit{};
}

void TouchNavigationService::CancelSurfaceTouches() {
    if (m_TouchableComponent) m_TouchableComponent->GetTouchHandler().CancelAllTouches();
}

// --- Receivers --------------------------------------------------------------

void TouchNavigationService::OnReceiverNavTouched(const CastReceivers& receivers) {
    // Appended, since one ray can pass through several receivers; a tap on a receiver replaces the
    // list instead.
    m_TouchActiveReceivers.insert(m_TouchActiveReceivers.end(), receivers.begin(), receivers.end());
}

void TouchNavigationService::OnReceiverTapped(const CastReceivers& receivers) {
    m_TouchActiveReceivers.assign(receivers.begin(), receivers.end());
    m_CheckActiveReceivers = true;
}

void TouchNavigationService::OnReceiverTriggered() {
    m_TouchActiveReceivers.clear();
    m_CheckActiveReceivers = true;
    CancelSurfaceTouches();
}

// --- Markers ----------------------------------------------------------------

void TouchNavigationService::UpdateDestinationVisual(bool isMoving, bool newTouch, Engine::Vector3 destination,
                                                     bool isInteraction) {
    Engine::Transform* tap = m_TapMoveVisual.get();
    Engine::Transform* hold = m_HoldMoveVisual.get();
    Engine::Transform* interaction = m_InteractionVisual.get();
    // When the character is not moving the markers keep their last place.
    if (isMoving)
        for (Engine::Transform* marker : {tap, hold, interaction})
            if (marker != nullptr) marker->setPosition(destination);

    const bool touching = IsTouching();
    const bool heldLong = m_HoldTimeCounter > TAP_MAX_HOLD_TIME_INTERVAL;
    // At most one marker shows at a time. Moving with the finger lifted after a short touch shows
    // the tap marker, moving with the finger down or after a long touch shows the hold marker, and
    // an interaction hides both in favour of its own, moving or not.
    const bool showTap = isMoving && !heldLong && !touching && !isInteraction;
    SetActiveWhenDifferent(tap, showTap);
    if (showTap && newTouch && tap != nullptr) {
        // Switched off and on again so that the marker is activated afresh for a new touch, even
        // if it was already showing. It is snapped to the ground just this once, while the hold
        // marker is snapped on every call.
        tap->gameObject()->SetActive(false);
        tap->gameObject()->SetActive(true);
        Utilities::FollowTerrainHelper::SnapToTerrain(nullptr, tap, m_TapVisualGroundCastPoints, true, true, false,
                                                      -1.0f, kMarkerSnapSpeed, VISUAL_RAYCAST_OFFSET);
    }

    const bool showHold = isMoving && !isInteraction && (touching || heldLong);
    SetActiveWhenDifferent(hold, showHold);
    if (showHold && hold != nullptr)
        Utilities::FollowTerrainHelper::SnapToTerrain(nullptr, hold, m_HoldVisualGroundCastPoints, true, false, false,
                                                      -1.0f, kMarkerSnapSpeed, VISUAL_RAYCAST_OFFSET);

    SetActiveWhenDifferent(interaction, isInteraction);
}

Engine::Vector3 TouchNavigationService::ProcessInvalidDestination(Engine::Vector3 invalidDestination,
                                                                  Engine::Vector3 /*currentPosition*/) {
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(invalidDestination + Engine::Vector3::up * kInvalidDestinationCastHeight,
                                 Engine::Vector3::down, hit, kInvalidDestinationCastDistance,
                                 LayerConstants::LayerMasks().TERRAIN))
        return hit.point;
    // NaN stands for "no ground here". Callers must test for it with a NaN check, as NaN never
    // equals itself.
    return Vector3Extensions::NaN();
}

void TouchNavigationService::OnCurrentCharacterChanged(Characters::Character* character) {
    const Characters::CharacterDefinition* definition =
        character != nullptr ? character->GetCharacterDefinition() : nullptr;
    // The condition groups as (default colour wanted or no definition). Without a character the
    // marker thus gets magenta and keeps the colour it had.
    SetCharacterMarker(m_UseDefaultMarkerColor || definition == nullptr ? kMagenta : definition->MarkerColor());
}

void TouchNavigationService::SetCharacterMarker(Engine::Color color) {
    const float r = color.r - kMagenta.r;
    const float g = color.g - kMagenta.g;
    const float b = color.b - kMagenta.b;
    const float a = color.a - kMagenta.a;
    // Compares the squared distance over all four channels, so rounding differences below 0.00001
    // still count as magenta. White differs by 1 in green, giving a sum of 1, and is applied.
    if (r * r + g * g + b * b + a * a < 1e-10f) return;
    if (m_MarkerMeshRenderers.empty()) return;
    const Engine::MeshRenderer* marker = m_MarkerMeshRenderers.front().get();
    if (marker == nullptr) return;
    if (const std::shared_ptr<Engine::Material> material = marker->sharedMaterial())
        material->SetColor("_Color", color);
}

// --- Properties -------------------------------------------------------------

void TouchNavigationService::SetIsNavigationEnabled(bool value) {
    m_IsNavigationEnabled = value;
    // The flag is already off here, so nothing that runs during the cancel can start a new aim.
    if (!value) CancelSurfaceTouches();
    if (Engine::BoxCollider* surface = m_Collider.get()) surface->setEnabled(value);
}

bool TouchNavigationService::IsTouching() const {
    if (!m_TouchableComponent) return false;
    // The component's own state is the one record of a held finger; before Initialize and after
    // CleanUp there is none.
    const auto state = m_TouchableComponent->TouchComponentState;
    return state == Tamsel::Input::TouchableComponentState::TouchBegan ||
           state == Tamsel::Input::TouchableComponentState::TouchMoved;
}

Characters::CharacterService* TouchNavigationService::GetCharacterService() const {
    return Locator::Get<Characters::CharacterService>();
}

Characters::Character* TouchNavigationService::CurrentCharacter() const {
    const Characters::CharacterService* service = GetCharacterService();
    Characters::Character* character = service != nullptr ? service->CurrentCharacter() : nullptr;
    // A character that is not yet initialised is reported as none, so callers need just one null
    // test.
    return character != nullptr && character->HasInitialized() ? character : nullptr;
}

TouchNavigationService::eMovementType TouchNavigationService::CurrentMovementType() const {
    // The hold time keeps its value after the finger lifts, until the next touch resets it. A
    // short touch therefore reads as HOLD while down and as TAP once lifted, and a long one stays
    // HOLD.
    if (m_HoldTimeCounter <= TAP_MAX_HOLD_TIME_INTERVAL) return IsTouching() ? eMovementType::HOLD : eMovementType::TAP;
    return eMovementType::HOLD;
}

void TouchNavigationService::DescribeFields(Engine::FieldTable<TouchNavigationService>& fields) {
    fields.Field("m_UseDefaultMarkerColor", &TouchNavigationService::m_UseDefaultMarkerColor);
    fields.Field("m_TapMoveVisual", &TouchNavigationService::m_TapMoveVisual);
    fields.Field("m_HoldMoveVisual", &TouchNavigationService::m_HoldMoveVisual);
    fields.Field("m_InteractionVisual", &TouchNavigationService::m_InteractionVisual);
    fields.Field("m_Collider", &TouchNavigationService::m_Collider);
    fields.Field("m_MarkerMeshRenderers", &TouchNavigationService::m_MarkerMeshRenderers);
    fields.Field("m_OutOfBoundsColliders", &TouchNavigationService::m_OutOfBoundsColliders);
    fields.Field("m_DebugTouchTarget", &TouchNavigationService::m_DebugTouchTarget);
}

}  // namespace KOVA::Services
