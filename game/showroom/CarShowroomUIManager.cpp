/*
 * Runs the showroom screen around one car definition and the context that holds the states.
 * Initialize stores both, prepares the anchor and starts the load; the loader's callback puts the
 * car on the anchor and starts the podium, whose end gives the touches back. The stats panel and
 * the context's state are switched together. Going back runs the podium the other way and ends in
 * the flow's close action. Each podium handler is added just before its sequence and removes
 * itself when it fires.
 */
#include "game/showroom/CarShowroomUIManager.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/text/VehiclesUtility.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridObject.h"
#include "game/rendering/AssetLoader.h"
#include "game/showroom/CarShowroomCarRotationController.h"
#include "game/showroom/CarShowroomContext.h"
#include "game/showroom/CarShowroomEdgesButton.h"
#include "game/showroom/CarShowroomIdleState.h"
#include "game/showroom/CarShowroomPodiumController.h"
#include "game/showroom/eCarShowroomStateID.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(FlowAction, CarShowroomUIManager::CLOSE_ACTION, CarShowroomUIManager::CUSTOMIZATION_ACTION);

namespace {
constexpr const char* kLogTag = "CarShowroomUIManager";
using Status = EliteUIPanel::ePanelStatus;

// Acts on the one shared touch manager. Both places that switch touches off here rely on
// OnShowPodiumDone or OnHidePodiumDone to switch them on again.
void SetTouchHandling(bool value) { Input::TouchManager::Instance()->SetIsHandlingTouches(value); }
}  // namespace

CarShowroomUIManager::CarShowroomUIManager() = default;

CarShowroomUIManager::~CarShowroomUIManager() = default;

void CarShowroomUIManager::Initialize(std::shared_ptr<VehicleDefinition> vehicleDefinition,
                                      CarShowroomContext* carShowroomContext) {
    // Stored before anything else: the load, the nameplate and the edges below read the definition
    // from this field, not from the argument.
    m_SelectedVehicleDefinition = std::move(vehicleDefinition);
    m_CarShowroomContext = carShowroomContext;
    const VehicleDefinition* car = m_SelectedVehicleDefinition.get();
    if (Engine::Transform* anchor = m_VehicleAnchor.get()) {
        // Taken before the factors go in, so DefaultScale() stays the scene's own value. The
        // anchor is expected at its scene scale on entry, as the factors multiply whatever it
        // holds.
        m_DefaultScale = anchor->localScale();
        const float truck = car != nullptr && car->IsMonsterTruck() ? MONSTER_TRUCK_SCALE : 1.0f;
        const float custom = car != nullptr ? car->CustomScaleAnchorMultiplier() : 1.0f;
        // The two factors stack: a monster truck with a custom multiplier of 1.1 on an anchor of
        // scale 1 gets 0.9 * 1.1 = 0.99. Without a definition both are 1 and the anchor keeps its
        // scale.
        anchor->setLocalScale(m_DefaultScale * (truck * custom));
        m_OriginalVehicleOrientation = anchor->localEulerAngles();
    }
    LoadCurrentSelectedCar();
    SetNameplateText();
    SetEdgesOnDisplay();
    if (CarShowroomCarRotationController* controller = m_CarRotationController.get())
        controller->Initialize(carShowroomContext);
    SetListening(true);
}

void CarShowroomUIManager::SetListening(bool listening) {
    // Removes first in either case, so calling with true twice still leaves one registration per
    // button, and calling with false is just the removal.
    const auto listen = [listening](UI::UIButton* button, Tamsel::Delegate<void()> response) {
        if (button == nullptr) return;
        button->ButtonFiredResponse.Remove(response);
        if (listening) button->ButtonFiredResponse.Add(response);
    };
    listen(m_EngineRoarButton.get(), {this, &CarShowroomUIManager::TriggerEngineRoarButtonFired});
    listen(m_StatsButton.get(), {this, &CarShowroomUIManager::OnStatsButtonFired});
    listen(_customizationButton.get(), {this, &CarShowroomUIManager::OnCustomizationFired});
    // The flow manager may already be gone when the screen is torn down, so its instance is asked
    // for only after this check.
    if (!Flow::FlowManager::IsInstanceNull()) {
        Tamsel::Event<>& back = Flow::FlowManager::Instance()->BackButtonReleased();
        back.Remove({this, &CarShowroomUIManager::OnBackButtonFired});
        if (listening) back.Add({this, &CarShowroomUIManager::OnBackButtonFired});
    }
}

