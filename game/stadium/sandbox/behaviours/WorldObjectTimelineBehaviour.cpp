/*
 * Triggering attaches the current truck or the world object to an anchor, rewinds the director and
 * plays it, and listens for its stop. That stop can end the object's state, while leaving the
 * state undoes the listening and the parenting. Signals on the timeline come in through OnNotify
 * and start or kill the one tween sequence that both lerps share. The listening flag and the
 * remembered parent carry over between calls, so repeated triggers and clean-ups don't double up.
 */
#include "game/stadium/sandbox/behaviours/WorldObjectTimelineBehaviour.h"

#include <charconv>
#include <string_view>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/utilities/TimelineUtility.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

// The table holds the settings alone. The remembered parent, the listening flag and the tween
// sequence are run-time state and stay out of it.
void WorldObjectTimelineBehaviour::DescribeFields(Engine::FieldTable<WorldObjectTimelineBehaviour>& fields) {
    using B = WorldObjectTimelineBehaviour;
    fields.Field("_triggerOnActivate", &B::_triggerOnActivate);
    fields.Field("_endStateOnTimelineDone", &B::_endStateOnTimelineDone);
    fields.Field("_loopTimeline", &B::_loopTimeline);
    fields.Field("_holdTimeline", &B::_holdTimeline);
    fields.Field("_stopTimelineOnDeactivate", &B::_stopTimelineOnDeactivate);
    fields.Field("_parentWorldObjectUnderAnchor", &B::_parentWorldObjectUnderAnchor);
    fields.Field("_worldObjectAnchor", &B::_worldObjectAnchor);
    fields.Field("_resetWorldObjectPosition", &B::_resetWorldObjectPosition);
    fields.Field("_resetWorldObjectRotation", &B::_resetWorldObjectRotation);
    fields.Field("_resetWorldObjectParentOnEnd", &B::_resetWorldObjectParentOnEnd);
    fields.Field("_parentCharacterUnderAnchor", &B::_parentCharacterUnderAnchor);
    fields.Field("_characterAnchor", &B::_characterAnchor);
    fields.Field("_resetCharacterPosition", &B::_resetCharacterPosition);
    fields.Field("_resetCharacterRotation", &B::_resetCharacterRotation);
    fields.Field("_setAnchorRotationToCharacter", &B::_setAnchorRotationToCharacter);
    fields.Field("_resetCharacterParentOnEnd", &B::_resetCharacterParentOnEnd);
    fields.Field("_timeline", &B::_timeline);
    fields.Field("_lerpTime", &B::_lerpTime);
}

// Null covers both a missing service and no current truck, so callers need one test. The lookup is
// made anew on each call, which picks up a change of truck.
Characters::Character* WorldObjectTimelineBehaviour::CurrentCharacter() const {
    const auto* service = Services::Locator::Get<Characters::CharacterService>();
    return service != nullptr ? service->CurrentCharacter() : nullptr;
}

void WorldObjectTimelineBehaviour::Initialize(WorldObjectContext* context) { WorldObjectBehavior::Initialize(context); }

void WorldObjectTimelineBehaviour::ActivateBehavior() {
    if (_triggerOnActivate) TriggerBehavior();
}

void WorldObjectTimelineBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    // This overwrites the settings themselves: LoopTimeline() returns false from here on, and
    // clearing _endStateOnTimelineDone later doesn't bring the old values back.
    if (_endStateOnTimelineDone) {
        _loopTimeline = false;
        _holdTimeline = false;
    }
    // Parenting comes before the director check, so a behaviour with no timeline still attaches
    // its object.
    Reparent();
    Engine::Director* director = _timeline.get();
    if (director == nullptr) return;
    // A second trigger may come while the first is still being listened to. Dropping the old
    // subscription first keeps one stop from being handled twice.
    StopListening();
    director->stopped.Add({this, &WorldObjectTimelineBehaviour::OnTimelineStopped});
    m_ListeningToTimeline = true;
    // The listener is in place before these two calls, so a stop raised during either is heard.
    director->Evaluate(0.0);
    director->Play();
}

