/*
 * Runs one player's side of the car selection screen: the chosen card, the car on the podium, the
 * nameplate with its edges, and the buttons. A choice passes through SetCurrentSelectedCard, which
 * also marks the same car in the other player's list, and LoadCurrentSelectedCar, which empties
 * the podium and starts a load. When the car arrives, OnCarPlaced records its definition and tells
 * the context. Cards are held weakly, so each use locks them and copes with one that is gone.
 * CleanUp undoes the connections made by Initialize, while OnDestroy ends what could still call
 * back.
 */
#include "game/cars/CarSelectionUIManager.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/audio/VOController.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarCardScrollData.h"
#include "game/cars/CarCardScrollDataItem.h"
#include "game/cars/CarCardVisualPool.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionDisplayEdge.h"
#include "game/cars/EdgeButton.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/effects/TweenUtility.h"
#include "game/framework/services/IVehicleCatalog.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridObject.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_FIELD(FlowAction, "Tamsel.Racing.CarSelectionUIManager", "m_BackButtonFlowAction");

RALLUX_CONTENT_NAMES(FlowAction, CarSelectionUIManager::CUSTOMIZATION_ACTION);

RALLUX_CONTENT_NAMES(Voiceover, CarSelectionUIManager::EDGE_INTRO_VOICEOVER);

namespace {

using Flow::FlowManager;

// A missing catalogue counts as no unlocked cars, which leaves sorting by edge switched off.
int UnlockedCount(const IVehicleCatalog* catalog) {
    if (catalog == nullptr) return 0;
    const auto& cars = catalog->AllCarDatas();
    return static_cast<int>(
        std::count_if(cars.begin(), cars.end(), [](const auto& car) { return car && car->Unlocked(); }));
}

void SetText(UI::Components::Text::LocalizedText* text, const std::string& value) {
    if (text == nullptr) return;
    // Empty text hides the whole node, so clearing the nameplate makes both lines disappear.
    text->gameObject()->SetActive(!value.empty());
    text->UpdateText(value);
}

}  // namespace

GridObject* CarSelectionUIManager::LoadedVehicleGridObject() const { return m_PodiumCar.LoadedCar(); }
void CarSelectionUIManager::SetLoadedVehicleGridObject(GridObject* gridObject) { m_PodiumCar.SetLoadedCar(gridObject); }
VehicleVisual* CarSelectionUIManager::LoadedVisual() const { return m_PodiumCar.LoadedVisual(); }
CarCardScrollData* CarSelectionUIManager::CurrentScrollData() const { return m_CurrentScrollData.get(); }
CarCardScrollData* CarSelectionUIManager::OtherPlayerScrollData() const { return m_OtherPlayerScrollData.get(); }
UI::UIButton* CarSelectionUIManager::RaceButton() const { return m_RaceButton.get(); }
UI::UIButton* CarSelectionUIManager::BackButton() const { return m_BackButton.get(); }
EliteUIPanel* CarSelectionUIManager::RaceButtonPanel() const { return m_RaceButtonPanel.get(); }
EliteUIPanel* CarSelectionUIManager::BackButtonPanel() const { return m_BackButtonPanel.get(); }
EliteUIPanel* CarSelectionUIManager::EdgePanel() const { return m_EdgePanel.get(); }
CarCardVisualPool* CarSelectionUIManager::GetCarCardVisualPool() const { return m_CarCardVisualPool.get(); }
CarSelectionContext* CarSelectionUIManager::GetCarSelectionContext() const { return m_CarSelectionContext.get(); }

// Without a context the manager acts for player one, which decides the circle's tint and the car's
// layer.
GameEnums::ePlayerID CarSelectionUIManager::PlayerId() const {
    const auto* context = m_CarSelectionContext.get();
    return context ? context->PlayerId() : GameEnums::ePlayerID::PLAYER_ONE;
}

