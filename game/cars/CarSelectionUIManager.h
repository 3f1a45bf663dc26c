// What one player of car selection sees of their choice: the selected card,
// the chosen car loaded onto the podium (one car at most; only the latest
// tap's car is placed, a superseded load or instance is released), the
// nameplate with the car's names and its edges as buttons with voice-overs,
// the edge panel that re-sorts the card list (from ten unlocked cars), and
// the back and customisation buttons. On a two-player screen the choice
// marks the same car in the other player's list as taken.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/content/assets/IAssetHandle.h"
#include "game/cars/PodiumCarLoader.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Engine {
class Camera;
class MeshRenderer;
class Material;
class RenderTexture;
class Transform;
}  // namespace Engine
namespace Tamsel::UI {
class UIButton;
}
namespace Tamsel::UI::Components::Text {
class LocalizedText;
}

namespace Tamsel::Racing {

class CarCardInfo;
class CarCardScrollData;
class CarCardVisualPool;
class CarSelectionContext;
class CarSelectionDisplayEdge;
class EdgeButton;
class EliteUIPanel;
class GridObject;
class IVehicleCatalog;
class PulsingSpriteUIButtonEffects;
class VehicleDefinition;
class VehicleVisual;

class CarSelectionUIManager : public Engine::Behaviour {
public:
    using AssetHandlePtr = std::shared_ptr<Tamsel::Assets::IAssetHandle<Engine::GameObject>>;

    static constexpr float MONSTER_TRUCK_ANCHOR_MULTIPLIER = 0.75f;
    static constexpr int MINIMUM_UNLOCKED_CARS_COUNT_FOR_EDGE_SORTING = 10;
    // The podium circle's grey level of each player.
    static constexpr float ORANGE_COLOR_RAMP_MULTIPLIER = 200.0f / 255.0f;
    static constexpr float GREEN_COLOR_RAMP_MULTIPLIER = 130.0f / 255.0f;
    static constexpr float MAX_ALPHA = 1.0f;
    static constexpr std::string_view COLOR_SHADER_KEY = "_Color";
    static constexpr std::string_view CUSTOMIZATION_ACTION = "GO_TO_CAR_CUSTOMIZATION";
    static constexpr std::string_view EDGE_INTRO_VOICEOVER = "EDGE_INTRO_ALT_SEQUENCE";
    static constexpr std::string_view PLAYER_ONE_LAYER = "RaceCam";
    static constexpr std::string_view PLAYER_TWO_LAYER = "RaceCam2";
    static constexpr float EDGE_INTRO_STEP = 0.5f;

    /// Records the podium scale; connects back, customisation and (with ten
    /// unlocked cars) the magnifying glass, else hides the edge panel; sets
    /// up the sort buttons; then shows the card the list selected, or an
    /// empty nameplate without one; tints the podium circle for the player.
    void Initialize(bool isMultiplayer);
    /// Forgets the cards, the car and the connections; stops the sequences.
    void CleanUp();

    /// The card the list selected becomes current and its car is loaded.
    void SetupInitialSelectedCar();
    /// `card` becomes current: the other list's card of the same car is
    /// marked as taken by this player (the earlier mark released first).
    void SetCurrentSelectedCard(const std::shared_ptr<CarCardInfo>& card);
    void UnselectCurrentSelectedCard();
    /// Replaces the podium's car with the current card's: the car on the
    /// podium and any pending load are released first.
    void LoadCurrentSelectedCar();
    void SetNameplateText(const std::string& carName, const std::string& skinName);
    void SetupCarEdgesOnDisplay(const std::vector<Vehicles::eVehicleEdgeType>& edges);
    void DisableCarEdgesOnDisplay();
    void StopCarEdgesSequence();
    /// The onboarding's introduction: the voice-over, then each display edge pulses in turn.
    void TriggerCarEdgesIntro();
    /// The podium car's renderers go to this player's camera layer.
    void SetNewMultiplayerLayer();
    /// The device's back: OnBackButtonFired.
    virtual void TriggerBackButtonAction();
    /// Leaves the screen through m_BackButtonFlowAction.
    virtual void OnBackButtonFired();
    void OnCustomizationButtonFired();
    /// Slides the edge panel in when hidden, else out.
    void ToggleEdgePanel();
    void PlayRaceButtonCallToActionSequence();
    void StopRaceButtonCallToActionSequence();
    void RepositionRenderTextureCamera(Engine::Camera* camera, const VehicleDefinition* definition,
                                       Engine::Transform* monsterTruckAnchor, Engine::Transform* normalCarAnchor);
    void TakeCameraScreenshot(const std::shared_ptr<Engine::RenderTexture>& renderTexture, Engine::Camera* camera);

