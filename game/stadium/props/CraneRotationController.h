// The stadium crane: cycles its parts (cab, arm, hook, piston, platform)
// through a list of poses, each tweened and then held, with sounds for cab
// turns and arm moves; the cab can also be spun on demand (the wrecking
// ball). Driven by the engine's frame, not by the world-object service.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace Tamsel::Timing {
class ITimer;
class Timer;
}  // namespace Tamsel::Timing

namespace RXN::WorldObjects {

/// A pose of the crane's parts and how it is reached.
struct CranePosition {
    std::string Name;
    Engine::Vector3 CabRotation;   // local Euler angles
    Engine::Vector3 ArmRotation;   // local Euler angles
    Engine::Vector3 HookRotation;  // local Euler angles
    Engine::Vector3 PistonScale{1, 1, 1};
    Engine::Vector3 PlatformRotation;  // local Euler angles
    float ArmMoveTime = 1.0f;          // seconds
    float CabMoveTime = 1.0f;          // seconds
    bool RotateCab = true;
    bool RotateArm = true;

    static void DescribeFields(Engine::FieldTable<CranePosition>& fields);
};

/// One step of the cycle: a pose, then a hold.
struct CraneMovement {
    CranePosition Position;
    float HoldDuration = 0.0f;  // seconds

    static void DescribeFields(Engine::FieldTable<CraneMovement>& fields);
};

class CraneRotationController : public Engine::Behaviour {
public:
    CraneRotationController();
    ~CraneRotationController() override;

    void SetParts(Engine::Transform* cab, Engine::Transform* arm, Engine::Transform* hook, Engine::Transform* piston,
                  Engine::Transform* platform);
    /// The sound behaviours of cab turns and arm moves (a stadium sound behaviour; may be absent).
    void SetSounds(KOVA::WorldObjects::WorldObjectBehavior* bodyRotation,
                   KOVA::WorldObjects::WorldObjectBehavior* armRaise) {
        _bodyRotationSFX = bodyRotation;
        _armRaiseSFX = armRaise;
    }
    void SetStartCraneMovementsOnStart(bool value) { _startCraneMovementsOnStart = value; }
    std::vector<CraneMovement>& CraneMovements() { return _craneMovements; }
    std::vector<CranePosition>& CranePositions() { return _cranePositions; }
    void SetEditorSnapToPosition(std::string name) { _editorSnapToPosition = std::move(name); }
    int CurrentCranePosition() const { return _currentCranePosition; }
    bool CanMoveCrane() const { return _canMoveCrane; }
    /// The tweens still running (finished ones are let go).
    std::size_t ActiveTweenCount();

    void StartCraneMovementCycle();
    void StopCraneMovementCycle();
    /// Turns the cab by `degrees` about its vertical axis; while the cab turns, only with `overrideCurrentMovement`.
    void RotateCab(float degrees, float time, bool overrideCurrentMovement);
    void TweenToPosition(const CranePosition& position);
    void SnapToPosition(const CranePosition& position);
    /// Editing aids: save the current pose as "new Position"; snap to the saved pose named by the editor field.
    void CacheCranePosition();
    void SnapToStartingPosition();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<CraneRotationController>& fields);

private:
    void NextMovement();
    void OnTimerCompleted(Tamsel::Timing::ITimer& timer);
    void Track(Engine::Tweening::Tween tween);
    void KillTweens();
    static void PlaySound(KOVA::WorldObjects::WorldObjectBehavior* sound);

    Engine::Ref<Engine::Transform> _cab, _arm, _hook, _piston, _platform;
    bool _startCraneMovementsOnStart = false;
    Engine::Ref<KOVA::WorldObjects::WorldObjectBehavior> _bodyRotationSFX;
    Engine::Ref<KOVA::WorldObjects::WorldObjectBehavior> _armRaiseSFX;
    std::vector<CraneMovement> _craneMovements;
    std::vector<CranePosition> _cranePositions;
    std::string _editorSnapToPosition;
    int _currentCranePosition = 0;                               // the movement last started
    bool _canMoveCrane = false;                                  // the cycle runs
    std::unique_ptr<Tamsel::Timing::Timer> _craneMovementTimer;  // time to the next movement
    std::vector<Engine::Tweening::Tween> _activeTweens;          // the crane's tweens still running
};

}  // namespace RXN::WorldObjects
