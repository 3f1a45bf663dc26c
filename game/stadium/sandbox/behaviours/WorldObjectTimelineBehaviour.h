// Plays a keyframed sequence on a director when its state begins (or a
// trigger fires it), optionally with the world object or the current truck
// parented under an anchor for the sequence's length, and ends the state when
// the director stops. A director in manual mode is advanced with the
// sandbox's frame time, looping or holding its last frame as set (a
// behaviour that ends its state never loops nor holds). The sequences'
// signals may call the lerps: the truck eased onto its anchor, the anchor
// turned about its own X axis. A signal reaches it when its director sits on
// the behaviour's node, by the call's name with a number after a colon where
// the call takes one ("LerpCharacterToLocalIdentity", "KillTween",
// "SetLerpTime:0.4", "RotateCharacterAnchorForward:90").
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Director.h"
#include "engine/motion/Tween.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class WorldObjectTimelineBehaviour : public WorldObjectBehavior, public Engine::INotificationReceiver {
public:
    static constexpr float LOOK_AT_DURATION = 0.2f;

    // Scene data (tests set it before Initialize).
    void SetTriggerOnActivate(bool value) { _triggerOnActivate = value; }
    void SetEndStateOnTimelineDone(bool value) { _endStateOnTimelineDone = value; }
    void SetLoopTimeline(bool value) { _loopTimeline = value; }
    void SetHoldTimeline(bool value) { _holdTimeline = value; }
    bool LoopTimeline() const { return _loopTimeline; }
    void SetStopTimelineOnDeactivate(bool value) { _stopTimelineOnDeactivate = value; }
    void SetParentWorldObjectUnderAnchor(Engine::Transform* anchor, bool resetPosition, bool resetRotation,
                                         bool resetParentOnEnd) {
        _parentWorldObjectUnderAnchor = anchor != nullptr;
        _worldObjectAnchor = anchor;
        _resetWorldObjectPosition = resetPosition;
        _resetWorldObjectRotation = resetRotation;
        _resetWorldObjectParentOnEnd = resetParentOnEnd;
    }
    void SetParentCharacterUnderAnchor(Engine::Transform* anchor, bool resetPosition, bool resetRotation,
                                       bool setAnchorRotationToCharacter, bool resetParentOnEnd) {
        _parentCharacterUnderAnchor = anchor != nullptr;
        _characterAnchor = anchor;
        _resetCharacterPosition = resetPosition;
        _resetCharacterRotation = resetRotation;
        _setAnchorRotationToCharacter = setAnchorRotationToCharacter;
        _resetCharacterParentOnEnd = resetParentOnEnd;
    }
    Engine::Transform* CharacterAnchor() const { return _characterAnchor.get(); }
    void SetCharacterAnchor(Engine::Transform* anchor) { _characterAnchor = anchor; }
    Engine::Director* Timeline() const { return _timeline.get(); }
    void SetTimeline(Engine::Director* director) { _timeline = director; }
    float LerpTime() const { return _lerpTime; }

    void Initialize(WorldObjectContext* context) override;
    void CleanUp() override;
    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void UpdateBehaviour(float deltaTime) override;
    void TriggerBehavior() override;

    // Called by the sequences' signals.
    /// Eases the truck to its anchor's origin, turning it towards the anchor first.
    void LerpCharacterToLocalIdentity();
    /// Turns the truck's anchor by `angle` degrees about its own X axis.
    void RotateCharacterAnchorForward(float angle);
    void SetLerpTime(float lerpTime) { _lerpTime = lerpTime; }
    void KillTween();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<WorldObjectTimelineBehaviour>& fields);

private:
    void Reparent();
    void ResetParent();
    void OnTimelineStopped(Engine::Director* director);
    void StopListening();
    Characters::Character* CurrentCharacter() const;

    bool _triggerOnActivate = true;
    bool _endStateOnTimelineDone = true;
    bool _loopTimeline = false;
    bool _holdTimeline = false;
    bool _stopTimelineOnDeactivate = false;
    bool _parentWorldObjectUnderAnchor = false;
    Engine::Ref<Engine::Transform> _worldObjectAnchor;
    bool _resetWorldObjectPosition = false;
    bool _resetWorldObjectRotation = false;
    bool _resetWorldObjectParentOnEnd = false;
    bool _parentCharacterUnderAnchor = false;
    Engine::Ref<Engine::Transform> _characterAnchor;
    bool _resetCharacterPosition = false;
    bool _resetCharacterRotation = false;
    bool _setAnchorRotationToCharacter = false;
    bool _resetCharacterParentOnEnd = false;
    Engine::Ref<Engine::Director> _timeline;
    float _lerpTime = 0.0f;  // seconds of the truck's lerps

    Engine::Ref<Engine::Transform> _originalWorldObjectParent;  // remembered for the reset
    bool m_HasOriginalParent = false;
    Engine::Tweening::Sequence _lerpCharacterSequence;
    bool m_ListeningToTimeline = false;
};

}  // namespace KOVA::WorldObjects
