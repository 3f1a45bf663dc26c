/*
 * Gathers figures about a track-building session and sends them as a start and a completion event.
 * The constructor hooks five handlers into the game event dispatcher, and incoming events raise
 * counters held in the object. SendEvent unhooks them, asks the supplied reader for the state of
 * the grid, folds that into the members through ComputeGridFigures and hands the result to
 * Telemetry. The start event carries just the entry point and uses none of the counters.
 */
#include "game/telemetry/BuilderModeTelemetry.h"

#include <algorithm>
#include <utility>

#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/events/VehicleRegisteredGameEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing::Events {

namespace {

using Utilities::GameEventDispatcher;

bool Contains(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

template <std::size_t N>
bool IsListed(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

// Matches view keys exactly; an unknown key gives an empty optional, leaving the choice of a
// default to the caller.
std::optional<BuilderModeTelemetry::BuilderEntryPoint> BuilderModeTelemetry::EntryPointFromViewKey(
    std::string_view viewKey) {
    if (viewKey == "RX_MAIN_MENU" || viewKey == "STADIUM") return BuilderEntryPoint::MAIN_MENU;
    if (viewKey == "PAUSE_POPUP") return BuilderEntryPoint::RACE_PAUSE;
    if (viewKey == "RACE_PAYOFF_SCENE") return BuilderEntryPoint::RACE_PAYOFF;
    if (viewKey == "CHALLENGE_SELECTION_SCENE") return BuilderEntryPoint::CHALLENGE_SELECTION;
    return std::nullopt;
}

// The handlers registered here hold this object's address, so it has to stay in place until they
// are removed. The reader is first called by SendEvent.
BuilderModeTelemetry::BuilderModeTelemetry(Flow::View* view, BuilderGridReader readGrid)
    : SceneTelemetry(view), m_ReadGrid(std::move(readGrid)) {
    AddHandlers();
}

// Covers an object destroyed without Clean or SendEvent; otherwise the dispatcher would keep
// handlers pointing at a dead object.
BuilderModeTelemetry::~BuilderModeTelemetry() { RemoveHandlers(); }

void BuilderModeTelemetry::AddHandlers() {
    // Each add first removes the same handler, so none is registered twice.
    RemoveHandlers();
    GameEventDispatcher::AddEventHandler<VehicleRegisteredGameEvent>(
        {this, &BuilderModeTelemetry::HandleVehicleRegistered});
    GameEventDispatcher::AddEventHandler<GridObjectManualDeletionEvent>(
        {this, &BuilderModeTelemetry::HandleManualDeletion});
    GameEventDispatcher::AddEventHandler<GridObjectReplacedGameEvent>({this, &BuilderModeTelemetry::HandleReplaced});
    GameEventDispatcher::AddEventHandler<GridObjectRotatedGameEvent>({this, &BuilderModeTelemetry::HandleRotated});
    GameEventDispatcher::AddEventHandler<TilePaintedEvent>({this, &BuilderModeTelemetry::HandleTilePainted});
}

// Has to list the same object-and-method pairs as AddHandlers, so a new event needs an entry in
// both. It also runs before anything is registered, so removing an absent handler must stay
// harmless.
void BuilderModeTelemetry::RemoveHandlers() {
    GameEventDispatcher::RemoveEventHandler<VehicleRegisteredGameEvent>(
        {this, &BuilderModeTelemetry::HandleVehicleRegistered});
    GameEventDispatcher::RemoveEventHandler<GridObjectManualDeletionEvent>(
        {this, &BuilderModeTelemetry::HandleManualDeletion});
    GameEventDispatcher::RemoveEventHandler<GridObjectReplacedGameEvent>({this, &BuilderModeTelemetry::HandleReplaced});
    GameEventDispatcher::RemoveEventHandler<GridObjectRotatedGameEvent>({this, &BuilderModeTelemetry::HandleRotated});
    GameEventDispatcher::RemoveEventHandler<TilePaintedEvent>({this, &BuilderModeTelemetry::HandleTilePainted});
}

void BuilderModeTelemetry::Clean() {
    RemoveHandlers();
    SceneTelemetry::Clean();
}

void BuilderModeTelemetry::HandleVehicleRegistered(VehicleRegisteredGameEvent& /*event*/) { m_CarPlayed += 1; }

void BuilderModeTelemetry::HandleManualDeletion(GridObjectManualDeletionEvent& event) {
    // Every type other than UI counts as misplaced, including one added later without its own
    // branch.
    if (event.DeletionType() == GridObjectManualDeletionEvent::eManualDeletionType::UI)
        m_ItemsDeletedGarbageTray += 1;
    else
        m_ItemsMisplaced += 1;
}

void BuilderModeTelemetry::HandleReplaced(GridObjectReplacedGameEvent& /*event*/) { m_TimesTrackReplaced += 1; }

void BuilderModeTelemetry::HandleRotated(GridObjectRotatedGameEvent& /*event*/) { m_PieceRotated += 1; }

void BuilderModeTelemetry::HandleTilePainted(TilePaintedEvent& /*event*/) { m_TilePainted += 1; }

std::string BuilderModeTelemetry::EntryPointTextNow() {
    // Looked up at each send, so the completion event may report a different entry point than the
    // start event did. Without the service, the main menu stands in.
    const auto* service = RacingServices::Get<RacingTelemetryService>();
    return std::string(
        EntryPointText(service != nullptr ? service->GetBuilderEntryPoint() : BuilderEntryPoint::MAIN_MENU));
}

void BuilderModeTelemetry::SendStartBuilderModeEvent() {
    Telemetry::StartBuilderMode({.entry_point = EntryPointTextNow()});
}

// Adds to the counters without resetting them, so a second run on the same object would count the
// same pieces and tiles again.
void BuilderModeTelemetry::ComputeGridFigures(const BuilderGrid& grid) {
    for (const std::vector<int>& trayTypes : grid.TrayTypesByTheme) {
        for (std::size_t i = 0; i < grid.SnappedObjects.size(); ++i) {
            const auto& object = grid.SnappedObjects[i];
            if (!m_AllTrackList.empty()) m_AllTrackList += ",";
            m_AllTrackList += object.ItemId;
            // A theme's list may be shorter than the object list; positions past its end get tray
            // type 0. With 5 objects and 3 entries, the objects at index 3 and 4 get 0.
            const int trayType = i < trayTypes.size() ? trayTypes[i] : 0;
            const std::string_view name = object.Name;
            switch (trayType) {
                // The conditional picks a counter by reference and the += 1 raises it. Dino is
                // tested first, so a name holding both words counts as Dino, and one holding
                // neither goes to the plain counter.
                case BASIC_GRID_OBJECTS:
                    (Contains(name, "Dino")       ? m_DinoBasicTracksPlaced
                     : Contains(name, "Atlantis") ? m_AtlantisBasicTracksPlaced
                                                  : m_BasicTracksPlaced) += 1;
                    break;
                // Special pieces are matched by full name against fixed lists, so one missing from
                // both counts as plain special even if its name contains Dino.
                case EPIC_GRID_OBJECTS:
                    (IsListed(DINO_SPECIAL_PIECES, name)       ? m_DinoSpecialTracksPlaced
                     : IsListed(ATLANTIS_SPECIAL_PIECES, name) ? m_AtlantisSpecialTracksPlaced
                                                               : m_SpecialTracksPlaced) += 1;
                    break;
                case DECORATIONS:
                    (Contains(name, "Dino")       ? m_DinoPropsTracksPlaced
                     : Contains(name, "Atlantis") ? m_AtlantisPropsTracksPlaced
                                                  : m_PropsTracksPlaced) += 1;
                    break;
                default:
                    break;
            }
        }
    }
    m_TabChanged = grid.TabChanged;
    m_TabStarted = grid.TabStarted;
    m_TabEnded = grid.TabEnded;
    for (const BuilderGrid::Tile& tile : grid.Tiles) {
        m_UniqueTerrainsPlaced.insert(tile.TerrainType);
        // Bare asphalt does not count as used. For one bare asphalt tile, one asphalt tile under a
        // piece and one bare tile of another terrain, the total rises by 2, while the terrain set
        // above has taken in asphalt too.
        if (tile.TerrainType != ASPHALT_TERRAIN || tile.HasSnappedObject) m_TotalTilesUsed += 1;
    }
    m_ExitReason = grid.LeftByRaceButton ? EXIT_REASON_RACE : EXIT_REASON_RETURN;
    m_TimesEdited = grid.TimesEdited;
}

void BuilderModeTelemetry::SendEvent(const Flow::ParameterDictionary& /*parameters*/) {
    RemoveHandlers();
    // Without a reader a default grid is used, and the event still goes out with the handlers'
    // counts.
    ComputeGridFigures(m_ReadGrid ? m_ReadGrid() : BuilderGrid{});
    const auto text = [](int value) { return std::to_string(value); };
    // Designated initializers have to follow the order of the struct's fields. The deleted figure
    // includes the misplaced pieces: 2 misplaced and 3 deleted through the UI are sent as 5
    // deleted and 2 misplaced.
    Telemetry::CompleteBuilderMode({.entry_point = EntryPointTextNow(),
                                    .tabs_changed = text(m_TabChanged),
                                    .tab_started = m_TabStarted,
                                    .tab_ended = m_TabEnded,
                                    .list_all_tracks_placed = m_AllTrackList,
                                    .basic_tracks_placed = text(m_BasicTracksPlaced),
                                    .special_tracks_placed = text(m_SpecialTracksPlaced),
                                    .props_placed = text(m_PropsTracksPlaced),
                                    .paint_placed = text(static_cast<int>(m_UniqueTerrainsPlaced.size())),
                                    .dino_basic_tracks_placed = text(m_DinoBasicTracksPlaced),
                                    .dino_special_tracks_placed = text(m_DinoSpecialTracksPlaced),
                                    .dino_props_placed = text(m_DinoPropsTracksPlaced),
                                    .atlantis_basic_tracks_placed = text(m_AtlantisBasicTracksPlaced),
                                    .atlantis_special_tracks_placed = text(m_AtlantisSpecialTracksPlaced),
                                    .atlantis_props_placed = text(m_AtlantisPropsTracksPlaced),
                                    .car_played = text(m_CarPlayed),
                                    .name_Generator_Used = text(m_NameGeneratorUsed),
                                    .nb_times_edit = text(m_TimesEdited),
                                    .duration = GetDuration(),
                                    .nb_tiles_deleted = text(m_ItemsMisplaced + m_ItemsDeletedGarbageTray),
                                    .nb_tiles_rotated = text(m_PieceRotated),
                                    .nb_tiles_misplaced = text(m_ItemsMisplaced),
                                    .nb_tiles_changed = text(m_TimesTrackReplaced),
                                    .nb_tiles_painted = text(m_TilePainted),
                                    .nb_undo_tapped = text(m_TimesUndoTapped),
                                    .exit_reason = m_ExitReason,
                                    .nb_total_tiles_used = text(m_TotalTilesUsed)});
}

}  // namespace Tamsel::Racing::Events
