// The versus screen: the race's loading screen when car selection starts a
// race. It shows the human cars' portraits (rendered by car selection) with
// their names, shaking, plays the versus voice-overs, and in a one-player
// race loads the AI cars itself, portrays them on the portrait rig, slides
// their panels in one by one and hands the loaded cars to the race scene
// ("AICarGridObjects"), so the race does not load them again. It reports
// shown once the voice-overs and (one player) the slide-in are done; an AI
// car that fails to arrive counts as done and its racer leaves the race.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/content/assets/IAssetHandle.h"
#include "framework/core/utilities/Timer.h"
#include "game/framework/enums/GameEnums.h"
#include "game/racing/mode/RXLoadingScreen.h"

namespace Engine {
class Animator;
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class RenderTexture;
class Texture;
class Transform;
}  // namespace Engine

namespace Tamsel::UI::Components::Text {
class BoundedText;
}

namespace Tamsel::Racing {

class CarsRenderSetup;
class EliteUIPanel;
class GridObject;
class VehicleVisual;

namespace Players {
class PlayerData;
}

class RacingModeLoadingScreen : public RXLoadingScreen {
public:
    using ePlayerID = GameEnums::ePlayerID;
    using BoundedText = UI::Components::Text::BoundedText;

    /// The screen's template among the built-in resources.
    static constexpr std::string_view TEMPLATE_PATH = "LoadingScreen/Prefabs/RacingModeLoadingScreen";
    static constexpr std::string_view IN_TRIGGER = "In";
    static constexpr std::string_view IDLE_TRIGGER = "Idle";
    static constexpr std::string_view OUT_TRIGGER = "Out";
    static constexpr std::string_view TEXTURE_KEY = "_MainTex";
    static constexpr std::string_view PLAYER_ONE_VEHICLE_RENDER_TEXTURE = "PlayerOneVehicleRenderTexture";
    static constexpr std::string_view PLAYER_TWO_VEHICLE_RENDER_TEXTURE = "PlayerTwoVehicleRenderTexture";
    static constexpr std::string_view AI_CAR_GRID_OBJECTS = "AICarGridObjects";
    static constexpr float SHAKING_ANIMATION_DURATION = 10.0f;
    static constexpr int ORANGE_COLOR_INDEX = 1;
    static constexpr int GREEN_COLOR_INDEX = 2;
    static constexpr int COLOR_RAMPS_COUNT = 3;
    static constexpr float NORMAL_CAR_QUAD_SCALE_UP_MULTIPLIER_IPAD = 1.2f;
    static constexpr float MONSTER_TRUCK_QUAD_SCALE_UP_MULTIPLIER_IPAD = 1.0f;
    static constexpr float NORMAL_CAR_QUAD_SCALE_UP_MULTIPLIER_IPHONE = 1.0f;
    static constexpr float MONSTER_TRUCK_QUAD_SCALE_UP_MULTIPLIER_IPHONE = 0.8f;
    static constexpr float MONSTER_TRUCK_ANCHOR_SCALE = 0.75f;
    static constexpr float AI_CAR_ENTRANCE_INTERVAL = 0.5f;  // seconds between two AI panels
    static constexpr float DEFAULT_VOICE_OVER_DURATION = 1.0f;
    static constexpr Engine::Vector3 MULTIPLAYER_SHAKING_STRENGTH{5.0f, 0.0f, 0.0f};
    static constexpr Engine::Vector3 SINGLE_SHAKING_STRENGTH{0.0f, 2.5f, 0.0f};

    RacingModeLoadingScreen();
    ~RacingModeLoadingScreen() override;

    /// The entrance sounds of the AI panels, in order.
    const std::vector<std::string> AI_CAR_ENTRANCE{"RXNA_TS_VsScreen_1", "RXNA_TS_VsScreen_2", "RXNA_TS_VsScreen_3",
                                                   "RXNA_TS_VsScreen_4", "RXNA_TS_VsScreen_5"};

    // Set in the screen's template.
    Engine::Ref<Engine::Animator> m_Animator;  // triggers "In", "Idle", "Out"
    Engine::Ref<Engine::MeshFilter> m_LeftBackgroundMeshFilter;
    Engine::Ref<Engine::MeshFilter> m_RightBackgroundMeshFilter;
    Engine::Ref<Engine::MeshRenderer> m_SpeedLineMeshRenderer;
    std::vector<std::shared_ptr<Engine::Texture>> m_AnimatedSpeedlineTexturesPool;
    float m_SpeedLinesTimePerFrame = 0.1f;
    Engine::Ref<Engine::MeshRenderer> m_HumanPlayerOneCarMeshRenderer;
    Engine::Ref<Engine::MeshRenderer> m_HumanPlayerTwoCarMeshRenderer;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_AIPlayerCarMeshRenderers;  // players 2 to 6
    std::vector<Engine::Ref<EliteUIPanel>> m_AIRenderTexturePanels;
    Engine::Ref<BoundedText> m_HumanPlayerOneCarName;
    Engine::Ref<BoundedText> m_HumanPlayerTwoCarName;
    std::vector<Engine::Ref<Engine::Transform>> m_AIVehicleAnchors;  // index = player id − 2
    Engine::Ref<CarsRenderSetup> m_CarsRenderSetup;