// The truck's branch wins: with _parentCharacterUnderAnchor set, the world object is not attached,
// even when there is no truck or no anchor.
void WorldObjectTimelineBehaviour::Reparent() {
    if (_parentCharacterUnderAnchor) {
        Characters::Character* character = CurrentCharacter();
        Engine::Transform* anchor = _characterAnchor.get();
        if (character == nullptr || anchor == nullptr) return;
        Engine::Transform* truck = character->transform();
        // The anchor has to turn before it becomes the parent, or it would swing the truck round
        // with it. With _resetCharacterRotation also set, the truck's zero local rotation then
        // equals the heading it arrived with.
        if (_setAnchorRotationToCharacter) anchor->setRotation(truck->rotation());
        truck->SetParent(anchor, true);
        if (_resetCharacterPosition) truck->setLocalPosition(Engine::Vector3::zero);
        if (_resetCharacterRotation) truck->setLocalEulerAngles(Engine::Vector3::zero);
        return;
    }
    if (!_parentWorldObjectUnderAnchor) return;
    WorldObject* worldObject = CurrentWorldObject();
    Engine::Transform* anchor = _worldObjectAnchor.get();
    if (worldObject == nullptr || anchor == nullptr) return;
    Engine::Transform* node = worldObject->transform();
    // Recorded once until ResetParent() runs. A repeated trigger would find the anchor as the
    // parent and record that instead. The separate flag is needed because a null parent is a valid
    // value to remember.
    if (_resetWorldObjectParentOnEnd && !m_HasOriginalParent) {
        _originalWorldObjectParent = node->parent();
        m_HasOriginalParent = true;
    }
    node->SetParent(anchor, true);
    if (_resetWorldObjectPosition) node->setLocalPosition(Engine::Vector3::zero);
    if (_resetWorldObjectRotation) node->setLocalEulerAngles(Engine::Vector3::zero);
}

// The mode, loop and hold settings are read on each update, so a change made while playing counts
// from the next one.
void WorldObjectTimelineBehaviour::UpdateBehaviour(float deltaTime) {
    Engine::Director* director = _timeline.get();
    if (director != nullptr && director->timeUpdateMode() == Engine::DirectorUpdateMode::Manual)
        Utilities::TimelineUtility::AdvanceTimeline(director, deltaTime, _loopTimeline, _holdTimeline);
}

void WorldObjectTimelineBehaviour::OnTimelineStopped(Engine::Director* /*director*/) {
    // Unsubscribing comes first because ending the state may lead into DeactivateBehavior(), whose
    // own StopListening() then returns at once.
    StopListening();
    if (!_endStateOnTimelineDone) return;
    if (WorldObject* worldObject = CurrentWorldObject()) worldObject->ForceEndCurrentState();
}

// The flag makes this callable at any time: triggering, stopping, deactivating and cleaning up all
// go through it, and a second call does nothing.
void WorldObjectTimelineBehaviour::StopListening() {
    if (!m_ListeningToTimeline) return;
    m_ListeningToTimeline = false;
    if (Engine::Director* director = _timeline.get())
        director->stopped.Remove({this, &WorldObjectTimelineBehaviour::OnTimelineStopped});
}

void WorldObjectTimelineBehaviour::DeactivateBehavior() {
    // This must precede Stop(). Otherwise the stop made here would reach OnTimelineStopped() and
    // force an end on a state that is already being left.
    StopListening();
    if (_stopTimelineOnDeactivate)
        if (Engine::Director* director = _timeline.get()) director->Stop();
    ResetParent();
}

