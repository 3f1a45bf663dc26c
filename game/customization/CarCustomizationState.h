// The base of every step of the customisation editor: entering a step
// shows or hides the next and previous buttons and moves the editor's
// camera to the step's anchor (the monster-truck anchor for a monster
// truck) in half a second. Next ends the step (on to its next state);
// previous switches back to the step's previous one.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/MachineState.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class CarCustomizationContext;
class CarCustomizationUIManager;

class CarCustomizationState : public MachineState {
public:
    static constexpr float CAMERA_MOVE_DURATION = 0.5f;

    void StartState() override;
    void CleanUp() override;
    virtual void GoToNextStep();
    virtual void GoToPreviousStep();
    virtual void MoveCamera(Engine::Transform* anchor);
    virtual void RotateCamera(Engine::Transform* anchor);
    virtual void MoveCamera(Engine::Vector3 position);
    virtual void RotateCamera(Engine::Vector3 eulerAngles);

    Engine::Transform* GetCameraAnchor(bool isMonsterTruck) const;
    void EnableNextStepButton(bool enabled);
    bool HasNextStep() const { return _hasNextStep; }
    bool HasPreviousStep() const { return _hasPreviousStep; }

    static void DescribeFields(Engine::FieldTable<CarCustomizationState>& f);

    Engine::Ref<MachineState> _previousStep;
    bool _hasNextStep = true;
    bool _hasPreviousStep = true;
    Engine::Ref<Engine::Transform> _cameraPosition;
    Engine::Ref<Engine::Transform> _cameraPositionMT;
    Engine::Ref<Engine::GameObject> _nextStepButton;

protected:
    CarCustomizationContext* CustomizationContext() const;
    CarCustomizationUIManager* UIManager() const;
    bool IsMonsterTruck() const;

    Engine::Tweening::Sequence _cameraSequence;
};

}  // namespace Tamsel::Racing
