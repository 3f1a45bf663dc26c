/*
 * Draws one card on a borrowed visual by reading the card's state and turning it into scale,
 * position, colours, sprites and active containers. Init takes the current transform as the
 * resting pose, then runs UpdateCardVisual and fills the edge slots. UpdateCardVisual can be
 * repeated after a state change, because it works from the recorded poses and not from the last
 * result. The card is held weakly, so a missing card reads as state NONE, and the helpers accept
 * absent sprites and objects.
 */
#include "game/cars/CarCardVisual.h"

#include "game/framework/rendering/ISeasonalVisuals.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/definitions/VehicleDefinition.h"

namespace Tamsel::Racing {

namespace {

using Flow::FlowManager;
using Sprites::TamselSprite;

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Switches the whole object that carries the sprite, not just its drawing.
void SetActive(TamselSprite* sprite, bool active) {
    if (sprite != nullptr) sprite->gameObject()->SetActive(active);
}

void SetColor(TamselSprite* sprite, const Engine::Color& color) {
    if (sprite != nullptr) sprite->SetColor(color);
}

bool OnMultiplayerScreen() {
    return !FlowManager::IsInstanceNull() &&
           FlowManager::Instance()->LastUsedActionKey() == CarCardVisual::MULTIPLAYER_ACTION_KEY;
}

}  // namespace

const std::map<CarCardVisual::Edge, std::string_view>& CarCardVisual::EDGE_ID_TO_EDGE_ICON_SPRITE() {
    // Built at the first call and shared by later ones, so the returned reference stays valid for
    // callers to keep.
    static const std::map<Edge, std::string_view> table = {
        {Edge::BOOST_SPEED, "UI_Icon_Boost"}, {Edge::LIGHTWEIGHT, "UI_Icon_Light"}, {Edge::STURDY, "UI_Icon_Heavy"},
        {Edge::TOP_SPEED, "UI_Icon_Speed"},   {Edge::TRACTION, "UI_Icon_Drift"},    {Edge::TRICKSTER, "UI_Icon_Stunt"}};
    return table;
}

const std::map<CarCardVisual::Edge, std::string_view>& CarCardVisual::EDGE_ID_TO_EDGE_BACKGROUND_SPRITE() {
    static const std::map<Edge, std::string_view> table = {
        {Edge::BOOST_SPEED, "UI_Boost"}, {Edge::LIGHTWEIGHT, "UI_Light"}, {Edge::STURDY, "UI_Heavy"},
        {Edge::TOP_SPEED, "UI_Speed"},   {Edge::TRACTION, "UI_Drift"},    {Edge::TRICKSTER, "UI_Stunt"}};
    return table;
}

void CarCardVisual::ShowSprite(TamselSprite* sprite, std::string_view name) {
    if (sprite == nullptr) return;
    // A negative id means the atlas has no such name, so the switch is skipped. The next line then
    // records the name if the switch did not already make it current.
    if (sprite->AtlasData() != nullptr && sprite->GetSpriteIdFromName(name) >= 0) sprite->SwitchSprite(name);
    if (sprite->CurrentSprite() != name) sprite->SetCurrentSprite(std::string(name));
}

CarCardVisual::eCardState CarCardVisual::CardState() const {
    // The card is looked up afresh on each call, so the state follows the card without a copy here
    // that could go stale.
    const CarCardInfo* card = GetCarCardInfo();
    return card ? card->CurrentCardState() : eCardState::NONE;
}

std::shared_ptr<VehicleDefinition> CarCardVisual::CardDefinition() const {
    const CarCardInfo* card = GetCarCardInfo();
    return card ? card->VehicleDefinition() : nullptr;
}

// The caller must have set the parent, position and scale already. Borrowed at position (0, 0, 0)
// and scale 1, the visual rests there and its selected position becomes (0, 0, -7) with scale 1.2.
void CarCardVisual::Init(CarSelectionUIManager* uiManager, const std::shared_ptr<CarCardInfo>& carCardInfo) {
    m_CarSelectionUIManager = uiManager;
    m_CarCardInfo = carCardInfo;
    m_SelectingPlayer = uiManager ? uiManager->PlayerId() : GameEnums::ePlayerID::PLAYER_ONE;
    m_CardSelectedScale = CAR_SELECTED_SCALE_UP;
    // The resting pose must be read before UpdateCardVisual moves and scales the transform; read
    // afterwards, a selected card would rest at its enlarged size.
    m_CardOriginalScale = transform()->localScale();
    m_CardOriginalLocalPosition = transform()->localPosition();
    m_CardSelectedLocalPosition = m_CardOriginalLocalPosition;
    m_CardSelectedLocalPosition.z += CAR_SELECTED_Z_OFFSET;
    const auto definition = CardDefinition();
    // Set both ways, so a reused visual loses the badge when its next card has no new car.
    if (_newIcon) _newIcon->SetActive(definition && definition->IsNewVehicle());
    UpdateCardVisual();
    // The edge icons depend on the card and not on its state, so they are filled here once and not
    // at each refresh.
    SetupCardCarEdges();
    if (ISeasonalVisuals* seasonal = _seasonalVisualsManager.get()) seasonal->Initialize();
}

void CarCardVisual::UpdateCardVisual() {
    Engine::Transform* t = transform();
    Engine::Vector3 position = t->localPosition();
    // This pose lasts only for a state the switch does not handle, such as NONE; the handled
    // states overwrite it below.
    t->setLocalPosition({0.0f, position.y, Z_POSITION_SCALED_ORIGINAL});
    const eCardState state = CardState();
    switch (state) {
        case eCardState::SELECTED: {
            t->setLocalScale(m_CardSelectedScale);
            // Starts from the recorded position instead of adding an offset to the current one, so
            // repeated refreshes do not push the card further forward.
            t->setLocalPosition(m_CardSelectedLocalPosition);
            if (OnMultiplayerScreen()) {
                const float x = m_SelectingPlayer == GameEnums::ePlayerID::PLAYER_ONE ? X_POSITION_SCALED_OFFSET
                                                                                      : -X_POSITION_SCALED_OFFSET;
                // Replaces x and z but keeps the selected y. For a resting position of (0, 0, 0),
                // player one's card goes to (30, 0, -25) and player two's to (-30, 0, -25).
                t->setLocalPosition({x, t->localPosition().y, Z_POSITION_SCALED_OFFSET});
            }
            break;
        }
        case eCardState::UNSELECTED:
        case eCardState::LOCKED:
        case eCardState::ALREADY_SELECTED:
            t->setLocalScale(m_CardOriginalScale);
            t->setLocalPosition(m_CardOriginalLocalPosition);
            break;
        default:
            break;
    }
    // Must come before the next three lines, which apply the sprite name and colour it chooses. It
    // is virtual, so a derived card can change that choice without repeating the refresh.
    SetupCarCardBackground();
    ShowSprite(m_CardBackground.get(), m_CardBackgroundSprite);
    SetColor(m_CardBackground.get(), m_CardBackgroundColor);
    // The edge holder takes the same grey level as the background, so the two stay matched.
    SetColor(m_EdgeHolder.get(), m_CardBackgroundColor);
    SetupCarCurrentVisualState();
    SetupCardCarSprite();
    SetupCardCarEdgesColor();
    SetupCarEdgesHolder();
    const CarCardInfo* card = GetCarCardInfo();
    // This only picks the lock's sprite; whether the lock is visible was settled by
    // SetupCarCurrentVisualState.
    SetAlreadySelectedLock(card ? card->AlreadySelectedByPlayerId() : GameEnums::ePlayerID::NONE);
}

void CarCardVisual::SetupCarCardBackground() {
    float value = 1.0f;
    switch (CardState()) {
        case eCardState::SELECTED:
            // The selecting player decides the level: 125/255, about 0.49, for player one and
            // 200/255, about 0.78, for player two.
            value = m_SelectingPlayer == GameEnums::ePlayerID::PLAYER_ONE ? ORANGE_COLOR_RAMP_MULTIPLIER
                                                                          : GREEN_COLOR_RAMP_MULTIPLIER;
            break;
        case eCardState::ALREADY_SELECTED:
            value = GRAY_COLOR_RAMP_MULTIPLIER;
            break;
        case eCardState::UNSELECTED:
        case eCardState::LOCKED:
            value = BLUE_COLOR_RAMP_MULTIPLIER;
            break;
        default:
            break;
    }
    m_CardBackgroundSprite = BACKGROUND_FREE;
    // Red, green and blue are equal, so the colour carries one grey level at full alpha. A state
    // not handled above keeps 1.0, which is white.
    m_CardBackgroundColor = Engine::Color(value, value, value, MAX_ALPHA);
}

void CarCardVisual::SetupCarCurrentVisualState() {
    bool unlockedEdges = false;
    bool lockedEdges = false;
    bool holder = false;
    bool lock = false;
    // At most one of the two edge containers is shown. A card taken by a player shows the lock in
    // place of both containers and the holder.
    switch (CardState()) {
        case eCardState::UNSELECTED:
        case eCardState::SELECTED:
            unlockedEdges = holder = true;
            break;
        case eCardState::LOCKED:
            lockedEdges = holder = true;
            break;
        case eCardState::ALREADY_SELECTED:
            lock = true;
            break;
        default:
            // Leaves the objects as they were, so NONE does not hide what the previous state
            // showed.
            return;
    }
    SetActive(m_UnlockedEdgesContainer.get(), unlockedEdges);
    SetActive(m_LockedEdgesContainer.get(), lockedEdges);
    SetActive(m_EdgeHolder.get(), holder);
    SetActive(m_AlreadySelectedLock.get(), lock);
}

void CarCardVisual::SetupCardCarSprite() {
    TamselSprite* picture = m_CardCarSprite.get();
    if (picture == nullptr) return;
    const CarCardInfo* card = GetCarCardInfo();
    // Without a card the picture keeps its last sprite, though its colour and position are still
    // set below.
    if (card != nullptr) ShowSprite(picture, card->CarSpriteName());
    // Colours are set from the white base, never multiplied into the current one.
    switch (CardState()) {
        case eCardState::LOCKED:
            picture->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, MAX_ALPHA));
            break;
        case eCardState::ALREADY_SELECTED:
            picture->SetColor(Engine::Color(0.0f, 1.0f, 1.0f, THREE_QUARTER_ALPHA));
            break;
        default:
            picture->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, MAX_ALPHA));
            break;
    }
    const auto definition = CardDefinition();
    // Set at each refresh, so a visual that showed a monster truck moves its picture back for a
    // normal car.
    picture->transform()->setLocalPosition(definition && definition->IsMonsterTruck() ? MONSTER_TRUCKS_LOCAL_POSITION
                                                                                      : NORMAL_CAR_LOCAL_POSITION);
}

