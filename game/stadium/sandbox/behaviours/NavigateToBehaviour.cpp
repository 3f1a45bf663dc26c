/*
 * Funnels a tap, a trigger and a zone entry into TryNavigateTo, which sends the current character
 * off and, once it is really moving, subscribes to its navigation controller. The subscription
 * ends in OnCharacterMovingElseWhereOrChanging, which is reached from another movement start, an
 * accepted arrival, a change of character, a new attempt or CleanUp. The stored navigation
 * controller doubles as the record of that subscription, and IsNavigating reports just that.
 * Initialize has to run first: without the character service TryNavigateTo finds no character and
 * returns.
 */
#include "game/stadium/sandbox/behaviours/NavigateToBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/navigation/NavMeshAgent.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/eCharacterStateID.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA::WorldObjects {

// The strings are literal keys, so renaming a member does not rename its key.
void NavigateToBehaviour::DescribeFields(Engine::FieldTable<NavigateToBehaviour>& fields) {
    fields.Field("m_CanTriggerOnWithinZone", &NavigateToBehaviour::m_CanTriggerOnWithinZone);
    fields.Field("m_ForceCharacterIsBusyDuringMovement", &NavigateToBehaviour::m_ForceCharacterIsBusyDuringMovement);
    fields.Field("m_TouchActivatedReceivers", &NavigateToBehaviour::m_TouchActivatedReceivers);
    fields.Field("m_NavigationVisualPosition", &NavigateToBehaviour::m_NavigationVisualPosition);
    fields.Field("m_NavigationLocationOverride", &NavigateToBehaviour::m_NavigationLocationOverride);
    fields.Field("m_BehaviourToTriggerOnWithinZone", &NavigateToBehaviour::m_BehaviourToTriggerOnWithinZone);
    fields.Field("m_BehaviourToTriggerOnArrival", &NavigateToBehaviour::m_BehaviourToTriggerOnArrival);
}

void NavigateToBehaviour::Initialize(WorldObjectContext* context) {
    WorldObjectTouchableBehavior::Initialize(context);
    m_CharacterService = Services::Locator::Get<Characters::CharacterService>();
    m_TouchNavigationService = Services::Locator::Get<Services::TouchNavigationService>();
    // Without the service there is no notice of a character change, and TryNavigateTo has no
    // character to send.
    if (Characters::CharacterService* service = m_CharacterService.get())
        service->AddOnCurrentCharacterChanged({this, &NavigateToBehaviour::OnCurrentCharacterChanged});
}

void NavigateToBehaviour::CleanUp() {
    WorldObjectTouchableBehavior::CleanUp();
    // Drops the navigation handlers while the controller reference is still held; the services are
    // let go only after their own handlers are removed.
    OnCharacterMovingElseWhereOrChanging();
    // Names the same object and method pair that Initialize added, and must come before the reset
    // below, which gives up the reference needed for the removal.
    if (Characters::CharacterService* service = m_CharacterService.get())
        service->RemoveOnCurrentCharacterChanged({this, &NavigateToBehaviour::OnCurrentCharacterChanged});
    m_CharacterService.reset();
    m_TouchNavigationService.reset();
}

Engine::Vector3 NavigateToBehaviour::NavigateToPosition() const {
    const Engine::Transform* location = m_NavigationLocationOverride.get();
    return location != nullptr ? location->position() : transform()->position();
}

Services::TouchNavigationService::CastReceivers NavigateToBehaviour::Receivers() const {
    Services::TouchNavigationService::CastReceivers receivers;
    receivers.reserve(m_TouchActivatedReceivers.size());
    // References that no longer resolve are left out, so the result can be shorter than the list:
    // three entries with one gone give two pointers.
    for (const auto& receiver : m_TouchActivatedReceivers)
        if (WorldObjectCastReceiver* live = receiver.get()) receivers.push_back(live);
    return receivers;
}

