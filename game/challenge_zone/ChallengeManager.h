// The logic behind one challenge card (the race-challenge or the puzzle card
// of the challenge zone, or the main menu's card that follows the current
// type): it knows the challenge it offers (the map of its type's current
// progression entry), turns a tap into a one-second delay (held by the
// global pause) and then the choice of that challenge, records the choice,
// and opens the challenge's mode behind the challenge-accepted loading
// screen. At the onboarding step that leads to the first race challenge it
// also prepares the onboarding race's players. Its optional timer panel
// counts down to the next day once the day's challenges are done.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/content/assets/IAssetHandle.h"
#include "framework/core/utilities/Timer.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class RenderTexture;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class CarsRenderSetup;
class ChallengeProgressionManager;
class ChallengeZoneComebackPanel;
class ChallengeZoneUIManager;
class DailyProgressionCard;
class GridObject;
class IFtuxProgress;
class RXLoadingScreen;
class VehicleDefinition;

class ChallengeManager : public Engine::Behaviour {
public:
    static constexpr std::string_view LAST_SELECTED_CHALLENGE_INDEX_KEY = "LastSelectedChallengeIndex";
    static constexpr std::string_view LAST_SELECTED_CHALLENGE_PROGRESSION_INFO_KEY =
        "LastSelectedChallengeProgressionInfo";
    static constexpr std::string_view PUZZLE_JINGLE_MUSIC = "RXNA_Jingle_Challenge";
    static constexpr std::string_view CHALLENGE_ZONE_ACTION = "GO_TO_CHALLENGE_ZONE";
    static constexpr float CHALLENGE_TIMER_DURATION = 1.0f;
    /// The onboarding player's car: the first skin of the onboarding car base.
    static constexpr GameEnums::eVehicleID FTUX_PLAYER_VEHICLE = GameEnums::eVehicleID::QuintrelCrossbones;
    static constexpr int FTUX_AI_ROSTER_SIZE = 5;
    static constexpr int STEP_CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE = 50;
    static constexpr int STEP_POST_FTUX_CAR_PAYOFF_MAIN_MENU = 60;
    /// The challenge zone's call-to-action flag for this run of the app (it
    /// lives as long as the process, never saved); the main menu's buttons
    /// copy it when they initialize and its new-challenge hint stays quiet
    /// while it is set.
    static inline bool m_CTAHintUsed = false;

    ChallengeManager();
    ~ChallengeManager() override;

    /// Keeps the challenge zone's UI manager, then the plain set-up.
    void Initialize(ChallengeZoneUIManager* challengeZoneUIManager);
    /// Takes the services, settles the type and the offered challenge, sets
    /// up the onboarding players at their step, and hides the cards panel.
    void Initialize();
    /// The reaction to a tap: false (touch handling back on) at the step
    /// after the first car payoff; otherwise the one-second delay starts and
    /// the tap sound plays.
    bool SetupChallenge();
    /// Chooses the offered challenge, records it and opens its mode.
    bool ChallengeChosen();
    /// Keeps the cards panel hidden.
    void UpdateChallenges();
    /// The card's timer panel, when it has one: its countdown to the next day
    /// starts with the first refresh, and it shows while every challenge of
    /// the day is completed.
    void UpdateTimerPanelVisual();
    /// Shows the cards panel with its daily card popping in: from scale 0
    /// back to its own over 1 s after 1 s, then its onboarding particles.
    void SetFtuxChallengeCardsActive(ChallengeZoneUIManager* uiManager);
    /// The daily card open (ACTIVE) at scale 0, then its pop-in.
    void SetChallengeCardsStatus();
    /// Stops the delay and forgets the onboarding cars.
    void CleanUp();

