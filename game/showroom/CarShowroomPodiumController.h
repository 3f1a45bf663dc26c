// The showroom's podium: two keyframed sequences on their directors, one
// lifting the car into view and one lowering it. Each play sends its sound
// event and, when its director stops, raises its done callback.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/audio/GameAudioEvents.h"

namespace Engine {
class Director;
}

namespace Tamsel::Racing {

class CarShowroomPodiumController : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::Director> m_ShowSequenceDirector;  // the car rising
    Engine::Ref<Engine::Director> m_HideSequenceDirector;  // the car lowering

    /// CAR_LIFT_UP, then the show director; OnShowAnimDoneAction when it stops.
    void PlayShowVehicleSequence();
    /// CAR_LIFT_DOWN, then the hide director; OnHideAnimDoneAction when it stops.
    void PlayHideVehicleSequence();
    /// Drops both callbacks.
    void CleanUp();

    /// Adding a handler first removes an equal one.
    Tamsel::Event<>& OnShowAnimDoneAction() { return m_OnShowAnimDoneAction; }
    Tamsel::Event<>& OnHideAnimDoneAction() { return m_OnHideAnimDoneAction; }

    static void DescribeFields(Engine::FieldTable<CarShowroomPodiumController>& f);

protected:
    void OnDestroy() override;

private:
    using StopHandler = void (CarShowroomPodiumController::*)(Engine::Director*);
    /// The sound, then the director with its stop handler; without a director `done` at once.
    void PlaySequence(Audio::CarShowroomAudioEvents::eEventType sound, Engine::Director* director,
                      StopHandler onStopped, Tamsel::Event<>& done, std::string_view missing);
    void OnShowDirectorStopped(Engine::Director* director);
    void OnHideDirectorStopped(Engine::Director* director);

    Tamsel::Event<> m_OnShowAnimDoneAction;
    Tamsel::Event<> m_OnHideAnimDoneAction;
};

}  // namespace Tamsel::Racing