void CarSelectionUIManager::Initialize(bool isMultiplayer) {
    // Read before any car is loaded below, because LoadCurrentSelectedCar changes the anchor's
    // scale and works it out from this value.
    if (Engine::Transform* anchor = m_VehicleAnchor.get()) m_DefaultScale = anchor->localScale();
    m_IsMultiplayer = isMultiplayer;
    m_VehicleProgressionManager = RacingServices::Get<IVehicleCatalog>();

    // Old connections go first, so that initialising twice doesn't make one press fire twice.
    DisconnectButtons();
    if (UI::UIButton* back = m_BackButton.get())
        back->ButtonFiredResponse.Add({this, &CarSelectionUIManager::OnBackButtonFired});
    if (UI::UIButton* customise = _customizationButton.get())
        customise->ButtonFiredResponse.Add({this, &CarSelectionUIManager::OnCustomizationButtonFired});
    // With too few unlocked cars the magnifying glass gets no listener and the panel is switched
    // off, so sorting can't be reached from it.
    if (UnlockedCount(m_VehicleProgressionManager) >= MINIMUM_UNLOCKED_CARS_COUNT_FOR_EDGE_SORTING) {
        if (UI::UIButton* glass = m_MagnifyingGlassButton.get())
            glass->ButtonFiredResponse.Add({this, &CarSelectionUIManager::ToggleEdgePanel});
    } else if (EliteUIPanel* panel = m_EdgePanel.get()) {
        panel->gameObject()->SetActive(false);
    }
    for (const auto& button : m_SortByEdgeButtons)
        if (button) button->Init();

    // A card chosen before this call is shown and loaded at once; otherwise the nameplate and
    // edges start hidden.
    if (CurrentSelectedCarCard() != nullptr) {
        SetupInitialSelectedCar();
    } else {
        DisableCarEdgesOnDisplay();
        SetNameplateText({}, {});
    }

    if (Engine::MeshRenderer* circle = m_PodiumCircleRenderer.get(); circle && circle->sharedMaterial()) {
        // The circle gets its own copy of the material, since tinting the shared one would
        // recolour everything else that uses it, the other player's circle included.
        m_PodiumCircleSharedMaterial = std::make_shared<Engine::Material>(*circle->sharedMaterial());
        // Only the first colour component differs between the players; the next two stay at 1.
        const float value =
            PlayerId() == GameEnums::ePlayerID::PLAYER_ONE ? ORANGE_COLOR_RAMP_MULTIPLIER : GREEN_COLOR_RAMP_MULTIPLIER;
        m_PodiumCircleSharedMaterial->SetColor(COLOR_SHADER_KEY, Engine::Color(value, 1.0f, 1.0f, MAX_ALPHA));
        circle->setSharedMaterial(m_PodiumCircleSharedMaterial);
    }
}

