// The states of the race payoff screen, in the order the scene chains them:
// RacePayoffInitialization places the race's cars on the podium anchors and
// sets up the buttons, RacePayoffFtuxState applies the onboarding's rules,
// and RacePayoffAnnouncement plays the portal with the winner's names. The
// entrance sequences' signals reach them by name (OnCarsExitingPortal,
// OnCarsExitingScene, AutoGoToMainMenu).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/SequenceAsset.h"
#include "game/framework/enums/GameEnums.h"
#include "game/rendering/AssetLoader.h"
#include "game/stage/payoff/RacePayoffContext.h"

namespace Engine {
class Director;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class RacePayoffAlphaController;
class RacePayoffUIManager;
class UnsupportedLanguagesSwapper;

class RacePayoffInitialization : public RacePayoffState {
public:
    static constexpr float MONSTER_TRUCK_SCALE = 0.7f;
    static constexpr std::string_view ALL_VEHICLE_VISUALS = "AllVehicleVisuals";

    // Set in the scene.
    Engine::Ref<Engine::Transform> m_WinnerVehicleAnchor;
    Engine::Ref<Engine::Transform> m_LoserVehicleAnchor;
    std::vector<Engine::Ref<Engine::Transform>> m_MultiLosersAnchor;  // one per car beside the winner
    Engine::Ref<RacePayoffAlphaController> m_PayoffAlphaController;   // the fader of the payoff renderers
    Engine::Ref<RacePayoffUIManager> m_PayoffUI;
    Engine::Ref<Engine::Director> m_Director;                  // plays the entrance
    std::shared_ptr<Engine::SequenceAsset> m_2PTimeLineAsset;  // the entrance of two cars
    std::shared_ptr<Engine::SequenceAsset> m_6PTimeLineAsset;  // the entrance of up to six cars

    /// Places the cars, sets the buttons up and moves on.
    void StartState() override;
    /// Unloads the cars loaded by path and cleans the buttons and the fader up.
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<RacePayoffInitialization>& f);

private:
    /// Parents the visual to the anchor with an identity local pose.
    static void PlaceOnAnchor(Engine::GameObject* visual, Engine::Transform* anchor);
    void PlaceHandedVisuals(const std::vector<Engine::GameObject*>& visuals, GameEnums::ePlayerID winner);
    void LoadByPath(GameEnums::ePlayerID winner, GameEnums::ePlayerID loser);
    void OnHandleLoaded(const Assets::AssetLoader::HandlePtr& handle);

    Assets::AssetLoader::HandlePtr m_WinnerAssetHandle;  // the winner's car, loaded by path
    Assets::AssetLoader::HandlePtr m_LoserAssetHandle;   // the other car, loaded by path
};

class RacePayoffFtuxState : public RacePayoffState, public Engine::INotificationReceiver {
public:
    Engine::Ref<RacePayoffUIManager> m_PayoffUI;

    /// Home becomes the main menu once the post-race track choice was seen; ends at once.
    void StartState() override;
    /// While the onboarding runs at step 80 or later: on to the main menu.
    void AutoGoToMainMenu();
    /// The winner's car presented by voice.
    void OnCarsExitingPortal();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<RacePayoffFtuxState>& f);
};

class RacePayoffAnnouncement : public RacePayoffState, public Engine::INotificationReceiver {
public:
    Engine::Ref<UnsupportedLanguagesSwapper> m_VehicleName;
    Engine::Ref<UnsupportedLanguagesSwapper> m_SkinName;
    Engine::Ref<Engine::Director> m_Director;  // the portal

    /// The portal's sound and sequence, and the winner's car and skin names.
    void StartState() override;
    void OnCarsExitingPortal();
    void OnCarsExitingScene();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<RacePayoffAnnouncement>& f);
};

}  // namespace Tamsel::Racing