    const std::string& ChallengeID() const { return m_ChallengeID; }
    GameEnums::eChallengeType ChallengeType() const { return m_ChallengeType; }
    void SetChallengeType(GameEnums::eChallengeType type) { m_ChallengeType = type; }
    Engine::Vector2Int ProgressionInfo() const { return m_ProgressionInfo; }
    /// The cars of the onboarding race once set up: the player's, then the computer's.
    const std::shared_ptr<VehicleDefinition>& FtuxPlayerVehicle() const { return m_FtuxPlayerVehicle; }
    const std::vector<GameEnums::eVehicleID>& FtuxAIRoster() const { return m_FtuxAIRoster; }
    bool FtuxVehiclesSetup() const { return m_FtuxVehiclesSetup; }
    /// The onboarding car was asked to be shown (not when arriving from the zone's own action).
    bool FtuxVehicleShown() const { return m_FtuxVehicleShown; }
    /// The onboarding car standing under the anchor once loaded (it owns its asset).
    GridObject* FtuxVehicleGridObject() const { return m_FtuxVehicleGridObject.get(); }
    /// Player one's portrait of the onboarding car, once it was photographed.
    const std::shared_ptr<Engine::RenderTexture>& FtuxVehiclePortrait() const { return m_FtuxVehiclePortrait; }

    /// The smallest 32-bit integer when absent.
    static int LastSelectedChallengeIndex();
    /// (0, 0) when absent or not two integers joined by '_'.
    static Engine::Vector2Int LastSelectedChallengeProgressionInfo();
    /// "x_y" of the two numbers, and back; a malformed text reads (0, 0).
    static std::string ProgressionInfoText(Engine::Vector2Int info);
    static Engine::Vector2Int ParseProgressionInfo(std::string_view text);

    static void DescribeFields(Engine::FieldTable<ChallengeManager>& fields);

    Engine::Ref<RXLoadingScreen> m_ChallengeAcceptedLoadingScreen;  // passed to the flow with the choice
    Engine::Ref<CarsRenderSetup> m_CarsRenderSetup;                 // photographs the onboarding car
    Engine::Ref<Engine::Transform> m_PlayerVehicleAnchor;           // under it the onboarding car stands
    Engine::Ref<Engine::GameObject> m_CarLights;                    // on while the onboarding car is shown
    Engine::Ref<Engine::GameObject> m_CardsPanel;                   // optional, holds the daily card
    Engine::Ref<DailyProgressionCard> m_DailyProgressionCard;       // optional, the card's daily card
    Engine::Ref<ChallengeZoneComebackPanel> m_TimerPanel;           // optional, the next-day countdown
    GameEnums::eChallengeType m_ChallengeType = GameEnums::eChallengeType::NONE;  // NONE follows the current type

protected:
    void Update() override;
    /// A car load still under way is given up.
    void OnDestroy() override;

private:
    void SetupFtuxVehicleDefinitions();
    void LoadFtuxVehicles();
    void OnFtuxVehicleLoaded(::Tamsel::Assets::IAssetHandle<>& loaded);
    void OnFtuxVehicleDisposed(::Tamsel::Assets::IAssetHandle<>& disposed);
    void OnFtuxVehicleInstantiated(Engine::GameObject* node, const ::Tamsel::Assets::AssetHandlePtr& handle);
    void UnloadFtuxVehicleHandle();
    void OnChallengeTimerDone();

    ChallengeProgressionManager* m_Service = nullptr;  // taken at set-up
    IFtuxProgress* m_Ftux = nullptr;                   // taken at set-up; may be absent
    Engine::Vector2Int m_ProgressionInfo{0, 0};        // the offered challenge's place in its progression
    std::string m_ChallengeID;                         // the offered challenge's map name
    ::Tamsel::Utilities::Timer m_ChallengeTimer;       // the delay between the tap and the choice
    std::shared_ptr<VehicleDefinition> m_FtuxPlayerVehicle;
    std::vector<GameEnums::eVehicleID> m_FtuxAIRoster;
    bool m_FtuxVehiclesSetup = false;
    bool m_FtuxVehicleShown = false;
    ::Tamsel::Assets::AssetHandlePtr m_FtuxVehicleHandle;  // the onboarding car's load, until the car owns it
    Engine::Ref<GridObject> m_FtuxVehicleGridObject;       // the onboarding car once instantiated
    std::shared_ptr<Engine::RenderTexture> m_FtuxVehiclePortrait;
    ChallengeZoneUIManager* m_ChallengeZoneUIManager = nullptr;  // when the card is the zone's
    Engine::Vector3 m_DailyCardScale = Engine::Vector3::one;     // the daily card's own scale
    Engine::Tweening::Sequence m_PopInSequence;                  // the daily card's pop-in
};

}  // namespace Tamsel::Racing
