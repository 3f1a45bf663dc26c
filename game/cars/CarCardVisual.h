// The look of one car card: its background, car picture, edge icons, the
// lock shown when the other player took the car and the "new" badge, with
// a scale, position and colours per card state. Visuals are pooled and lent
// to the scroll items on screen, so one visual shows many cards over time;
// every refresh sets its colours from the white base, so a reused visual
// never keeps an earlier card's tint.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/cars/CarCardInfo.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class ISeasonalVisuals;

class CarCardVisual : public Engine::Behaviour {
public:
    using eCardState = CarCardInfo::eCarCardState;
    using Edge = Vehicles::eVehicleEdgeType;

    // Grey levels the card shader maps onto colour ramps.
    static constexpr float GREEN_COLOR_RAMP_MULTIPLIER = 200.0f / 255.0f;
    static constexpr float BLUE_COLOR_RAMP_MULTIPLIER = 165.0f / 255.0f;
    static constexpr float ORANGE_COLOR_RAMP_MULTIPLIER = 125.0f / 255.0f;
    static constexpr float GRAY_COLOR_RAMP_MULTIPLIER = 50.0f / 255.0f;
    static constexpr float THREE_QUARTER_ALPHA = 0.75f;
    static constexpr float HALF_ALPHA = 0.5f;
    static constexpr float MAX_ALPHA = 1.0f;
    // A selected card on the two-player screen moves towards its player's side.
    static constexpr float X_POSITION_SCALED_OFFSET = 30.0f;
    static constexpr float Z_POSITION_SCALED_OFFSET = -25.0f;
    static constexpr float Z_POSITION_SCALED_ORIGINAL = -5.0f;
    static constexpr std::string_view EDGES_4_SPRITE = "UI_CarCard_4Edge_GS";
    static constexpr std::string_view EDGES_3_SPRITE = "UI_CarCard_3Edge_GS";
    static constexpr std::string_view BACKGROUND_FREE = "UI_CarCard_Grayscale";
    static constexpr std::string_view ALREADY_SELECTED_LOCK_P1 = "UI_CarCard_LockP1";
    static constexpr std::string_view ALREADY_SELECTED_LOCK_P2 = "UI_CarCard_LockP2";
    static constexpr std::string_view EDGE_SPRITE_PUSH_SUFFIX = "Push";
    /// The flow action that opens the two-player car selection.
    static constexpr std::string_view MULTIPLAYER_ACTION_KEY = "GO_TO_CAR_SELECTION_MULTIPLAYER";

    /// An edge's icon and background sprites (the display edges use them too).
    static const std::map<Edge, std::string_view>& EDGE_ID_TO_EDGE_ICON_SPRITE();
    static const std::map<Edge, std::string_view>& EDGE_ID_TO_EDGE_BACKGROUND_SPRITE();

    /// Switches a sprite to the named frame of its atlas; without an atlas
    /// the name is recorded (the art is not loaded). Nothing for none.
    static void ShowSprite(Sprites::TamselSprite* sprite, std::string_view name);

    // Per instance, set at construction.
    const Engine::Vector3 CAR_SELECTED_SCALE_UP{1.2f, 1.2f, 1.2f};
    const float CAR_SELECTED_Z_OFFSET = -7.0f;
    const Engine::Vector3 MONSTER_TRUCKS_LOCAL_POSITION{-0.1f, 8.2f, -5.27f};
    const Engine::Vector3 NORMAL_CAR_LOCAL_POSITION{0.0f, 0.0f, -7.0f};

    /// Lent to a card: records the resting scale and position of the spot,
    /// shows the "new" badge for a new car, refreshes and sets up the edges.
    void Init(CarSelectionUIManager* uiManager, const std::shared_ptr<CarCardInfo>& carCardInfo);
    /// Scale, position, background, containers, picture, edge colours,
    /// edge holder and lock for the card's state.
    void UpdateCardVisual();
    /// The UI manager's nameplate and display edges show the card.
    void UpdateSceneVisual();
    /// The lock of the player who took the car (nothing for NONE).
    void SetAlreadySelectedLock(GameEnums::ePlayerID playerId);
    /// Back to the pool: the card and UI manager forgotten.
    void CleanUp();

    /// Chooses the background's sprite and grey level for the card's state
    /// (m_CardBackgroundSprite, m_CardBackgroundColor); the refresh then
    /// applies them. The race-challenge card adds its star.
    virtual void SetupCarCardBackground();
    void SetupCarCurrentVisualState();
    void SetupCardCarSprite();
    void SetupCardCarEdgesColor();
    void SetupCarEdgesHolder();
    void SetupCardCarEdges();

    UI::UIButton* MapButton() const { return m_CardButton.get(); }
    CarCardInfo* GetCarCardInfo() const { return m_CarCardInfo.lock().get(); }
    /// The shown card's state (NONE without a card) and car (none without one).
    eCardState CardState() const;
    std::shared_ptr<VehicleDefinition> CardDefinition() const;

    static void DescribeFields(Engine::FieldTable<CarCardVisual>& f);

    // Set in the template.
    Engine::Ref<UI::UIButton> m_CardButton;
    Engine::Ref<Sprites::TamselSprite> m_CardBackground;
    Engine::Ref<Sprites::TamselSprite> m_CardCarSprite;
    Engine::Ref<Sprites::TamselSprite> m_AlreadySelectedLock;
    Engine::Ref<Sprites::TamselSprite> m_EdgeHolder;
    Engine::Ref<Engine::GameObject> _newIcon;               // may be absent
    Engine::Ref<ISeasonalVisuals> _seasonalVisualsManager;  // the season's looks; may be absent
    Engine::Ref<Engine::GameObject> m_UnlockedEdgesContainer;
    Engine::Ref<Engine::GameObject> m_LockedEdgesContainer;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_CarEdges;            // one slot per possible edge
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_CarEdgeBackgrounds;  // the same slots' backgrounds

    // The background chosen by SetupCarCardBackground.
    std::string m_CardBackgroundSprite{BACKGROUND_FREE};
    Engine::Color m_CardBackgroundColor{1, 1, 1, 1};
    /// The player whose list shows this visual (from its UI manager's context).
    GameEnums::ePlayerID m_SelectingPlayer = GameEnums::ePlayerID::PLAYER_ONE;

protected:
    std::weak_ptr<CarCardInfo> m_CarCardInfo;  // the card shown; owned by its scroll item
    Engine::Ref<CarSelectionUIManager> m_CarSelectionUIManager;
    Engine::Vector3 m_CardOriginalScale{1, 1, 1};
    Engine::Vector3 m_CardSelectedScale{1.2f, 1.2f, 1.2f};
    Engine::Vector3 m_CardOriginalLocalPosition;
    Engine::Vector3 m_CardSelectedLocalPosition;
};

}  // namespace Tamsel::Racing