void CarCardVisual::SetupCardCarEdgesColor() {
    // HALF_ALPHA serves here as a colour channel: the icons turn mid-grey at 0.5 while their alpha
    // stays 1.0.
    const Engine::Color color = CardState() == eCardState::ALREADY_SELECTED
                                    ? Engine::Color(HALF_ALPHA, HALF_ALPHA, HALF_ALPHA, MAX_ALPHA)
                                    : Engine::Color(1.0f, 1.0f, 1.0f, MAX_ALPHA);
    for (const auto& edge : m_CarEdges) SetColor(edge.get(), color);
}

void CarCardVisual::SetupCarEdgesHolder() {
    const CarCardInfo* card = GetCarCardInfo();
    // Only exactly four edges choose the four-edge holder; another count, or no card, gets the
    // three-edge one.
    const bool four = card != nullptr && card->CarEdgesList().size() == 4;
    ShowSprite(m_EdgeHolder.get(), four ? EDGES_4_SPRITE : EDGES_3_SPRITE);
}

void CarCardVisual::SetupCardCarEdges() {
    const CarCardInfo* card = GetCarCardInfo();
    const std::size_t edgeCount = card ? card->CarEdgesList().size() : 0;
    const std::size_t slots = std::max(m_CarEdges.size(), m_CarEdgeBackgrounds.size());
    const auto& icons = EDGE_ID_TO_EDGE_ICON_SPRITE();
    const auto& backgrounds = EDGE_ID_TO_EDGE_BACKGROUND_SPRITE();
    // Runs over the longer of the edges and the slots, so leftover slots are switched off. With
    // three edges and four slots, indices 0 to 2 are filled and index 3 is hidden; with five
    // edges, index 4 has null sprites, which the helpers ignore.
    for (std::size_t i = 0; i < std::max(edgeCount, slots); ++i) {
        TamselSprite* icon = i < m_CarEdges.size() ? m_CarEdges[i].get() : nullptr;
        TamselSprite* background = i < m_CarEdgeBackgrounds.size() ? m_CarEdgeBackgrounds[i].get() : nullptr;
        if (i < edgeCount) {
            const Edge edge = card->CarEdgesList()[i];
            const auto iconName = icons.find(edge);
            if (iconName == icons.end()) continue;  // an edge without an icon keeps the slot as it was
            SetActive(icon, true);
            SetActive(background, true);
            ShowSprite(icon, iconName->second);
            // An edge without a background name still shows its background, with the sprite it had
            // before.
            if (const auto backgroundName = backgrounds.find(edge); backgroundName != backgrounds.end())
                ShowSprite(background, backgroundName->second);
        } else {
            SetActive(icon, false);
            SetActive(background, false);
        }
    }
}