void CarShowroomUIManager::CleanUp() {
    // A sequence may still be running; without these removals its end would call back into a
    // screen that has been cleaned up.
    if (CarShowroomPodiumController* podium = m_PodiumController.get()) {
        podium->OnShowAnimDoneAction().Remove({this, &CarShowroomUIManager::OnShowPodiumDone});
        podium->OnHideAnimDoneAction().Remove({this, &CarShowroomUIManager::OnHidePodiumDone});
    }
    // The screen is going: its car, a grid object, is cleaned up before the scene takes it.
    DestroyLoadedVisual();
    m_VehicleAssetLoader.AbandonPendingLoad();
    m_SelectedVehicleDefinition.reset();
    m_CarShowroomContext.reset();
    SetListening(false);
}

// The screen may have been cleaned up before; this pass then finds no visual, definition or
// context left.
void CarShowroomUIManager::OnDestroy() { CleanUp(); }

// --- The car

void CarShowroomUIManager::DestroyLoadedVisual() {
    if (VehicleVisual* visual = m_LoadedVisual.get()) {
        Engine::GameObject* node = visual->gameObject();
        // The grid object's own clean-up needs the node alive, so it comes before the asset is
        // destroyed.
        if (GridObject* car = node->GetComponent<GridObject>()) car->CleanUp();
        AssetLoaderExtension::DestroyAsset(this, node);
    }
    m_LoadedVisual.reset();
}

void CarShowroomUIManager::LoadCurrentSelectedCar() {
    // Comes before the null check, so a call without a definition leaves the anchor empty instead
    // of keeping the previous car.
    DestroyLoadedVisual();
    const VehicleDefinition* car = m_SelectedVehicleDefinition.get();
    if (car == nullptr) return;
    // The load can finish after this object is destroyed. The callback therefore holds a Ref and
    // checks it, where a captured this would dangle; with the manager gone it returns false, as
    // for a car that was not taken.
    const Engine::Ref<CarShowroomUIManager> self(this);
    m_VehicleAssetLoader.Load(car->VisualPath(),
                              [self](Engine::GameObject* instance, CarPodiumLoader::AssetHandlePtr& handle) {
                                  CarShowroomUIManager* manager = self.get();
                                  return manager != nullptr && manager->OnCarInstantiated(instance, handle);
                              });
}

bool CarShowroomUIManager::OnCarInstantiated(Engine::GameObject* instance, CarPodiumLoader::AssetHandlePtr& handle) {
    // Null when the load gave no instance or the instance carries no VehicleVisual; the log
    // message below tells the two apart.
    auto* visual = instance != nullptr ? instance->GetComponent<VehicleVisual>() : nullptr;
    const VehicleDefinition* car = m_SelectedVehicleDefinition.get();
    if (visual == nullptr || car == nullptr) {
        // Nothing to lift: the showroom goes on without a car, so it can be left.
        Debugging::Detamsel::LogError(
            kLogTag, std::string("The car ")
                         .append(car != nullptr ? car->VisualPath() : std::string("(none)"))
                         .append(instance == nullptr ? " could not be loaded; the showroom shows no car."
                                                     : " has no car visual; the showroom shows no car."));
        // This path ends before touches are switched off and before the podium starts, so
        // listeners get this event alone, without CarLoaded or ShowCarDone.
        m_CarLoadFailed.Invoke();
        return false;
    }
    Engine::Transform* node = visual->transform();
    // Parented first, so the position and scale set next are relative to the anchor and multiply
    // with its scale. With an anchor of 1 and no custom factor, a normal car ends at 1 * 1.15 =
    // 1.15 and a monster truck at 0.9 * 1.0 = 0.9.
    node->SetParent(m_VehicleAnchor.get(), false);
    node->setLocalPosition(Engine::Vector3::zero);
    node->setLocalScale(car->IsMonsterTruck() ? LOADED_MONSTER_TRUCK_SCALE : LOADED_NORMAL_VEHICLE_SCALE);
    visual->Initialize(VehicleVisual::TrackDefinition::High);
    // From here the visual owns the handle, so the asset stays held as long as the car on the
    // anchor does.
    visual->TransferAssetHandlerReference(handle);
    m_LoadedVisual = visual;
    // Must precede the branch: without a podium OnShowPodiumDone runs at once and switches touches
    // on, and switching them off afterwards would leave the screen dead.
    SetTouchHandling(false);
    if (CarShowroomPodiumController* podium = m_PodiumController.get()) {
        // Added before playing, so a sequence that ends immediately is still heard.
        podium->OnShowAnimDoneAction().Add({this, &CarShowroomUIManager::OnShowPodiumDone});
        podium->PlayShowVehicleSequence();
    } else {
        // Without a podium ShowCarDone fires in this call, ahead of CarLoaded below; listeners
        // can't count on CarLoaded coming first.
        OnShowPodiumDone();
    }
    m_CarLoaded.Invoke();
    return true;
}

