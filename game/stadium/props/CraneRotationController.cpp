/*
 * Moves a crane's cab, arm, hook, piston and platform between stored poses, either by tweens or at
 * once. The cycle is a loop of timer and tweens: NextMovement starts the tweens of a pose and
 * restarts the timer, Update advances that timer, and its completion calls NextMovement again
 * until the cycle is stopped. Tweens started here are kept in a list through Track, so that a snap
 * or the destruction can end them together. A new tween on a part first kills what was running on
 * it.
 */
#include "game/stadium/props/CraneRotationController.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "framework/core/timing/BaseTimer.h"

namespace RXN::WorldObjects {

using Engine::Tweening::RotateMode;
using Engine::Tweening::Tween;
using Engine::Tweening::Tweens;

void CranePosition::DescribeFields(Engine::FieldTable<CranePosition>& fields) {
    fields.Field("Name", &CranePosition::Name);
    fields.Field("CabRotation", &CranePosition::CabRotation);
    fields.Field("ArmRotation", &CranePosition::ArmRotation);
    fields.Field("HookRotation", &CranePosition::HookRotation);
    fields.Field("PistonScale", &CranePosition::PistonScale);
    fields.Field("PlatformRotation", &CranePosition::PlatformRotation);
    fields.Field("ArmMoveTime", &CranePosition::ArmMoveTime);
    fields.Field("CabMoveTime", &CranePosition::CabMoveTime);
    fields.Field("RotateCab", &CranePosition::RotateCab);
    fields.Field("RotateArm", &CranePosition::RotateArm);
}

void CraneMovement::DescribeFields(Engine::FieldTable<CraneMovement>& fields) {
    fields.Field("Position", &CraneMovement::Position);
    fields.Field("HoldDuration", &CraneMovement::HoldDuration);
}

void CraneRotationController::DescribeFields(Engine::FieldTable<CraneRotationController>& fields) {
    fields.Field("_cab", &CraneRotationController::_cab);
    fields.Field("_arm", &CraneRotationController::_arm);
    fields.Field("_hook", &CraneRotationController::_hook);
    fields.Field("_piston", &CraneRotationController::_piston);
    fields.Field("_platform", &CraneRotationController::_platform);
    fields.Field("_startCraneMovementsOnStart", &CraneRotationController::_startCraneMovementsOnStart);
    fields.Field("_bodyRotationSFX", &CraneRotationController::_bodyRotationSFX);
    fields.Field("_armRaiseSFX", &CraneRotationController::_armRaiseSFX);
    fields.Field("_craneMovements", &CraneRotationController::_craneMovements);
    fields.Field("_cranePositions", &CraneRotationController::_cranePositions);
    fields.Field("_editorSnapToPosition", &CraneRotationController::_editorSnapToPosition);
}

CraneRotationController::CraneRotationController() = default;
CraneRotationController::~CraneRotationController() = default;

void CraneRotationController::SetParts(Engine::Transform* cab, Engine::Transform* arm, Engine::Transform* hook,
                                       Engine::Transform* piston, Engine::Transform* platform) {
    _cab = cab;
    _arm = arm;
    _hook = hook;
    _piston = piston;
    _platform = platform;
}

void CraneRotationController::Start() {
    if (_startCraneMovementsOnStart) StartCraneMovementCycle();
}

void CraneRotationController::Update() {
    if (_craneMovementTimer) _craneMovementTimer->ManagedUpdate(Engine::Time::deltaTime());
}

// A call during a running cycle moves on to the next pose at once.
void CraneRotationController::StartCraneMovementCycle() {
    if (_craneMovements.empty()) return;  // no pose to play
    _canMoveCrane = true;
    // The handler is added only when the timer is created; adding it at every start would make one
    // completion advance several poses.
    if (!_craneMovementTimer) {
        _craneMovementTimer = std::make_unique<Tamsel::Timing::Timer>(0.0f, false);
        _craneMovementTimer->Completed().Add({this, &CraneRotationController::OnTimerCompleted});
    }
    NextMovement();
}

void CraneRotationController::StopCraneMovementCycle() {
    // Tweens already running are left to reach their pose. The index is kept too, so a later start
    // goes on with the following pose.
    _canMoveCrane = false;
    if (_craneMovementTimer) _craneMovementTimer->Stop();
}

void CraneRotationController::NextMovement() {
    if (_craneMovements.empty()) return;
    int next = _currentCranePosition + 1;
    // With three movements the index goes 0, 1, 2 and then back to 0; with a single one the same
    // pose is played again each time.
    if (next >= static_cast<int>(_craneMovements.size())) next = 0;
    const CraneMovement& movement = _craneMovements[next];
    TweenToPosition(movement.Position);
    _currentCranePosition = next;
    // The smaller of the two move times: a longer cab turn is cut short by the next pose.
    _craneMovementTimer->SetDuration(std::min(movement.Position.ArmMoveTime, movement.Position.CabMoveTime) +
                                     movement.HoldDuration);
    // For an arm time of 2 s, a cab time of 3 s and a hold of 1 s the timer runs min(2, 3) + 1 = 3
    // s.
    _craneMovementTimer->Reset();
    _craneMovementTimer->Start();
}

void CraneRotationController::OnTimerCompleted(Tamsel::Timing::ITimer&) {
    if (_canMoveCrane) NextMovement();
}

void CraneRotationController::Track(Tween tween) {
    // Finished tweens are dropped here, so the list doesn't grow with every pose of an endless
    // cycle.
    std::erase_if(_activeTweens, [](const Tween& running) { return !running.IsActive(); });
    _activeTweens.push_back(std::move(tween));
}

std::size_t CraneRotationController::ActiveTweenCount() {
    std::erase_if(_activeTweens, [](const Tween& running) { return !running.IsActive(); });
    return _activeTweens.size();
}

void CraneRotationController::PlaySound(KOVA::WorldObjects::WorldObjectBehavior* sound) {
    if (sound != nullptr) sound->TriggerBehavior();
}

void CraneRotationController::TweenToPosition(const CranePosition& position) {
    if (position.RotateArm) {
        // The arm, hook and platform turn together over the arm's time, and the piston scales over
        // the same time. Each part may be missing, and the sound is played once for the group.
        const std::pair<Engine::Transform*, Engine::Vector3> parts[] = {{_arm.get(), position.ArmRotation},
                                                                        {_hook.get(), position.HookRotation},
                                                                        {_platform.get(), position.PlatformRotation}};
        for (const auto& [part, rotation] : parts) {
            if (part == nullptr) continue;
            // Without this the old tween and the new one would both write the part's rotation.
            Engine::Tweening::DOKill(part);
            Track(Engine::Tweening::DOLocalRotate(part, rotation, position.ArmMoveTime, RotateMode::Fast));
        }
        if (Engine::Transform* piston = _piston.get()) {
            Engine::Tweening::DOKill(piston);
            Track(Engine::Tweening::DOScale(piston, position.PistonScale, position.ArmMoveTime));
        }
        PlaySound(_armRaiseSFX.get());
    }
    if (position.RotateCab) {
        if (Engine::Transform* cab = _cab.get()) {
            Engine::Tweening::DOKill(cab);
            Track(Engine::Tweening::DOLocalRotate(cab, position.CabRotation, position.CabMoveTime, RotateMode::Fast));
        }
        PlaySound(_bodyRotationSFX.get());
    }
}

void CraneRotationController::RotateCab(float degrees, float time, bool overrideCurrentMovement) {
    Engine::Transform* cab = _cab.get();
    if (cab == nullptr) return;
    // A cab already turning, by the cycle or an earlier call, keeps its movement, and the request
    // is dropped without a sound.
    if (!overrideCurrentMovement && Tweens::IsTweening(cab)) return;
    Engine::Tweening::DOKill(cab);
    // The angle is added to the present one: a cab at 30 degrees given 90 ends at 120, unlike the
    // cycle's poses, which are absolute targets.
    Track(Engine::Tweening::DOLocalRotate(cab, {0, degrees, 0}, time, RotateMode::LocalAxisAdd));
    PlaySound(_bodyRotationSFX.get());
}

void CraneRotationController::KillTweens() {
    // False means that the parts stay where they are rather than jump to the end of their tween.
    for (auto it = _activeTweens.rbegin(); it != _activeTweens.rend(); ++it) it->Kill(false);
    _activeTweens.clear();
}

void CraneRotationController::SnapToPosition(const CranePosition& position) {
    // A tween left running would overwrite the snapped values on its next step. All tracked tweens
    // end, even those of parts that this pose doesn't set.
    KillTweens();
    if (position.RotateArm) {
        if (Engine::Transform* arm = _arm.get()) arm->setLocalEulerAngles(position.ArmRotation);
        if (Engine::Transform* hook = _hook.get()) hook->setLocalEulerAngles(position.HookRotation);
        if (Engine::Transform* platform = _platform.get()) platform->setLocalEulerAngles(position.PlatformRotation);
        if (Engine::Transform* piston = _piston.get()) piston->setLocalScale(position.PistonScale);
    }
    if (position.RotateCab)
        if (Engine::Transform* cab = _cab.get()) cab->setLocalEulerAngles(position.CabRotation);
}

void CraneRotationController::SnapToStartingPosition() {
    const auto found = std::find_if(_cranePositions.begin(), _cranePositions.end(),
                                    [this](const CranePosition& saved) { return saved.Name == _editorSnapToPosition; });
    // The first pose of that name is taken; without a match the crane and its running tweens are
    // left alone.
    if (found != _cranePositions.end()) SnapToPosition(*found);
}

void CraneRotationController::CacheCranePosition() {
    CranePosition saved;
    // Every cached pose gets this same name, so it has to be renamed before SnapToStartingPosition
    // can tell it from another.
    saved.Name = "new Position";
    if (Engine::Transform* cab = _cab.get()) saved.CabRotation = cab->localEulerAngles();
    if (Engine::Transform* arm = _arm.get()) saved.ArmRotation = arm->localEulerAngles();
    if (Engine::Transform* hook = _hook.get()) saved.HookRotation = hook->localEulerAngles();
    if (Engine::Transform* piston = _piston.get()) saved.PistonScale = piston->localScale();
    if (Engine::Transform* platform = _platform.get()) saved.PlatformRotation = platform->localEulerAngles();
    saved.ArmMoveTime = 1.0f;
    saved.CabMoveTime = 1.0f;
    saved.RotateCab = true;
    saved.RotateArm = true;
    _cranePositions.push_back(saved);
}

void CraneRotationController::OnDestroy() {
    // The cycle is shut off before the tweens are killed, so no completion can start new ones
    // afterwards.
    _canMoveCrane = false;
    if (_craneMovementTimer) _craneMovementTimer->Stop();
    KillTweens();
    if (_craneMovementTimer) {
        _craneMovementTimer->Completed().Remove({this, &CraneRotationController::OnTimerCompleted});
        _craneMovementTimer->Dispose();
    }
}

}  // namespace RXN::WorldObjects
