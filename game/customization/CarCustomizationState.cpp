/*
 * Gives the editor's steps their common behaviour: entering a step sets the step buttons and
 * tweens the perspective camera to an anchor. A step reaches the camera and the UI manager through
 * its machine context; either can be null, and the work that needs it is then skipped. The entry
 * tween is held in _cameraSequence, so that a new entry or CleanUp can stop it. The steps in
 * CarCustomizationSteps.cpp call this StartState first and then add their own work.
 */
#include "game/customization/CarCustomizationState.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "game/customization/CarCustomizationContext.h"
#include "game/customization/CarCustomizationUIManager.h"

namespace Tamsel::Racing {

CarCustomizationContext* CarCustomizationState::CustomizationContext() const {
    // The cast yields null when the step runs under another kind of context or under none, so
    // callers test the result.
    return dynamic_cast<CarCustomizationContext*>(Context());
}

CarCustomizationUIManager* CarCustomizationState::UIManager() const {
    CarCustomizationContext* context = CustomizationContext();
    return context != nullptr ? context->UIManager() : nullptr;
}

// Without a UI manager the answer is false, which makes GetCameraAnchor pick the ordinary anchor.
bool CarCustomizationState::IsMonsterTruck() const {
    const CarCustomizationUIManager* ui = UIManager();
    return ui != nullptr && ui->IsCustomCarMonsterTruck();
}

Engine::Transform* CarCustomizationState::GetCameraAnchor(bool isMonsterTruck) const {
    return isMonsterTruck ? _cameraPositionMT.get() : _cameraPosition.get();
}

void CarCustomizationState::EnableNextStepButton(bool enabled) {
    if (Engine::GameObject* button = _nextStepButton.get()) button->SetActive(enabled);
}

void CarCustomizationState::StartState() {
    MachineState::StartState();
    // The buttons are set before the anchor and camera are tested, so a step without an anchor
    // still gets its buttons and leaves the camera where it is.
    if (CarCustomizationUIManager* ui = UIManager()) ui->StepChanged(_hasNextStep, _hasPreviousStep);
    Engine::Transform* anchor = GetCameraAnchor(IsMonsterTruck());
    CarCustomizationContext* context = CustomizationContext();
    Engine::Camera* camera = context != nullptr ? context->PerspectiveCamera() : nullptr;
    if (anchor == nullptr || camera == nullptr) return;
    // Stops the tween of an earlier entry before its handle is overwritten; otherwise two tweens
    // could pull the same camera.
    _cameraSequence.Kill(false);
    _cameraSequence = Engine::Tweening::Tweens::NewSequence();
    _cameraSequence.Append(Engine::Tweening::DOMove(camera->transform(), anchor->position(), CAMERA_MOVE_DURATION));
    // Joined rather than appended, so the turn runs alongside the move and both take
    // CAMERA_MOVE_DURATION.
    _cameraSequence.Join(Engine::Tweening::DORotate(camera->transform(), anchor->eulerAngles(), CAMERA_MOVE_DURATION,
                                                    Engine::Tweening::RotateMode::Fast));
}

void CarCustomizationState::GoToNextStep() { EndState(); }

// Does not call EndState, which would lead on to the next state; the context is told directly
// which state to enter. With no previous step set, the editor stays where it is.
void CarCustomizationState::GoToPreviousStep() {
    MachineState* previous = _previousStep.get();
    if (previous == nullptr) return;
    if (MachineContext* context = Context()) context->SetState(previous);
}

void CarCustomizationState::MoveCamera(Engine::Transform* anchor) {
    if (anchor != nullptr) MoveCamera(anchor->position());
}

void CarCustomizationState::RotateCamera(Engine::Transform* anchor) {
    if (anchor != nullptr) RotateCamera(anchor->eulerAngles());
}

// A tween of its own, outside _cameraSequence; the anchor overload ends up here with the anchor's
// position.
void CarCustomizationState::MoveCamera(Engine::Vector3 position) {
    CarCustomizationContext* context = CustomizationContext();
    if (Engine::Camera* camera = context != nullptr ? context->PerspectiveCamera() : nullptr)
        Engine::Tweening::DOMove(camera->transform(), position, CAMERA_MOVE_DURATION);
}

void CarCustomizationState::RotateCamera(Engine::Vector3 eulerAngles) {
    CarCustomizationContext* context = CustomizationContext();
    if (Engine::Camera* camera = context != nullptr ? context->PerspectiveCamera() : nullptr)
        Engine::Tweening::DORotate(camera->transform(), eulerAngles, CAMERA_MOVE_DURATION,
                                   Engine::Tweening::RotateMode::Fast);
}

void CarCustomizationState::CleanUp() {
    _cameraSequence.Kill(false);
    MachineState::CleanUp();
}

// Pairs names with the members that content can set. _cameraSequence is left out because it exists
// only while the step runs.
void CarCustomizationState::DescribeFields(Engine::FieldTable<CarCustomizationState>& f) {
    using S = CarCustomizationState;
    f.Field("_previousStep", &S::_previousStep);
    f.Field("_hasNextStep", &S::_hasNextStep);
    f.Field("_hasPreviousStep", &S::_hasPreviousStep);
    f.Field("_cameraPosition", &S::_cameraPosition);
    f.Field("_cameraPositionMT", &S::_cameraPositionMT);
    f.Field("_nextStepButton", &S::_nextStepButton);
}

}  // namespace Tamsel::Racing