void CarShowroomUIManager::OnShowPodiumDone() {
    if (CarShowroomPodiumController* podium = m_PodiumController.get())
        podium->OnShowAnimDoneAction().Remove({this, &CarShowroomUIManager::OnShowPodiumDone});
    SetTouchHandling(true);
    m_ShowCarDone.Invoke();
}

// --- Nameplate and edges

void CarShowroomUIManager::SetNameplateText() {
    const VehicleDefinition* car = m_SelectedVehicleDefinition.get();
    if (car == nullptr) return;
    std::string skin;
    // The call returns the name and fills skin through its reference. A missing name becomes an
    // empty text, which still replaces what the label showed.
    const std::string name =
        VehiclesUtility::GetLocalizedVehicleName(static_cast<int>(car->VehicleID()), skin).value_or(std::string());
    if (UI::Components::Text::LocalizedText* text = m_CarNameText.get()) text->UpdateText(name);
    if (UI::Components::Text::LocalizedText* text = m_SkinNameText.get()) text->UpdateText(skin);
}

void CarShowroomUIManager::SetEdgesOnDisplay() {
    const VehicleDefinition* car = m_SelectedVehicleDefinition.get();
    const std::size_t buttons = m_EdgesButtons.size();
    const std::size_t edges = car != nullptr ? car->VehicleStats().m_VehicleEdges.size() : 0;
    // The second condition is the one that bounds the loop, so the index never passes the last
    // button. With 3 edges and 5 buttons, buttons 0 to 2 are filled and 3 and 4 hidden; with 7
    // edges and 5 buttons, the last two edges are not shown. No definition counts as 0 edges and
    // hides every button.
    for (std::size_t i = 0; i < std::max(edges, buttons) && i < buttons; ++i) {
        CarShowroomEdgesButton* button = m_EdgesButtons[i].get();
        if (button == nullptr) continue;
        if (i < edges) {
            button->gameObject()->SetActive(true);
            button->Initialize(car->VehicleStats().m_VehicleEdges[i]);
        } else {
            button->gameObject()->SetActive(false);
        }
    }
}

// --- Panels and buttons

void CarShowroomUIManager::HideUI() {
    for (EliteUIPanel* panel : {m_BackButtonPanel.get(), m_EdgesPanel.get(), m_NameplatePanel.get()})
        if (panel != nullptr) panel->Hide(false, true);
}

void CarShowroomUIManager::TriggerStatsPanel() {
    EliteUIPanel* panel = m_StatsPanel.get();
    CarShowroomContext* context = m_CarShowroomContext.get();
    // Both are needed, so the panel never moves without the matching state change.
    if (panel == nullptr || context == nullptr) return;
    // A panel still sliding counts as already where it is heading, so a press during the slide
    // turns it round. NONE changes neither the panel nor the state.
    switch (panel->CurrentStatus()) {
        case Status::SHOWN:
        case Status::SHOWING:
            panel->Hide(true, true);
            context->SetState(context->PreviousStateID());
            break;
        case Status::HIDDEN:
        case Status::HIDING:
            panel->Show(true, true);
            context->SetState(eCarShowroomStateID::STATS);
            break;
        case Status::NONE:
            break;
    }
}

