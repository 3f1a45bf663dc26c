/*
 * Collects what happened during one builder visit and hands it to the base telemetry. The
 * constructor gives the base a callback that reads the grid when called, while two game events,
 * undo and name generator edits, feed the base's counters as they occur. The handlers stay
 * registered from construction until Clean or destruction. Reading the grid pulls from several
 * services and the builder context, and a source that is absent leaves its part of the result at
 * the default.
 */
#include "game/stage/BuilderVisitTelemetry.h"

#include "engine/GameObject.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/GridTrayDataGenerator.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/builder/NameSlotMachine.h"
#include "game/builder/ThemeTray.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/UndoRedoManager.h"
#include "game/grid/files/StageDataManager.h"
#include "game/stage/BuilderSceneView.h"
#include "game/stage/status/GameStatus.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

namespace {

using BuilderMode::UndoRedo::UndoGameEvent;
using SlotMachine::NameSlotMachineEditGameEvent;
using Utilities::GameEventDispatcher;

/// The mapping of the first listed tray data of each theme, in the themes' declaration order.
std::vector<const GridTrayMappingDataAsset*> ThemeMappings(const BuilderModeContext* context) {
    // The search for a theme ends at its first entry even when that entry has no asset, and the
    // theme then adds nothing. Positions in the result are therefore not theme values: if the
    // second of three themes has no asset, index 1 holds the third theme's mapping.
    std::vector<const GridTrayMappingDataAsset*> mappings;
    GridTrayController* tray = context != nullptr ? context->GetGridTrayController() : nullptr;
    GridTrayDataGenerator* generator = tray != nullptr ? tray->GetGridTrayDataGenerator() : nullptr;
    if (generator == nullptr) return mappings;
    for (const ThemeTray::eTrayTheme theme : Engine::EnumValues<ThemeTray::eTrayTheme>()) {
        for (const auto& data : generator->TrayDataList())
            if (data.m_Theme == theme) {
                if (data.m_GridTrayDataAsset != nullptr) mappings.push_back(data.m_GridTrayDataAsset.get());
                break;
            }
    }
    return mappings;
}

}  // namespace

// The callback keeps the bare view pointer and reads through it later, so the view must outlive
// this object; BuilderSceneView does so by owning it.
BuilderVisitTelemetry::BuilderVisitTelemetry(BuilderSceneView* view)
    : BuilderModeTelemetry(view, [view] { return ReadBuilderGrid(view); }) {
    // Removing before adding keeps each handler from being registered twice for this object.
    RemoveBuilderHandlers();
    GameEventDispatcher::AddEventHandler<UndoGameEvent>({this, &BuilderVisitTelemetry::HandleUndo});
    GameEventDispatcher::AddEventHandler<NameSlotMachineEditGameEvent>(
        {this, &BuilderVisitTelemetry::HandleNameGenerator});
}

BuilderVisitTelemetry::~BuilderVisitTelemetry() { RemoveBuilderHandlers(); }

// The dispatcher is static and its entries are bound to this object, so they must go before it
// does. The destructor repeats the removal for a visit that ends without Clean.
void BuilderVisitTelemetry::Clean() {
    RemoveBuilderHandlers();
    BuilderModeTelemetry::Clean();
}

void BuilderVisitTelemetry::RemoveBuilderHandlers() {
    GameEventDispatcher::RemoveEventHandler<UndoGameEvent>({this, &BuilderVisitTelemetry::HandleUndo});
    GameEventDispatcher::RemoveEventHandler<NameSlotMachineEditGameEvent>(
        {this, &BuilderVisitTelemetry::HandleNameGenerator});
}

void BuilderVisitTelemetry::HandleUndo(UndoGameEvent& /*event*/) { CountUndo(); }

void BuilderVisitTelemetry::HandleNameGenerator(NameSlotMachineEditGameEvent& /*event*/) { CountNameGeneratorUsed(); }

Events::BuilderModeTelemetry::BuilderGrid BuilderVisitTelemetry::ReadBuilderGrid(const BuilderSceneView* view) {
    BuilderGrid grid;
    const BuilderModeContext* context = view != nullptr ? view->GetBuilderModeContext() : nullptr;
    if (const auto* objects = RacingServices::Get<GridObjectManager>()) {
        // Live objects are gathered once so that the tray type rows line up with SnappedObjects.
        // Three objects and two theme mappings give two rows of three entries, where entry i of
        // each row belongs to object i.
        std::vector<const GridObject*> snapped;
        for (const auto& ref : objects->SnappingGridObjects())
            if (const GridObject* object = ref.get()) {
                snapped.push_back(object);
                grid.SnappedObjects.push_back({object->gameObject()->name(), object->ItemID()});
            }
        // Without a context there are no mappings, so the objects are listed but no rows follow.
        for (const GridTrayMappingDataAsset* mapping : ThemeMappings(context)) {
            std::vector<int> trayTypes;
            for (const GridObject* object : snapped)
                trayTypes.push_back(static_cast<int>(mapping->GetTrayTypeFromItemID(object->ItemID())));
            grid.TrayTypesByTheme.push_back(std::move(trayTypes));
        }
    }
    const auto* handler = RacingServices::Get<GridHandler>();
    // Null tile references are skipped, so an index in the result need not match the tile's index
    // in the grid. The second value tells whether a piece is snapped to the tile.
    if (const Grid* tiles = handler != nullptr ? handler->GetGrid() : nullptr)
        for (const auto& ref : tiles->Tiles())
            if (const Tile* tile = ref.get())
                grid.Tiles.push_back({static_cast<int>(tile->TerrainType()), tile->SnappingGridObject() != nullptr});
    if (context != nullptr) {
        grid.TabChanged = context->TabChanged();
        grid.TabStarted = context->TabStarted();
        grid.TabEnded = context->TabEnded();
        grid.LeftByRaceButton =
            context->LastBuilderModeSelectedButton() == BuilderModeContext::eLastBuilderModeSelectedButton::RACE_BUTTON;
    }
    const auto* saved = RacingServices::Get<Grids::StageDataManager>();
    // The count comes from the saved record of the currently selected stage; a stage with no
    // record keeps the default.
    if (saved != nullptr && !GameStatus::IsInstanceNull())
        if (const auto* record = saved->GetDataById(GameStatus::Instance()->SelectedStageId()))
            grid.TimesEdited = record->TimesEdited;
    return grid;
}

// A view key that maps to no entry point leaves the service's earlier value unchanged.
void BuilderVisitTelemetry::RecordEntryPoint(std::string_view fromViewKey) {
    auto* service = RacingServices::Get<RacingTelemetryService>();
    const auto entryPoint = EntryPointFromViewKey(fromViewKey);
    if (service != nullptr && entryPoint.has_value()) service->SetBuilderEntryPoint(*entryPoint);
}

}  // namespace Tamsel::Racing
