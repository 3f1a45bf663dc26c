// The main menu's reward states: the payoff of a car won in a challenge,
// the daily presentation of the next reward (once per reward) and the
// new-week voice-over callout. The payoff and presentation sequences call
// their signals.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/mainmenu/MainMenuState.h"

namespace Engine {
class Director;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class CarToGaragePath;

class PodiumController;

class RXMainMenuNewCarPayoffState : public MainMenuState, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view DECO_UNLOCK_VO = "PRIZE_DECO_UNLOCK_GENERIC_RANDOM";
    static constexpr std::string_view UNLOCK_VO = "PRIZE_UNLOCK_GENERIC_RANDOM";

    Engine::Ref<Engine::Director> m_PayoffSequence;  // the won car's arrival, played when the state starts
    Engine::Ref<CarToGaragePath> m_CarToGaragePath;  // the path the car drives off along into the mini garage

    RXMainMenuNewCarPayoffState() : MainMenuState(eMainMenuStateID::NEW_CAR_PAYOFF) {}

    /// A won car (or the stadium step) arrives on the podium; without a
    /// loaded car the state logs and ends.
    void StartState() override;
    void OnBannerIn();
    void OnBannerOut();
    void OnFireworksGoesOff();
    void OnCarDrivesOff();
    void OnFlareGoesOff();
    void OnPlatformLiftDown();
    void OnPlatformLiftUp();
    void OnPayoffDone();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<RXMainMenuNewCarPayoffState>& f);

private:
    GameEnums::eVehicleID m_VehicleId = GameEnums::eVehicleID::NONE;
};

class NewCarShowState : public MainMenuState, public Engine::INotificationReceiver {
public:
    static constexpr Engine::Vector3 RESET_ROT{0.0f, 220.0f, 0.0f};
    static constexpr float BAR_DURATION = 0.5f;
    static constexpr float DELAY_AFTER_CHALLENGE = 2.0f;
    static constexpr std::string_view WELCOME_BACK_VO = "WELCOME_BACK_RANDOM";
    static const std::vector<std::string_view>& RANDOM_PRESENTATION_VO();
    static const std::vector<std::string_view>& GENERIC_PRESENTATION_VO();
    static const std::vector<std::string_view>& GENERIC_DECO_PRESENTATION_VO();

    Engine::Ref<Engine::Director> m_Director;       // the car presentation
    Engine::Ref<Engine::Director> m_TrackDirector;  // the track-piece presentation
    Engine::Ref<Engine::Transform> m_VehicleAnchor;
    Engine::Ref<PodiumController> m_PodiumController;

    NewCarShowState() : MainMenuState(eMainMenuStateID::NEW_CAR_SHOW) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    /// The bar moves to the red wheels collected toward the next reward.
    void EndState() override;
    void OnCarShown();
    void OnNewCarIntroDone();
    void OnPayoffDone();
    void OnDelayDone();
    void CleanUp() override;
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<NewCarShowState>& f);

private:
    void EndIfActive();

    ManualUpdateTimer m_DelayTimer{DELAY_AFTER_CHALLENGE};
};

class MainMenuNewWeekCalloutState : public MainMenuState {
public:
    MainMenuNewWeekCalloutState() : MainMenuState(eMainMenuStateID::NEW_WEEK_CALLOUT) {}

    /// The callout's chosen voice-over, queued once; ends at once.
    void StartState() override;

    static void DescribeFields(Engine::FieldTable<MainMenuNewWeekCalloutState>& /*f*/) {}
};

}  // namespace Tamsel::Racing
