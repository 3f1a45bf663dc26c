// The base of the showroom's states. Its id is the text set on its scene
// object. Every start turns the car's anchor back to the orientation the UI
// manager recorded (zero before that) and shows the state's panels; every
// stop (cancel, and after an end) drops the state's back response and sends
// the camera back to its origin, touches off until it is there.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

class CarShowroomCarRotationController;
class CarShowroomContext;
class CarShowroomUIManager;

class CarShowroomState : public MachineState {
public:
    /// How long the anchor takes to turn back.
    static constexpr float VEHICLE_ORIENTATION_DURATION = 1.0f;

    std::string m_CarShowroomStateID;  // the state's id, set on the scene object

    /// The base's, then the id taken from m_CarShowroomStateID.
    void Initialize(MachineContext* context) override;
    void StartState() override;
    void CancelState() override;
    void EndState() override;
    void CleanUp() override;

    /// Drops the back response and resets the camera.
    virtual void StopState();
    /// Shows the state's panels.
    virtual void ShowStateUI() {}
    /// The back button while this state listens: the response is dropped and
    /// the camera reset (IDLE leaves the showroom instead).
    virtual void OnBackButtonFired();

    /// Touches off, and the camera back to its origin with touches on again at the end.
    void ResetPerspectiveCameraPosition();
    CarShowroomContext* ShowroomContext() const { return m_ShowroomContext.get(); }

    static void DescribeFields(Engine::FieldTable<CarShowroomState>& f);

protected:
    CarShowroomUIManager* UIManager() const;
    CarShowroomCarRotationController* RotationController() const;
    /// Listens to the UI manager's back button (removed first).
    void RegisterBackResponse();
    void RemoveBackResponse();

private:
    void BackButtonResponse() { OnBackButtonFired(); }

    Engine::Ref<CarShowroomContext> m_ShowroomContext;    // the owner as a showroom context
    Engine::Tweening::Tween m_VehicleOrientationTweener;  // the anchor's running turn
};

}  // namespace Tamsel::Racing