void WorldObjectTimelineBehaviour::ResetParent() {
    // The truck goes to the service's common anchor, so no parent is remembered for it. It is the
    // truck current at this moment that moves, and the world object's reset is then skipped.
    if (_resetCharacterParentOnEnd) {
        const auto* service = Services::Locator::Get<Characters::CharacterService>();
        Characters::Character* character = service != nullptr ? service->CurrentCharacter() : nullptr;
        if (character != nullptr) character->transform()->SetParent(service->CharactersAnchor(), true);
        return;
    }
    if (!_resetWorldObjectParentOnEnd || !m_HasOriginalParent) return;
    if (WorldObject* worldObject = CurrentWorldObject())
        worldObject->transform()->SetParent(_originalWorldObjectParent.get(), true);
    // Forgotten even when the world object is gone, so that the next trigger records a fresh
    // parent.
    _originalWorldObjectParent.reset();
    m_HasOriginalParent = false;
}

void WorldObjectTimelineBehaviour::KillTween() {
    if (_lerpCharacterSequence.IsActive()) _lerpCharacterSequence.Kill();
    _lerpCharacterSequence = {};
}

// Zero is the origin of the truck's parent, so the truck lands on the anchor when it has been
// parented there first. Move and turn both start at time 0: with a _lerpTime of 1 the turn is done
// at 0.2 and the move at 1. The turn ends facing the anchor as seen from the starting place, not
// at zero local rotation.
void WorldObjectTimelineBehaviour::LerpCharacterToLocalIdentity() {
    Characters::Character* character = CurrentCharacter();
    if (character == nullptr) return;
    KillTween();
    using namespace Engine::Tweening;
    Engine::Transform* truck = character->transform();
    _lerpCharacterSequence = Tweens::NewSequence();
    _lerpCharacterSequence.Append(DOLocalMove(truck, Engine::Vector3::zero, _lerpTime));
    if (const Engine::Transform* anchor = _characterAnchor.get()) {
        const Engine::Vector3 towards = anchor->position() - truck->position();
        // A truck already on the anchor has no direction to look along, so it gets the move
        // without the turn.
        if (towards.sqrMagnitude() > 0.0f)
            _lerpCharacterSequence.Insert(
                0.0f, DORotateQuaternion(truck, Engine::Quaternion::LookRotation(towards), LOOK_AT_DURATION));
    }
}

void WorldObjectTimelineBehaviour::RotateCharacterAnchorForward(float angle) {
    // Kills the running sequence even if there is no anchor to turn, whereas
    // LerpCharacterToLocalIdentity() leaves it running when there is no truck.
    KillTween();
    Engine::Transform* anchor = _characterAnchor.get();
    if (anchor == nullptr) return;
    using namespace Engine::Tweening;
    _lerpCharacterSequence = Tweens::NewSequence();
    // The angle is added to the anchor's present rotation: 90 sent twice, the first turn finished,
    // gives 180.
    _lerpCharacterSequence.Append(
        DOLocalRotate(anchor, {angle, 0.0f, 0.0f}, _lerpTime, Engine::Tweening::RotateMode::LocalAxisAdd));
}

void WorldObjectTimelineBehaviour::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                            const Engine::Marker& marker) {
    const std::string_view signal = marker.name;
    const std::size_t colon = signal.find(':');
    // For "SetLerpTime:0.4" the colon is at index 11, giving the call "SetLerpTime" and the text
    // "0.4". Without a colon, find() returns npos and substr() takes the whole name.
    const std::string_view call = signal.substr(0, colon);
    float value = 0.0f;
    bool hasValue = false;
    if (colon != std::string_view::npos) {
        const std::string_view text = signal.substr(colon + 1);
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the whole text: "0.4" counts, while "0.4s" or nothing after the
        // colon leaves hasValue false and a call that needs a number is ignored. The lerps read
        // _lerpTime when they start, so a SetLerpTime signal has to come before them.
        hasValue = parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
    }
    if (call == "LerpCharacterToLocalIdentity")
        LerpCharacterToLocalIdentity();
    else if (call == "KillTween")
        KillTween();
    else if (call == "SetLerpTime" && hasValue)
        SetLerpTime(value);
    else if (call == "RotateCharacterAnchorForward" && hasValue)
        RotateCharacterAnchorForward(value);
}

void WorldObjectTimelineBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    KillTween();
    StopListening();
}

}  // namespace KOVA::WorldObjects