void CarShowroomUIManager::OnBackButtonFired() {
    if (HintUIButtonEffect* hint = m_BackButtonHintEffect.get()) hint->StopIdleHint();
    const CarShowroomContext* context = m_CarShowroomContext.get();
    // The cast also gives null when there is no current state. In STATS, for instance, the call
    // ends here with only the hint stopped, and the state's own back response does the rest.
    if (context == nullptr || dynamic_cast<CarShowroomIdleState*>(context->CurrentState()) == nullptr) return;
    HideUI();
    // Off while the car goes down, and set before the branch because OnHidePodiumDone may run
    // directly and switch touches on.
    SetTouchHandling(false);
    if (CarShowroomPodiumController* podium = m_PodiumController.get()) {
        podium->OnHideAnimDoneAction().Add({this, &CarShowroomUIManager::OnHidePodiumDone});
        podium->PlayHideVehicleSequence();
    } else {
        OnHidePodiumDone();
    }
}

void CarShowroomUIManager::OnHidePodiumDone() {
    if (CarShowroomPodiumController* podium = m_PodiumController.get())
        podium->OnHideAnimDoneAction().Remove({this, &CarShowroomUIManager::OnHidePodiumDone});
    // Ahead of the checks, so an early return below still leaves the screen responding to touches.
    SetTouchHandling(true);
    const CarShowroomContext* context = m_CarShowroomContext.get();
    if (context == nullptr || !context->SelectedVehicleDefinition() || Flow::FlowManager::IsInstanceNull()) return;
    Flow::ParameterDictionary parameters;
    // The definition handed back is the context's, not this object's own copy of the pointer.
    parameters[std::string(CarShowroomContext::SELECTED_VEHICLE_DEFINITION)] = context->SelectedVehicleDefinition();
    Flow::FlowManager::Instance()->TriggerAction(CLOSE_ACTION, parameters);
}

void CarShowroomUIManager::TriggerEngineRoarButtonFired() {
    const VehicleDefinition* car = m_SelectedVehicleDefinition.get();
    if (car == nullptr) return;
    // The key is the id's enumerator name plus the suffix: an id named ABC would ask for
    // ABC_EngineRoar. A new vehicle id thus needs a sound under its own name.
    const std::string key = std::string(Engine::EnumName(car->VehicleID())).append(ENGINE_ROAR_SUFFIX);
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance())
        audio->PlaySFX(key, false, 0.0f, 1.0f);
}

void CarShowroomUIManager::OnCustomizationFired() {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(CUSTOMIZATION_ACTION);
}

void CarShowroomUIManager::DescribeFields(Engine::FieldTable<CarShowroomUIManager>& f) {
    using M = CarShowroomUIManager;
    // Spelled like constants, yet these two are fields of the object, so a scene can replace the
    // defaults of 1.15 and 1.0. The private members are left out of the table: they are filled at
    // run time by Initialize and the load.
    f.Field("LOADED_NORMAL_VEHICLE_SCALE", &M::LOADED_NORMAL_VEHICLE_SCALE);
    f.Field("LOADED_MONSTER_TRUCK_SCALE", &M::LOADED_MONSTER_TRUCK_SCALE);
    f.Field("m_BackButtonHintEffect", &M::m_BackButtonHintEffect);
    f.Field("m_BackButton", &M::m_BackButton);
    f.Field("m_EngineRoarButton", &M::m_EngineRoarButton);
    f.Field("m_StatsButton", &M::m_StatsButton);
    f.Field("_customizationButton", &M::_customizationButton);
    f.Field("m_BackButtonPanel", &M::m_BackButtonPanel);
    f.Field("m_EdgesPanel", &M::m_EdgesPanel);
    f.Field("m_NameplatePanel", &M::m_NameplatePanel);
    f.Field("m_StatsPanel", &M::m_StatsPanel);
    f.Field("m_EdgesButtons", &M::m_EdgesButtons);
    f.Field("m_CarNameText", &M::m_CarNameText);
    f.Field("m_SkinNameText", &M::m_SkinNameText);
    f.Field("m_VehicleAnchor", &M::m_VehicleAnchor);
    f.Field("m_PodiumController", &M::m_PodiumController);
    f.Field("m_CarRotationController", &M::m_CarRotationController);
}

}  // namespace Tamsel::Racing
