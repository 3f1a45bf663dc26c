/*
 * Runs one character by passing calls on to its parts: a list of controllers, a state context,
 * touch and behaviour handlers and a culling handler, each of which may be absent. Initialize has
 * to come first; before it, after CleanUp and while the character is deactivated, the update
 * methods return at once. SetActiveStatus moves the context between the idle and the deactivated
 * state and switches the game object with it. Move requests and touches go to the context, while
 * m_ManualMoveDestination keeps the last requested target or the place where the character
 * stopped. SpawnableCharacter drives the same cycle from its own Awake and Update.
 */
#include "game/stadium/sandbox/characters/Character.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/stadium/sandbox/assets/AssetVisual.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/characters/CharacterAnimationController.h"
#include "game/stadium/sandbox/characters/CharacterBehaviourHandler.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/CharacterState.h"
#include "game/stadium/sandbox/characters/CharacterTouchHandler.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/culling/CullingGroupHandler.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/touches/TouchNavigationService.h"

namespace KOVA::Characters {

eCharacterName Character::CharacterName() const {
    return m_CharacterDefinition ? m_CharacterDefinition->CharacterName() : eCharacterName::NONE;
}

// Returns a reference, so each path yields a lasting eCharacterStateID object, not a local one.
// Without a context, without a current state, or with an ID that TryCast rejects, the answer is
// IDLE, so IsCharacterBusy needs no null check.
const eCharacterStateID& Character::CurrentStateID() const {
    const CharacterContext* context = m_CharacterContext.get();
    const CharacterState* state = context != nullptr ? context->CurrentCharacterState() : nullptr;
    if (state == nullptr) return eCharacterStateID::IDLE;
    const eCharacterStateID* id = nullptr;
    return eCharacterStateID::TryCast(state->CharacterStateID(), id) ? *id : eCharacterStateID::IDLE;
}

// Asks the Locator on each call instead of reading m_CharacterService, so the answer does not
// depend on Initialize having run. Without a service no character counts as current.
bool Character::IsCurrentCharacter() const {
    const CharacterService* service = Services::Locator::Get<CharacterService>();
    return service != nullptr && service->CurrentCharacter() == this;
}

// The force flag can only add to the answer: while it is set, even an idle character is busy; once
// cleared, the state alone decides.
bool Character::IsCharacterBusy() const {
    return eCharacterStateID::IsBusy(CurrentStateID()) || m_ForceCharacterIsBusy;
}

bool Character::IsVisible() const {
    const Culling::CullingGroupHandler* handler = m_CullingGroupHandler.get();
    return handler != nullptr && handler->IsAllVisible();
}

void Character::Awake() {
    if (NavigationController* navigation = GetCharacterController<NavigationController>())
        navigation->EnableNavAgent(false);
}

void Character::Initialize(bool isActive, bool forceSetState) {
    if (m_HasInitialized) return;
    // Set before the parts are initialised, so a nested Initialize call returns at once and a part
    // that asks HasInitialized already gets true, as CharacterAnimationController::ReplaceAnimator
    // does.
    m_HasInitialized = true;
    m_CharacterService = Services::Locator::Get<CharacterService>();
    m_SandboxCameraService = Services::Locator::Get<SandboxCameraService>();
    m_HasSandboxCameraService = m_SandboxCameraService.get() != nullptr;
    for (const auto& controller : m_CharacterControllers)
        if (controller) controller->Initialize(this);
    CharacterContext* context = m_CharacterContext.get();
    if (context != nullptr) {
        // A context that already has a character keeps it; only an unbound one is given this
        // character, and that before its own Initialize.
        if (context->GetCharacter() == nullptr) context->SetCharacter(this);
        context->Initialize();
    }
    if (CharacterTouchHandler* touch = m_CharacterTouchHandler.get()) touch->Initialize(this);
    if (CharacterBehaviourHandler* behaviours = m_CharacterBehaviourHandler.get()) behaviours->Initialize(this);
    if (Culling::CullingGroupHandler* culling = m_CullingGroupHandler.get()) culling->Initialize();
    // Started only after the controllers and handlers are initialised, so the context finds them
    // ready.
    if (context != nullptr) context->StartContext();
    m_ManualMoveDestination = transform()->position();
    // m_IsDeactivated starts as true, so Initialize(true, false) runs the whole activation.
    // Initialize(false, false) asks for the status already held and returns early there;
    // forceSetState makes the deactivation steps run in that case too.
    SetActiveStatus(isActive, forceSetState);
    // Comes last, so the handlers see the active status already applied.
    m_OnInitialized.Invoke();
}

// Controllers run before the context and the context before the behaviours, so the current state
// works with what the controllers did in this frame.
void Character::UpdateCharacter(float deltaTime) {
    if (!m_HasInitialized || m_IsDeactivated) return;
    for (const auto& controller : m_CharacterControllers)
        if (controller) controller->UpdateController(deltaTime);
    if (CharacterContext* context = m_CharacterContext.get()) context->UpdateContext(deltaTime);
    if (CharacterBehaviourHandler* behaviours = m_CharacterBehaviourHandler.get())
        behaviours->UpdateBehaviourHandler(deltaTime);
}

void Character::LateUpdateCharacter(float deltaTime) {
    if (!m_HasInitialized || m_IsDeactivated) return;
    for (const auto& controller : m_CharacterControllers)
        if (controller) controller->LateUpdateController(deltaTime);
}

void Character::SetActiveStatus(bool newStatus, bool forceSet) {
    // The field is the inverse of the argument, so equality means nothing would change. An active
    // character (m_IsDeactivated false) asked for true compares false with false and returns,
    // unless forceSet repeats the switch.
    if (m_IsDeactivated == !newStatus && !forceSet) return;
    m_IsDeactivated = !newStatus;
    CharacterContext* context = m_CharacterContext.get();
    if (newStatus) {
        // The object goes on before the state and the controllers are told, so they start on an
        // active object; the deactivation below switches it off last for the same reason.
        gameObject()->SetActive(true);
        // Replaces a destination left from before the deactivation with the place where the
        // character now stands.
        m_ManualMoveDestination = transform()->position();
        if (AssetVisual* visual = m_AssetVisual.get()) visual->gameObject()->SetActive(true);
        if (context != nullptr) context->SetState(eCharacterStateID::IDLE.Value());
        for (const auto& controller : m_CharacterControllers)
            if (controller) controller->SetActiveStatus(true);
        return;
    }
    if (context != nullptr) context->SetState(eCharacterStateID::DEACTIVATED.Value());
    for (const auto& controller : m_CharacterControllers)
        if (controller) controller->SetActiveStatus(false);
    gameObject()->SetActive(false);
}

// Can be reached both by a direct call and through OnDestroy; m_HasCleanedUp turns the second call
// into a no-op. Clearing m_HasInitialized before the parts are cleaned keeps the update methods
// from touching them afterwards.
void Character::CleanUp() {
    if (m_HasCleanedUp) return;
    m_HasInitialized = false;
    m_HasCleanedUp = true;
    for (const auto& controller : m_CharacterControllers)
        if (controller) controller->CleanUp();
    if (CharacterContext* context = m_CharacterContext.get()) context->CleanUp();
    if (CharacterTouchHandler* touch = m_CharacterTouchHandler.get()) touch->CleanUp();
    if (CharacterBehaviourHandler* behaviours = m_CharacterBehaviourHandler.get()) behaviours->CleanUp();
    if (Culling::CullingGroupHandler* culling = m_CullingGroupHandler.get()) culling->CleanUp();
    m_CharacterService.reset();
    m_SandboxCameraService.reset();
    // Cleared together with the reference, so SetupHintAnchorPosition returns early from here on.
    m_HasSandboxCameraService = false;
}

void Character::OnDestroy() { CleanUp(); }

bool Character::TryManualMoveTo(Engine::Vector3 destination, bool isNewTouch, bool isTap) {
    // NaN spreads through any later arithmetic on the position, so such a request is refused
    // before it can overwrite the stored destination.
    if (std::isnan(destination.x) || std::isnan(destination.y) || std::isnan(destination.z)) return false;
    // Stored before the context is asked, so the destination changes even when the answer is
    // false.
    m_ManualMoveDestination = destination;
    CharacterContext* context = m_CharacterContext.get();
    return context != nullptr && context->TryManualMoveTo(destination, isNewTouch, isTap);
}

// The destination is set to the current position along with the stop, so ManualMoveDestination no
// longer reports the abandoned target.
void Character::StopMovement(bool stopMovementHint) {
    if (NavigationController* navigation = GetCharacterController<NavigationController>()) navigation->Stop();
    m_ManualMoveDestination = transform()->position();
    if (stopMovementHint) StopMovementHint();
}

void Character::StopMovementHint() {
    if (Services::TouchNavigationService* navigation = Services::Locator::Get<Services::TouchNavigationService>())
        navigation->UpdateDestinationVisual(false, true, Engine::Vector3::zero, false);
}

// Unlike StopMovement, this leaves m_ManualMoveDestination alone, so the target is still known
// when OnResume runs.
void Character::OnPause() {
    if (NavigationController* navigation = GetCharacterController<NavigationController>()) navigation->Stop();
    if (auto* animation = GetCharacterController<CharacterAnimationController>()) animation->Pause();
}

void Character::OnResume() {
    if (NavigationController* navigation = GetCharacterController<NavigationController>()) navigation->Resume();
    if (auto* animation = GetCharacterController<CharacterAnimationController>()) animation->Resume();
}

void Character::OnTouchBegan(const Tamsel::Input::TouchEvent& touchEvent) {
    if (CharacterContext* context = m_CharacterContext.get()) context->OnTouchBegan(touchEvent);
}

void Character::OnTouchMoved(const Tamsel::Input::TouchEvent& touchEvent) {
    if (CharacterContext* context = m_CharacterContext.get()) context->OnTouchMoved(touchEvent);
}

void Character::OnTouchEnded(const Tamsel::Input::TouchEvent& touchEvent) {
    if (CharacterContext* context = m_CharacterContext.get()) context->OnTouchEnded(touchEvent);
}

void Character::OnTouchTapped(const Tamsel::Input::TouchEvent& touchEvent) {
    if (CharacterContext* context = m_CharacterContext.get()) context->OnTouchTapped(touchEvent);
    for (const auto& controller : m_CharacterControllers)
        if (controller) controller->OnTouchTapped();
}

void Character::TryTransferRuntimeInfo(Character* currentCharacter) {
    for (const auto& controller : m_CharacterControllers)
        if (controller) controller->TryTransferRuntimeInfo(currentCharacter);
}

void Character::SetupHintAnchorPosition(Engine::Transform* hintAnchor) {
    if (!m_HasSandboxCameraService || hintAnchor == nullptr) return;
    const SandboxCameraService* cameras = m_SandboxCameraService.get();
    Engine::Camera* mainCamera = cameras != nullptr ? cameras->MainCamera() : nullptr;
    Engine::Camera* interfaceCamera = Tamsel::Cameras::CameraManager::IsInstanceNull()
                                          ? nullptr
                                          : Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    if (mainCamera == nullptr || interfaceCamera == nullptr) return;
    // The point goes from the world to the screen through the main camera and from the screen into
    // the interface camera's world. A truck at (3, 0, 5) facing (0, 0, 1) gives the point (3, 0,
    // 7) to project.
    const Engine::Vector3 ahead = transform()->position() + transform()->forward() * MovementHintDistance;
    Engine::Vector3 onInterface = interfaceCamera->ScreenToWorldPoint(mainCamera->WorldToScreenPoint(ahead));
    // The projected depth comes from the main camera's view and means nothing on the interface
    // layer, so a fixed depth replaces it.
    onInterface.z = -1.0f;
    hintAnchor->setPosition(onInterface);
}

// Lists the template data only; runtime state such as m_IsDeactivated or the service references is
// set by the methods above.
void Character::DescribeFields(Engine::FieldTable<Character>& fields) {
    fields.Field("m_CharacterDefinition", &Character::m_CharacterDefinition);
    fields.Field("m_CharacterTouchHandler", &Character::m_CharacterTouchHandler);
    fields.Field("m_CharacterBehaviourHandler", &Character::m_CharacterBehaviourHandler);
    fields.Field("m_CullingGroupHandler", &Character::m_CullingGroupHandler);
    fields.Field("m_CharacterContext", &Character::m_CharacterContext);
    fields.Field("m_CharacterControllers", &Character::m_CharacterControllers);
    fields.Field("m_LookAtAnchor", &Character::m_LookAtAnchor);
    fields.Field("m_AssetVisual", &Character::m_AssetVisual);
}

// The base call comes first, so the navigation agent is off before Initialize activates the
// character and its controllers.
void SpawnableCharacter::Awake() {
    Character::Awake();
    Initialize(true, false);
}

void SpawnableCharacter::Update() { UpdateCharacter(Engine::Time::deltaTime()); }

}  // namespace KOVA::Characters