void CarCardVisual::UpdateSceneVisual() {
    CarSelectionUIManager* uiManager = m_CarSelectionUIManager.get();
    const CarCardInfo* card = GetCarCardInfo();
    if (uiManager == nullptr || card == nullptr) return;
    uiManager->SetNameplateText(card->CarName(), card->SkinName());
    uiManager->SetupCarEdgesOnDisplay(card->CarEdgesList());
}

void CarCardVisual::SetAlreadySelectedLock(GameEnums::ePlayerID playerId) {
    if (playerId == GameEnums::ePlayerID::NONE) return;
    // Any id other than NONE and PLAYER_ONE gets player two's lock.
    ShowSprite(m_AlreadySelectedLock.get(),
               playerId == GameEnums::ePlayerID::PLAYER_ONE ? ALREADY_SELECTED_LOCK_P1 : ALREADY_SELECTED_LOCK_P2);
}

void CarCardVisual::CleanUp() {
    // From here CardState gives NONE. The look itself is not reset; the next borrower sets the
    // pose and Init refreshes the rest.
    m_CarCardInfo.reset();
    m_CarSelectionUIManager.reset();
    if (ISeasonalVisuals* seasonal = _seasonalVisualsManager.get()) seasonal->CleanUp();
}

void CarCardVisual::DescribeFields(Engine::FieldTable<CarCardVisual>& f) {
    f.Field("m_CardButton", &CarCardVisual::m_CardButton);
    f.Field("_seasonalVisualsManager", &CarCardVisual::_seasonalVisualsManager);
    f.Field("m_CardBackground", &CarCardVisual::m_CardBackground);
    f.Field("m_CardCarSprite", &CarCardVisual::m_CardCarSprite);
    f.Field("m_AlreadySelectedLock", &CarCardVisual::m_AlreadySelectedLock);
    f.Field("m_EdgeHolder", &CarCardVisual::m_EdgeHolder);
    f.Field("_newIcon", &CarCardVisual::_newIcon);
    f.Field("m_UnlockedEdgesContainer", &CarCardVisual::m_UnlockedEdgesContainer);
    f.Field("m_LockedEdgesContainer", &CarCardVisual::m_LockedEdgesContainer);
    f.Field("m_CarEdges", &CarCardVisual::m_CarEdges);
    f.Field("m_CarEdgeBackgrounds", &CarCardVisual::m_CarEdgeBackgrounds);
}

}  // namespace Tamsel::Racing