void CarSelectionUIManager::SetupInitialSelectedCar() {
    const auto card = m_CurrentSelectedCarCard.lock();
    if (!card) return;
    const auto& definition = card->VehicleDefinition();
    m_InitialCarId = definition ? std::string(Engine::EnumName(definition->VehicleID())) : std::string();
    // Lower-cases the letters A to Z and leaves digits and underscores alone: 'B' becomes 'B' -
    // 'A' + 'a' = 'b'. It doesn't depend on the locale, so the id is the same on each device.
    std::transform(m_InitialCarId.begin(), m_InitialCarId.end(), m_InitialCarId.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    SetNameplateText(card->CarName(), card->SkinName());
    SetupCarEdgesOnDisplay(card->CarEdgesList());
    SetCurrentSelectedCard(card);
    LoadCurrentSelectedCar();
    // SetCurrentSelectedCard has just counted this card. Setting the counter back to 0 last means
    // it counts only the choices made after the initial one.
    m_CarSelectedCount = 0;
}

void CarSelectionUIManager::SetCurrentSelectedCard(const std::shared_ptr<CarCardInfo>& card) {
    // The previous mark in the other player's list is undone first, so the car given up there
    // becomes free again before the new one is marked.
    if (const auto marked = m_OtherPlayerAlreadySelectedCardInfo.lock()) marked->UnselectCard();
    if (CarCardScrollData* other = m_OtherPlayerScrollData.get(); other && card) {
        for (const auto& item : other->ScrollItemList()) {
            if (!item) continue;
            const auto& cards = item->CarCardInfoList();
            const auto same = std::find_if(cards.begin(), cards.end(), [&](const auto& candidate) {
                // Compared by vehicle definition and not by card, because the card being looked
                // for belongs to the other player's list.
                return candidate && candidate->VehicleDefinition() == card->VehicleDefinition();
            });
            if (same == cards.end()) continue;
            (*same)->SetToAlreadySelectedState(PlayerId());
            m_OtherPlayerAlreadySelectedCardInfo = *same;
            // A single card is remembered for undoing, so the search stops at the first match.
            break;
        }
    }
    // Pulses belong to the previous choice's edges and end with it.
    StopCarEdgesSequence();
    m_CurrentSelectedCarCard = card;
    ++m_CarSelectedCount;
}

// Only the choice is dropped; a car already on the podium stays there until DestroyLoadedCar or
// the next load.
void CarSelectionUIManager::UnselectCurrentSelectedCard() {
    if (const auto card = m_CurrentSelectedCarCard.lock()) card->UnselectCard();
    m_CurrentSelectedCarCard.reset();
}

// The definition goes together with the car, so it doesn't describe one that is no longer shown.
void CarSelectionUIManager::DestroyLoadedCar() {
    m_PodiumCar.DestroyLoadedCar();
    m_LoadedVehicleDefinition.reset();
}

void CarSelectionUIManager::LoadCurrentSelectedCar() {
    // The old car and the pending load are dropped before the card is checked, so having no card
    // leaves the podium empty instead of showing the previous choice.
    DestroyLoadedCar();
    m_PodiumCar.AbandonPendingLoad();
    const auto card = m_CurrentSelectedCarCard.lock();
    const auto definition = card ? card->VehicleDefinition() : nullptr;
    if (!definition) return;
    if (Engine::Transform* anchor = m_VehicleAnchor.get()) {
        const float truck = definition->IsMonsterTruck() ? MONSTER_TRUCK_ANCHOR_MULTIPLIER : 1.0f;
        // Worked out from the default scale and not from the current one, so factors don't pile
        // up. A default of 2 with a factor of 0.5 gives 1 at each load, not 1 and then 0.5.
        anchor->setLocalScale(m_DefaultScale * (truck * definition->CustomScaleAnchorMultiplier()));
    }
    // The callback captures this, so OnDestroy has to abandon a load that is still pending.
    m_PodiumCar.Load(definition->ID(), m_VehicleAnchor.get(), [this](GridObject&) { OnCarPlaced(); });
}

// The layer is set before the event goes out, so listeners find the car already on its player's
// layer. Until this point the loaded definition is null, even though a card is chosen.
void CarSelectionUIManager::OnCarPlaced() {
    if (m_IsMultiplayer) SetNewMultiplayerLayer();
    const auto card = m_CurrentSelectedCarCard.lock();
    m_LoadedVehicleDefinition = card ? card->VehicleDefinition() : nullptr;
    if (CarSelectionContext* context = m_CarSelectionContext.get()) context->TriggerCarLoadedAction();
}

void CarSelectionUIManager::SetNewMultiplayerLayer() {
    VehicleVisual* visual = m_PodiumCar.LoadedVisual();
    if (visual == nullptr) return;
    int layer = 0;
    if (PlayerId() == GameEnums::ePlayerID::PLAYER_ONE)
        layer = Engine::LayerMask::NameToLayer(PLAYER_ONE_LAYER);
    else if (PlayerId() == GameEnums::ePlayerID::PLAYER_TWO)
        layer = Engine::LayerMask::NameToLayer(PLAYER_TWO_LAYER);
    // A negative layer is raised to 0, the value also used when the player is neither one nor two.
    // The layer is set on each renderer's own node, not just on the root.
    for (Engine::MeshRenderer* renderer : visual->GetComponentsInChildren<Engine::MeshRenderer>(true))
        renderer->gameObject()->setLayer(std::max(layer, 0));
}

void CarSelectionUIManager::SetNameplateText(const std::string& carName, const std::string& skinName) {
    SetText(m_CarNameText.get(), carName);
    SetText(m_SkinNameText.get(), skinName);
}

void CarSelectionUIManager::SetupCarEdgesOnDisplay(const std::vector<Vehicles::eVehicleEdgeType>& edges) {
    // Runs to the longer of the two lists, so leftover displays are hidden too. Two edges on three
    // displays fill 0 and 1 and hide 2; with four edges, index 3 has no display and is skipped.
    for (std::size_t i = 0; i < std::max(edges.size(), m_DisplayEdges.size()); ++i) {
        CarSelectionDisplayEdge* display = i < m_DisplayEdges.size() ? m_DisplayEdges[i].get() : nullptr;
        if (display == nullptr) continue;  // more edges than display edges: the rest are not shown
        if (i < edges.size()) {
            display->gameObject()->SetActive(true);
            display->Initialize(edges[i], this);
        } else {
            display->gameObject()->SetActive(false);
        }
    }
}

void CarSelectionUIManager::DisableCarEdgesOnDisplay() {
    for (const auto& display : m_DisplayEdges)
        if (display) display->gameObject()->SetActive(false);
}

void CarSelectionUIManager::StopCarEdgesSequence() {
    for (const auto& display : m_DisplayEdges)
        if (display) display->StopCarEdgeSequence();
}

// Plays the intro voice-over while the displays start to pulse one after another; the end of the
// voice-over stops them all.
void CarSelectionUIManager::TriggerCarEdgesIntro() {
    // An intro still running is killed first, or its remaining callbacks would start pulses
    // alongside the new ones.
    TweenUtility::Destroy(m_CarEdgeIntroSequence, false);
    m_CarEdgeIntroSequence =
        Engine::Tweening::Tweens::NewSequence().SetTarget(static_cast<const Engine::Object*>(this));
    const Engine::Ref<CarSelectionUIManager> self(this);
    const auto stop = [self](auto*) {
        if (CarSelectionUIManager* manager = self.get()) {
            manager->StopCarEdgesSequence();
            // Killing the sequence matters as much as stopping the pulses: if the voice-over ends
            // early, the steps still to come would start further edges with nothing left to stop
            // them.
            TweenUtility::Destroy(manager->m_CarEdgeIntroSequence, false);
        }
    };
    VOController::PlayVoiceOver(EDGE_INTRO_VOICEOVER, stop, VOController::DEFAULT_TIMER_DELAY, {}, stop);
    for (const auto& display : m_DisplayEdges) {
        const Engine::Ref<CarSelectionDisplayEdge> edge = display;
        // Each callback holds its own Ref, because a display may be destroyed before its turn
        // comes.
        m_CarEdgeIntroSequence.AppendCallback([edge] {
            if (CarSelectionDisplayEdge* shown = edge.get()) shown->PlayCarEdgeSequence();
        });
        // The displays start at 0, 1, 2 and so on times the step. Each pulse loops, so the earlier
        // edges are still moving when the later ones join in.
        m_CarEdgeIntroSequence.AppendInterval(EDGE_INTRO_STEP);
    }
}

void CarSelectionUIManager::ToggleEdgePanel() {
    EliteUIPanel* panel = m_EdgePanel.get();
    if (panel == nullptr) return;
    // Any status other than HIDDEN leads to Hide, so only a fully hidden panel is opened.
    if (panel->CurrentStatus() == EliteUIPanel::ePanelStatus::HIDDEN)
        panel->Show(false, true);
    else
        panel->Hide(false, true);
}

void CarSelectionUIManager::TriggerBackButtonAction() { OnBackButtonFired(); }

// The press is counted and the exit reason reported before the flow action, which may leave this
// screen. Without a flow manager both still happen.
void CarSelectionUIManager::OnBackButtonFired() {
    ++m_BackButtonActions;
    if (auto* telemetry = RacingServices::Get<RacingTelemetryService>())
        telemetry->SetCarSelectExitReason(RacingTelemetryService::CarSelectExitReason::RETURN);
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction(m_BackButtonFlowAction);
}

void CarSelectionUIManager::OnCustomizationButtonFired() {
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction(CUSTOMIZATION_ACTION);
}

void CarSelectionUIManager::PlayRaceButtonCallToActionSequence() {
    if (PulsingSpriteUIButtonEffects* effects = m_RaceButtonEffects.get()) effects->StartIdleHint();
}

void CarSelectionUIManager::StopRaceButtonCallToActionSequence() {
    if (PulsingSpriteUIButtonEffects* effects = m_RaceButtonEffects.get()) effects->StopIdleHint();
}

void CarSelectionUIManager::RepositionRenderTextureCamera(Engine::Camera* camera, const VehicleDefinition* definition,
                                                          Engine::Transform* monsterTruckAnchor,
                                                          Engine::Transform* normalCarAnchor) {
    if (camera == nullptr || definition == nullptr) return;
    Engine::Transform* t = camera->transform();
    // Attached without keeping its world position and then reset, so the camera takes on the
    // anchor's exact pose. The anchors alone decide the framing of trucks and normal cars.
    t->SetParent(definition->IsMonsterTruck() ? monsterTruckAnchor : normalCarAnchor, false);
    t->setLocalPosition(Engine::Vector3::zero);
    t->setLocalRotation(Engine::Quaternion::identity);
    t->setLocalScale(Engine::Vector3::one);
}

// The camera is active only for this one render and ends up inactive, whatever its state before.
// Its target is cleared afterwards so that a later render doesn't overwrite the picture.
void CarSelectionUIManager::TakeCameraScreenshot(const std::shared_ptr<Engine::RenderTexture>& renderTexture,
                                                 Engine::Camera* camera) {
    if (camera == nullptr) return;
    if (renderTexture != nullptr) renderTexture->Release();
    camera->gameObject()->SetActive(true);
    camera->targetTexture = renderTexture;
    camera->Render();
    camera->targetTexture = nullptr;
    camera->gameObject()->SetActive(false);
}

// Also called by Initialize before anything is connected, and for a magnifying glass that may
// never have had a listener, so it can't assume that each button was connected.
void CarSelectionUIManager::DisconnectButtons() {
    if (UI::UIButton* back = m_BackButton.get())
        back->ButtonFiredResponse.Remove({this, &CarSelectionUIManager::OnBackButtonFired});
    if (UI::UIButton* customise = _customizationButton.get())
        customise->ButtonFiredResponse.Remove({this, &CarSelectionUIManager::OnCustomizationButtonFired});
    if (UI::UIButton* glass = m_MagnifyingGlassButton.get())
        glass->ButtonFiredResponse.Remove({this, &CarSelectionUIManager::ToggleEdgePanel});
}

// The displays drop their pulses and their link to this manager, and the intro sequence is killed
// as well because its callbacks could start those pulses again.
void CarSelectionUIManager::CleanUp() {
    m_CurrentSelectedCarCard.reset();
    m_PodiumCar.Forget();
    m_LoadedVehicleDefinition.reset();
    m_VehicleProgressionManager = nullptr;
    m_OtherPlayerAlreadySelectedCardInfo.reset();
    for (const auto& button : m_SortByEdgeButtons)
        if (button) button->CleanUp();
    for (const auto& display : m_DisplayEdges)
        if (display) display->CleanUp();
    DisconnectButtons();
    TweenUtility::Destroy(m_CarEdgeIntroSequence, false);
}

// Repeats the essential part of CleanUp, since the object can be destroyed without it: neither a
// pending load nor the intro may call into a manager that is gone.
void CarSelectionUIManager::OnDestroy() {
    m_PodiumCar.AbandonPendingLoad();
    TweenUtility::Destroy(m_CarEdgeIntroSequence, false);
    m_PodiumCircleSharedMaterial.reset();
}

// Lists the scene's references and the back action's name. The selected card, the podium car and
// the counters are run-time state and are left out.
void CarSelectionUIManager::DescribeFields(Engine::FieldTable<CarSelectionUIManager>& f) {
    using M = CarSelectionUIManager;
    f.Field("m_CarSelectionContext", &M::m_CarSelectionContext);
    f.Field("m_BackButton", &M::m_BackButton);
    f.Field("m_RaceButton", &M::m_RaceButton);
    f.Field("m_MagnifyingGlassButton", &M::m_MagnifyingGlassButton);
    f.Field("_customizationButton", &M::_customizationButton);
    f.Field("m_EdgePanel", &M::m_EdgePanel);
    f.Field("m_RaceButtonPanel", &M::m_RaceButtonPanel);
    f.Field("m_BackButtonPanel", &M::m_BackButtonPanel);
    f.Field("m_SortByEdgeButtons", &M::m_SortByEdgeButtons);
    f.Field("m_CurrentScrollData", &M::m_CurrentScrollData);
    f.Field("m_DisplayEdges", &M::m_DisplayEdges);
    f.Field("m_CarNameText", &M::m_CarNameText);
    f.Field("m_SkinNameText", &M::m_SkinNameText);
    f.Field("m_VehicleAnchor", &M::m_VehicleAnchor);
    f.Field("m_PodiumCircleRenderer", &M::m_PodiumCircleRenderer);
    f.Field("m_CarCardVisualPool", &M::m_CarCardVisualPool);
    f.Field("m_OtherPlayerScrollData", &M::m_OtherPlayerScrollData);
    f.Field("m_RaceButtonEffects", &M::m_RaceButtonEffects);
    f.Field("m_BackButtonFlowAction", &M::m_BackButtonFlowAction);
}

}  // namespace Tamsel::Racing
