// The main menu's state machine and the scene pieces its states share: the
// menu buttons, the podium and its car of the day, the daily timer, the mini
// garage, the seasonal visuals, the new-week callout and the car banner
// (name, skin and edge slots). It places the reward car on its anchor,
// spins that car's wheels each frame and tells the view when the car of the
// day has loaded.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/states/FlowMachineContext.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::UI::Components::Text {
class BoundedText;
}

namespace Tamsel::Racing {

namespace Audio {
class MainMenuSFXPlayer;
}
class DailyCarTimeManager;
class IFtuxProgress;
class MainMenuCarOfDayManager;
class MainMenuGarageManager;
class NewWeekCalloutManager;
class Overlay;
class PodiumController;
class RXMainMenuView;
class RXSeasonalVisualsManager;
class RXUIManager;
class SeasonalButtonSwap;
class UnsupportedLanguagesSwapper;
class VehicleDefinition;
class VehicleComponent;
class VehicleWheelsController;

class RXMainMenuContext : public FlowMachineContext {
public:
    static constexpr std::string_view MENU_MUSIC_TAG = "MENU_MUSIC_LOOP";
    static constexpr std::string_view MM_CAR_WON_PAYOFF = "MM_CAR_WON_PAYOFF";
    static constexpr std::string_view IS_PAYOFF = "IS_PAYOFF";
    static constexpr float MENU_SHADOW_DISTANCE = 10.0f;
    static constexpr float CAR_VERTEX_ANIMATION_MULTIPLIER = 0.3f;
    static constexpr int FTUX_COMPLETED_STEP = 99990;

    // Set in the scene.
    Engine::Ref<RXUIManager> m_RXUIManager;
    Engine::Ref<DailyCarTimeManager> m_DailyCarTimeManager;
    Engine::Ref<MainMenuGarageManager> m_MainMenuGarageManager;
    Engine::Ref<MainMenuCarOfDayManager> m_MainMenuCarOfDayManager;
    Engine::Ref<PodiumController> m_PodiumController;
    Engine::Ref<Overlay> m_Overlay;
    Engine::Ref<RXMainMenuView> m_MainMenuView;
    Engine::Ref<RXSeasonalVisualsManager> m_RxSeasonalVisualsManager;
    Engine::Ref<SeasonalButtonSwap> m_SeasonalButtonSwap;
    Engine::Ref<NewWeekCalloutManager> m_NewWeekCalloutManager;
    // The car banner.
    Engine::Ref<UI::Components::Text::BoundedText> m_CarName;
    Engine::Ref<UnsupportedLanguagesSwapper> m_CarSkinName;
    Engine::Ref<Engine::Transform> m_CarAnchor;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_BannerEdges;      // one per edge slot ...
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_BannerEdgeIcons;  // ... and its icon
    Engine::Ref<Engine::Transform> m_CarNameTransform;
    Engine::Ref<Engine::Transform> m_SkinNameTransform;
    Engine::Ref<Engine::Transform> m_CarNameTransformCenter;
    Engine::Ref<Engine::Transform> m_SkinNameTransformCenter;
    float WheelsRotation = 0.0f;  // the presented car's wheel spin

    RXMainMenuContext();
    ~RXMainMenuContext() override;

    /// Listens for the car of the day, keeps the parameters, takes the
    /// onboarding, starts the menu sounds, shortens the shadows, then
    /// initializes every state.
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The states' clean-up, then the menu's pieces in their order.
    void Cleanup() override;
    /// Tells every main-menu state that the view has loaded.
    void ViewLoaded();
    void FinishViewLoad();
    /// The car of the day is ready: its effects and wheels are found; the view stops loading.
    void OnVehicleLoaded();
    /// Puts the progression's loaded reward car on the car anchor; its id, or NONE.
    GameEnums::eVehicleID PlaceVehicle();
    void RemovePlacedVehicle();
    void PlayDriftParticles();
    void StopDriftParticles();
    /// Fills the car banner with a forced car, else the reward to present.
    void SetVehiclePanelName(bool isShowNextCarStateAllUnlocked, GameEnums::eVehicleID forcedVehicle);
    /// The edge slots of the car (all hidden without one, slots past its edges too).
    void SetPanelEdges(const VehicleDefinition* vehicleDefinition);
    void PlayMainMenuMusic();
    void UpdateContext(float deltaTime) override;
    void DoUpdate(float deltaTime);

    RXUIManager* GetRXUIManager() const { return m_RXUIManager.get(); }
    DailyCarTimeManager* GetDailyCarTimeManager() const { return m_DailyCarTimeManager.get(); }
    MainMenuGarageManager* GetMainMenuGarageManager() const { return m_MainMenuGarageManager.get(); }
    MainMenuCarOfDayManager* GetMainMenuCarOfDayManager() const { return m_MainMenuCarOfDayManager.get(); }
    PodiumController* GetPodiumController() const { return m_PodiumController.get(); }
    Overlay* GetOverlay() const { return m_Overlay.get(); }
    Engine::Transform* CarAnchor() const { return m_CarAnchor.get(); }
    IFtuxProgress* FtuxController() const { return m_FtuxController; }
    RXSeasonalVisualsManager* GetRxSeasonalVisualsManager() const { return m_RxSeasonalVisualsManager.get(); }
    NewWeekCalloutManager* GetNewWeekCalloutManager() const { return m_NewWeekCalloutManager.get(); }
    SeasonalButtonSwap* GetSeasonalButtonSwap() const { return m_SeasonalButtonSwap.get(); }
    RXMainMenuView* MainMenuView() const { return m_MainMenuView.get(); }
    const ParameterDictionary& InitializationParameters() const { return m_InitializationParameters; }
    void SetInitializationParameters(const ParameterDictionary& parameters) { m_InitializationParameters = parameters; }
    Engine::GameObject* PlacedVehicle() const { return m_PlacedReward.get(); }
    /// The challenge-cleared payoff handed over a won car ("MM_CAR_WON_PAYOFF").
    bool IsCarPayoff() const;
    /// The menu opens behind a payoff ("IS_PAYOFF").
    bool IsPayoff() const;
    /// The onboarding's current step (its completed step without an onboarding).
    int FtuxStep() const;
    bool IsFtuxCompleted() const;
    void SetFtuxStep(int step) const;

    static void DescribeFields(Engine::FieldTable<RXMainMenuContext>& f);

protected:
    /// With the engine's update: the states' frame, then DoUpdate.
    void Update() override;

private:
    void CacheVehicleComponents(Engine::GameObject* visual);

    IFtuxProgress* m_FtuxController = nullptr;
    ParameterDictionary m_InitializationParameters;
    Engine::Ref<Engine::GameObject> m_PlacedReward;
    Engine::Ref<VehicleComponent> m_VehicleComponent;  // its particle handler plays the drift
    Engine::Ref<VehicleWheelsController> m_VehicleWheelsController;
    std::unique_ptr<Audio::MainMenuSFXPlayer> m_MainMenuSFXPlayer;
    bool m_IsSubscribedToCarOfDay = false;
};

}  // namespace Tamsel::Racing