void NavigateToBehaviour::TryNavigateTo() {
    // Ends the earlier trip first, so that a second tap does not add the handlers twice. Both
    // conditions are tested because m_HeadingToThis is also set when the character has no
    // navigation controller, a case in which IsNavigating stays false.
    if (IsNavigating() || m_HeadingToThis) OnCharacterMovingElseWhereOrChanging();
    const Characters::CharacterService* service = m_CharacterService.get();
    Characters::Character* character = service != nullptr ? service->CurrentCharacter() : nullptr;
    if (character == nullptr) return;
    // The flags go on before the move is requested, so they already hold while TryManualMoveTo
    // runs.
    if (m_ForceCharacterIsBusyDuringMovement) character->SetForceCharacterIsBusy(true);
    character->SetNavigateFromBehaviour(true);
    character->TryManualMoveTo(NavigateToPosition(), true, true);
    // Success is read from the character's state right after the call, so this relies on
    // TryManualMoveTo having entered a moving state by the time it returns. Any other state counts
    // as no move, and nothing is subscribed.
    if (!Characters::eCharacterStateID::IsCharacterMoving(character->CurrentStateID())) {
        // No move, so no arrival will clear the flag: the truck must not stay busy for good.
        if (m_ForceCharacterIsBusyDuringMovement) character->SetForceCharacterIsBusy(false);
        return;
    }
    m_HeadingToThis = true;
    m_CharacterNavigationController = character->GetCharacterController<Characters::NavigationController>();
    if (Characters::NavigationController* navigation = m_CharacterNavigationController.get()) {
        // Subscribed only after the move was requested: a start raised inside TryManualMoveTo is
        // not heard here, and a later one means that the truck was sent somewhere else.
        navigation->AddOnMovingStarted({this, &NavigateToBehaviour::OnCharacterMovingElseWhereOrChanging});
        navigation->AddOnMovementDone({this, &NavigateToBehaviour::OnDestinationReached});
    }
    if (Services::TouchNavigationService* touchNavigation = m_TouchNavigationService.get()) {
        const Characters::NavigationController* navigation = m_CharacterNavigationController.get();
        const Engine::NavMeshAgent* agent = navigation != nullptr ? navigation->Agent() : nullptr;
        const Engine::Transform* visual = m_NavigationVisualPosition.get();
        // The marker goes to the visual position, else to this object. The location override is
        // not used for it, so the truck can be sent to one spot while the marker shows at another.
        // Without an agent, or with a stopped one, the first argument is false.
        touchNavigation->UpdateDestinationVisual(agent != nullptr && !agent->isStopped(), true,
                                                 visual != nullptr ? visual->position() : transform()->position(),
                                                 true);
        if (!m_TouchActivatedReceivers.empty()) touchNavigation->OnReceiverTapped(Receivers());
    }
}

void NavigateToBehaviour::TriggerBehavior() {
    WorldObjectTouchableBehavior::TriggerBehavior();
    TryNavigateTo();
}

void NavigateToBehaviour::OnTouchTapped() {
    WorldObjectTouchableBehavior::OnTouchTapped();
    TryNavigateTo();
}

void NavigateToBehaviour::OnNavigationTouched() {
    if (m_TouchActivatedReceivers.empty()) return;
    if (Services::TouchNavigationService* touchNavigation = m_TouchNavigationService.get())
        touchNavigation->OnReceiverNavTouched(Receivers());
}

void NavigateToBehaviour::OnWithinZone(Caster* /*caster*/) {
    // Runs before the flag is tested, so this behaviour is triggered on zone entry even when entry
    // must not start a navigation.
    if (WorldObjectBehavior* behaviour = m_BehaviourToTriggerOnWithinZone.get()) behaviour->TriggerBehavior();
    if (!m_CanTriggerOnWithinZone) return;
    // Touches are cancelled before the truck is sent, and the null test keeps Instance() from
    // being called when there is no manager.
    if (!Tamsel::Input::TouchManager::IsInstanceNull()) Tamsel::Input::TouchManager::Instance()->CancelAllTouches();
    TryNavigateTo();
}

void NavigateToBehaviour::OnCollisionReceived(const CollisionDatas& /*collisionDatas*/) {
    if (m_TouchActivatedReceivers.empty()) return;
    if (Services::TouchNavigationService* touchNavigation = m_TouchNavigationService.get()) {
        touchNavigation->OnReceiverTriggered();
        touchNavigation->UpdateDestinationVisual(false, true, Engine::Vector3::zero, false);
    }
}

// Serves both as the handler for a started movement and as the common teardown. Calling it with no
// trip under way changes nothing, because the missing controller skips the removals; that is why
// callers need not check first.
void NavigateToBehaviour::OnCharacterMovingElseWhereOrChanging() {
    m_HeadingToThis = false;
    if (Characters::NavigationController* navigation = m_CharacterNavigationController.get()) {
        navigation->RemoveOnMovingStarted({this, &NavigateToBehaviour::OnCharacterMovingElseWhereOrChanging});
        navigation->RemoveOnMovementDone({this, &NavigateToBehaviour::OnDestinationReached});
    }
    m_CharacterNavigationController.reset();
}

void NavigateToBehaviour::OnDestinationReached() {
    const Characters::CharacterService* service = m_CharacterService.get();
    Characters::Character* character = service != nullptr ? service->CurrentCharacter() : nullptr;
    // A truck kept busy by something else has not arrived for this purpose. The handlers stay
    // subscribed, so a later end of movement can still count. When this behaviour forced the busy
    // flag itself, being busy is expected, and the test is skipped.
    if (!m_ForceCharacterIsBusyDuringMovement && character != nullptr && character->IsCharacterBusy()) return;
    // Triggered while the busy flag and the subscription still stand. If the arrival behaviour
    // sends the truck on and that raises a movement start, the teardown runs from there, and the
    // call at the end finds nothing left to remove.
    if (WorldObjectBehavior* behaviour = m_BehaviourToTriggerOnArrival.get()) behaviour->TriggerBehavior();
    if (character != nullptr) character->SetForceCharacterIsBusy(false);
    OnCharacterMovingElseWhereOrChanging();
}

void NavigateToBehaviour::OnCurrentCharacterChanged(Characters::Character* currentCharacter) {
    const Characters::NavigationController* navigation = m_CharacterNavigationController.get();
    // A notice that names the character already being followed leaves the trip alone; one that
    // names a different character ends it.
    if (navigation != nullptr && navigation->GetCharacter() == currentCharacter) return;
    OnCharacterMovingElseWhereOrChanging();
}

}  // namespace KOVA::WorldObjects