    // --- Properties ---
    const std::shared_ptr<VehicleDefinition>& LoadedVehicleDefinition() const { return m_LoadedVehicleDefinition; }
    GridObject* LoadedVehicleGridObject() const;
    void SetLoadedVehicleGridObject(GridObject* gridObject);
    VehicleVisual* LoadedVisual() const;
    CarCardInfo* CurrentSelectedCarCard() const { return m_CurrentSelectedCarCard.lock().get(); }
    void SetCurrentSelectedCarCard(const std::shared_ptr<CarCardInfo>& card) { m_CurrentSelectedCarCard = card; }
    const std::string& BackButtonFlowAction() const { return m_BackButtonFlowAction; }
    void SetBackButtonFlowAction(std::string action) { m_BackButtonFlowAction = std::move(action); }
    const std::string& InitialSelectedCarId() const { return m_InitialCarId; }
    int CarSelectedCount() const { return m_CarSelectedCount; }
    CarCardScrollData* CurrentScrollData() const;
    CarCardScrollData* OtherPlayerScrollData() const;
    UI::UIButton* RaceButton() const;
    UI::UIButton* BackButton() const;
    EliteUIPanel* RaceButtonPanel() const;
    EliteUIPanel* BackButtonPanel() const;
    EliteUIPanel* EdgePanel() const;
    const std::vector<Engine::Ref<EdgeButton>>& SortByEdgeButtons() const { return m_SortByEdgeButtons; }
    const std::vector<Engine::Ref<CarSelectionDisplayEdge>>& DisplayEdges() const { return m_DisplayEdges; }
    Racing::CarCardVisualPool* GetCarCardVisualPool() const;
    Racing::CarSelectionContext* GetCarSelectionContext() const;
    /// This player's id (its context's; PLAYER_ONE without one).
    GameEnums::ePlayerID PlayerId() const;
    bool IsMultiplayer() const { return m_IsMultiplayer; }
    CarCardInfo* OtherPlayerAlreadySelectedCardInfo() const {
        return m_OtherPlayerAlreadySelectedCardInfo.lock().get();
    }
    /// The load not yet placed on the podium, or none.
    const AssetHandlePtr& PendingVehicleAsset() const { return m_PodiumCar.PendingAsset(); }
    /// The back actions this manager triggered.
    int BackButtonActions() const { return m_BackButtonActions; }

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<CarSelectionUIManager>& f);

    /// The podium circle's own material copy (none before initialisation or without a circle).
    Engine::Material* PodiumCircleMaterial() const { return m_PodiumCircleSharedMaterial.get(); }

    // Set in the scene.
    Engine::Ref<Racing::CarSelectionContext> m_CarSelectionContext;
    Engine::Ref<UI::UIButton> m_BackButton;
    Engine::Ref<UI::UIButton> m_RaceButton;
    Engine::Ref<UI::UIButton> m_MagnifyingGlassButton;
    Engine::Ref<UI::UIButton> _customizationButton;
    Engine::Ref<EliteUIPanel> m_EdgePanel;
    Engine::Ref<EliteUIPanel> m_RaceButtonPanel;
    Engine::Ref<EliteUIPanel> m_BackButtonPanel;
    std::vector<Engine::Ref<EdgeButton>> m_SortByEdgeButtons;
    Engine::Ref<CarCardScrollData> m_CurrentScrollData;
    std::vector<Engine::Ref<CarSelectionDisplayEdge>> m_DisplayEdges;
    Engine::Ref<UI::Components::Text::LocalizedText> m_CarNameText;
    Engine::Ref<UI::Components::Text::LocalizedText> m_SkinNameText;
    Engine::Ref<Engine::Transform> m_VehicleAnchor;
    Engine::Ref<Engine::MeshRenderer> m_PodiumCircleRenderer;
    Engine::Ref<Racing::CarCardVisualPool> m_CarCardVisualPool;
    Engine::Ref<CarCardScrollData> m_OtherPlayerScrollData;
    Engine::Ref<PulsingSpriteUIButtonEffects> m_RaceButtonEffects;
    std::string m_BackButtonFlowAction{"CLOSE"};

private:
    /// The car on the podium destroyed and forgotten.
    void DestroyLoadedCar();
    /// The newest pick's car is on the podium: its layer, definition and the context told.
    void OnCarPlaced();
    void DisconnectButtons();

    std::weak_ptr<CarCardInfo> m_CurrentSelectedCarCard;  // owned by its scroll item
    std::string m_InitialCarId;                           // the card selected when the screen opened
    int m_CarSelectedCount = 0;                           // selections after the initial one
    bool m_IsMultiplayer = false;
    PodiumCarLoader m_PodiumCar{this, "CarSelectionUIManager"};  // the placed car and the pending load
    std::shared_ptr<VehicleDefinition> m_LoadedVehicleDefinition;
    IVehicleCatalog* m_VehicleProgressionManager = nullptr;
    std::weak_ptr<CarCardInfo> m_OtherPlayerAlreadySelectedCardInfo;  // the other list's card this choice marked
    std::shared_ptr<Engine::Material> m_PodiumCircleSharedMaterial;   // the podium circle's own copy
    Engine::Vector3 m_DefaultScale{1, 1, 1};
    Engine::Tweening::Sequence m_CarEdgeIntroSequence;
    int m_BackButtonActions = 0;
};

}  // namespace Tamsel::Racing
