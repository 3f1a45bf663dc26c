/*
 * Sets up and tears down what the stadium's states share: the onboarding service, the sound player
 * and the card scroller. Initialize fetches the service before the base class runs and fills the
 * cards at the end, once the states have their context. ResetScroller throws the scroller's
 * containers away, rebuilds the cards and returns to the index that was current. Cleanup runs the
 * base clean-up first, while everything the states may still ask for is in place.
 */
#include "game/track_selection/StadiumContext.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/MenuSFXPlayers.h"
#include "game/menus/SeasonalService.h"
#include "game/track_selection/MapScrollData.h"
#include "game/track_selection/StadiumUIManager.h"

namespace Tamsel::Racing {

namespace {
/// Leaves the parent, then destroyed.
void DetachAndDestroy(Engine::Transform* node) {
    // Detaching shortens the parent's child list at once, so the loops below do not depend on when
    // Destroy takes effect.
    node->SetParent(nullptr, false);
    Engine::Object::Destroy(node->gameObject());
}
}  // namespace

StadiumContext::StadiumContext() { SetStartMachineOnInitialize(false); }

StadiumContext::~StadiumContext() = default;

MapScrollData* StadiumContext::CardScrollData() const {
    const UI::Scrollers::ScrollItemController* controller = m_ScrollItemController.get();
    // Data of another type gives null as well, so callers have one test for "no scroller" and "no
    // map cards".
    return controller != nullptr ? dynamic_cast<MapScrollData*>(controller->GetScrollData()) : nullptr;
}

void StadiumContext::Initialize(const ParameterDictionary& parameters) {
    // Has to precede the base call: the onboarding and idle states read FtuxController() in their
    // own Initialize, and the idle state takes a null there as "onboarding completed".
    m_FtuxController = RacingServices::Get<IFtuxProgress>();
    FlowMachineContext::Initialize(parameters);
    m_TrackSelectionSFXPlayer = std::make_unique<Audio::TrackSelectionSFXPlayer>();
    m_TrackSelectionSFXPlayer->Initialize();
    SeasonalService::PlaySeasonalMainMenuMusic();
    if (MapScrollData* cards = CardScrollData()) cards->SetupData();
    if (UI::Scrollers::ScrollItemController* controller = m_ScrollItemController.get())
        controller->ResetScrollController();
}

void StadiumContext::Cleanup() {
    // StadiumFtuxState::CleanUp reaches the cards through this context, so the members are
    // released after the base call.
    FlowMachineContext::Cleanup();
    if (StadiumUIManager* ui = m_StadiumUIManager.get()) ui->CleanUp();
    if (m_TrackSelectionSFXPlayer) m_TrackSelectionSFXPlayer->CleanUp();
    m_TrackSelectionSFXPlayer.reset();
    m_FtuxController = nullptr;
}

void StadiumContext::ResetScroller() { ResetScrollController(m_ScrollItemController.get()); }

void StadiumContext::ResetScrollController(UI::Scrollers::ScrollItemController* controller) {
    if (controller == nullptr) return;
    const int index = controller->CurrentDataItemIndex;
    for (auto& slot : controller->ItemContainers) {
        Engine::GameObject* container = slot.get();
        if (container == nullptr) continue;
        Engine::Transform* node = container->transform();
        // Counts down because each detach moves the later children up by one: counting up from 0,
        // the old child 1 would become child 0 and be skipped.
        for (int i = node->childCount() - 1; i >= 0; --i) {
            Engine::Transform* child = node->GetChild(i);
            for (int j = child->childCount() - 1; j >= 0; --j) DetachAndDestroy(child->GetChild(j));
            DetachAndDestroy(child);
        }
        DetachAndDestroy(node);
    }
    controller->ItemContainers.clear();
    // The cards are rebuilt before the controller makes its containers
    // again, so no new container borrows a card that is going away.
    if (MapScrollData* cards = dynamic_cast<MapScrollData*>(controller->GetScrollData())) {
        cards->RefreshMapScrollDataItems();
        cards->Initialization(true);
    }
    controller->ResetScrollController();
    // With index 4 asked for and 5 shown, the second snap asks for 4 - (5 - 4) = 3; when 4 is
    // shown, one snap is enough.
    controller->SnapToItem(index);
    // A snap lays the containers out from the index given, and the card the
    // controller then shows can sit beside it: snap once more by the
    // difference, so the card shown before is the one shown again.
    if (const int shown = controller->CurrentDataItemIndex; shown != index)
        controller->SnapToItem(index - (shown - index));
}

void StadiumContext::DescribeFields(Engine::FieldTable<StadiumContext>& f) {
    f.Field("m_StadiumUIManager", &StadiumContext::m_StadiumUIManager);
    f.Field("m_ScrollItemController", &StadiumContext::m_ScrollItemController);
}

}  // namespace Tamsel::Racing