    void Show(Callback onShown, const ParameterDictionary& flowParameters) override;
    void OnShowSequenceStarted() override;

    // Animation events of the screen's animator.
    void OnInAnimationDone();
    void OnOutAnimationDone();

    /// The portraits shown, by player.
    const std::map<ePlayerID, std::shared_ptr<Engine::Texture>>& CarRenderTextures() const {
        return m_CarRenderTextures;
    }
    /// The AI cars that arrived, by player (handed to the race once all are resolved).
    const std::map<ePlayerID, Engine::Ref<GridObject>>& LoadedAICars() const { return m_AILoadedVehicleGridObjects; }
    bool AICarSequenceDone() const { return m_AICarSequenceDone; }
    int CurrentSpeedLineFrame() const { return m_CurrentTextureIndex; }

    static void DescribeFields(Engine::FieldTable<RacingModeLoadingScreen>& fields);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// The screen reports shown itself, after its voice-overs and cars.
    void PlayShowSequence() override {}
    /// "Out"; the end of its animation reports the screen hidden.
    void PlayHideSequence() override;

private:
    using AssetHandle = Assets::IAssetHandle<>;
    using AssetHandlePtr = Assets::AssetHandlePtr;
    using ShakeTargets = std::vector<Engine::Transform*>;

    bool IsTwoPlayerRace() const;
    bool HasParameter(std::string_view key) const;
    void DuplicateMaterials();
    void SetupHumanPortraits();
    void SetupNames();
    void StartShaking();
    void PlayVoiceOvers();
    void LoadAICars();
    void LoadAICar(ePlayerID playerId);
    void OnAICarLoaded(AssetHandle& handle);
    void OnAICarDisposed(AssetHandle& handle);
    void OnAICarInstantiated(Engine::GameObject* node, const AssetHandlePtr& handle);
    void DropAICar(const AssetHandlePtr& handle, std::string_view why);
    /// The racer leaves the race: the game status forgets it.
    void DropAIPlayer(ePlayerID playerId, std::string_view why);
    void CheckAllAICarsResolved();
    void RenderAIPortraits();
    void ShowAICars();
    void HandOverAICars();
    void OnSpeedlineTimerDone();
    void OnVoiceoverDone();
    void OnShowAICarSequenceDone();
    void ReportShown();
    void SetSpeedLinesShown(bool shown);
    static void SetQuadTexture(Engine::MeshRenderer* quad, const std::shared_ptr<Engine::Material>& material,
                               const std::shared_ptr<Engine::Texture>& texture);
    std::shared_ptr<Players::PlayerData> AIPlayer(ePlayerID playerId) const;

    ParameterDictionary m_Parameters;  // this change's, without "CustomLoadingScreen"
    ::Tamsel::Utilities::Timer m_SpeedLinesTimer;
    ::Tamsel::Utilities::Timer m_VoiceOverTimer;
    int m_CurrentTextureIndex = 0;
    std::vector<std::shared_ptr<Engine::Mesh>> m_DuplicatedMeshes;  // both background halves
    std::shared_ptr<Engine::Material> m_SpeedLineMaterial;
    std::shared_ptr<Engine::Material> m_HumanPlayerOneMaterial;
    std::shared_ptr<Engine::Material> m_HumanPlayerTwoMaterial;
    std::map<ePlayerID, std::shared_ptr<Engine::Material>> m_AIMaterials;
    Engine::Tweening::Sequence m_HumanCarsShakingSequence;
    std::vector<Engine::Tweening::Tween> m_AICarsShakingSequences;
    Engine::Tweening::Sequence m_ShowAICarSequence;
    std::map<ePlayerID, std::shared_ptr<Engine::Texture>> m_CarRenderTextures;
    std::vector<AssetHandlePtr> m_AIVehicleAssetLoaders;
    std::map<const AssetHandle*, ePlayerID> m_AILoaderPlayers;  // whose car each load is
    std::map<ePlayerID, Engine::Ref<GridObject>> m_AILoadedVehicleGridObjects;
    std::map<ePlayerID, Engine::Ref<VehicleVisual>> m_AILoadedVisuals;
    std::map<ePlayerID, std::shared_ptr<Players::PlayerData>> m_AIPlayerDatas;
    int m_AICarsLoaded = 0;  // AI cars instantiated
    bool m_AICarsLoading = false;
    bool m_AICarSequenceDone = false;
    bool m_ReportedShown = false;
    int m_CurrentAICarEntrance = -1;
};

}  // namespace Tamsel::Racing
