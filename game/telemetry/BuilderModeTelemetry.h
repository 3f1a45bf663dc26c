// The builder's report of one visit: "StartBuilderMode" with where the
// builder was entered from when its screen loads, "CompleteBuilderMode"
// when it closes, with what the player built (pieces by kind and theme,
// terrain painted, tiles used) and did (rotations, deletions, replacements,
// painting, undo, cars driven, the name generator, tray tabs) and how the
// builder was left. Actions are counted from construction; the duration
// from the screen's opening. The builder's grid is read through the reader
// given at construction, since the builder stands above the telemetry; the
// builder's own events (undo, the name generator) reach the counters
// through CountUndo and CountNameGeneratorUsed.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/EnumNames.h"
#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing {
class VehicleRegisteredGameEvent;
class GridObjectManualDeletionEvent;
class GridObjectReplacedGameEvent;
class GridObjectRotatedGameEvent;
class TilePaintedEvent;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Events {

#define RACING_BUILDER_ENTRY_POINT(X) \
    X(MAIN_MENU, 0) X(CHALLENGE_SELECTION, 1) X(TOYBOX, 2) X(RACE_PAUSE, 3) X(RACE_PAYOFF, 4) X(DINO_MODE, 5)

class BuilderModeTelemetry : public SceneTelemetry {
public:
    /// Where the builder was entered from.
    ENGINE_NESTED_ENUM(BuilderEntryPoint, int, RACING_BUILDER_ENTRY_POINT)

    static constexpr std::string_view EXIT_REASON_RACE = "race";
    static constexpr std::string_view EXIT_REASON_RETURN = "return";
    /// The dinosaur and Atlantis themes' special pieces, by grid-object name.
    static constexpr std::array<std::string_view, 5> DINO_SPECIAL_PIECES{"Dino_1x4_Loop", "Dino_2x5_TRexRampage",
                                                                         "Dino_3x3_TRexVolcanoArena",
                                                                         "Dino_1x4_TRexChompDown", "Dino_2x5_Skreevil"};
    static constexpr std::array<std::string_view, 4> ATLANTIS_SPECIAL_PIECES{
        "Atlantis_3x3_SharkAbyss", "Atlantis_3x3_UltimateCrossroad", "Atlantis_3x3_WavyDescent",
        "Atlantis_3x2_UTurnBigDive"};
    /// The tray types that count pieces (the builder tray's values).
    static constexpr int BASIC_GRID_OBJECTS = 1;
    static constexpr int EPIC_GRID_OBJECTS = 2;
    static constexpr int DECORATIONS = 3;
    /// The bare terrain of an untouched tile.
    static constexpr int ASPHALT_TERRAIN = 20;

    /// The entry point's text in the events (the challenge selection screen's reads "challenge_selection").
    static constexpr std::string_view EntryPointText(BuilderEntryPoint entryPoint) {
        switch (entryPoint) {
            case BuilderEntryPoint::MAIN_MENU:
                return "main_menu";
            case BuilderEntryPoint::CHALLENGE_SELECTION:
                return "challenge_selection";
            case BuilderEntryPoint::TOYBOX:
                return "toybox";
            case BuilderEntryPoint::RACE_PAUSE:
                return "race_pause";
            case BuilderEntryPoint::RACE_PAYOFF:
                return "whats_next_screen";
            case BuilderEntryPoint::DINO_MODE:
                return "dino_mode";
        }
        return "";
    }
    /// The entry point a builder opened from that screen records; none keeps the previous one.
    static std::optional<BuilderEntryPoint> EntryPointFromViewKey(std::string_view viewKey);

    /// The builder scene when its screen closes.
    struct BuilderGrid {
        /// A piece snapped on the grid.
        struct SnappedObject {
            std::string Name;
            std::string ItemId;
        };
        /// A tile of the grid.
        struct Tile {
            int TerrainType = ASPHALT_TERRAIN;
            bool HasSnappedObject = false;
        };
        std::vector<SnappedObject> SnappedObjects;
        /// For each tray theme with mapping data, in theme order: the tray
        /// type of each snapped object (in SnappedObjects' order).
        std::vector<std::vector<int>> TrayTypesByTheme;
        std::vector<Tile> Tiles;
        int TabChanged = 0;
        std::string TabStarted;
        std::string TabEnded;
        /// The builder was left by its race button.
        bool LeftByRaceButton = false;
        /// The saved track's edit count; 0 without a saved record.
        int TimesEdited = 0;
    };
    using BuilderGridReader = std::function<BuilderGrid()>;

    /// Starts counting the player's actions.
    BuilderModeTelemetry(Flow::View* view, BuilderGridReader readGrid);
    ~BuilderModeTelemetry() override;

    /// Sends "StartBuilderMode" with the recorded entry point.
    void SendStartBuilderModeEvent();
    /// Stops counting and forgets the view.
    void Clean() override;

    void CountUndo() { m_TimesUndoTapped += 1; }
    void CountNameGeneratorUsed() { m_NameGeneratorUsed += 1; }

protected:
    void SendEvent(const Flow::ParameterDictionary& parameters) override;

private:
    void AddHandlers();
    void RemoveHandlers();
    void HandleVehicleRegistered(VehicleRegisteredGameEvent& event);
    void HandleManualDeletion(GridObjectManualDeletionEvent& event);
    void HandleReplaced(GridObjectReplacedGameEvent& event);
    void HandleRotated(GridObjectRotatedGameEvent& event);
    void HandleTilePainted(TilePaintedEvent& event);
    void ComputeGridFigures(const BuilderGrid& grid);
    static std::string EntryPointTextNow();

    BuilderGridReader m_ReadGrid;
    int m_BasicTracksPlaced = 0;
    int m_SpecialTracksPlaced = 0;
    int m_PropsTracksPlaced = 0;
    int m_DinoBasicTracksPlaced = 0;
    int m_DinoSpecialTracksPlaced = 0;
    int m_DinoPropsTracksPlaced = 0;
    int m_AtlantisBasicTracksPlaced = 0;
    int m_AtlantisSpecialTracksPlaced = 0;
    int m_AtlantisPropsTracksPlaced = 0;
    int m_TimesEdited = 0;
    int m_TotalTilesUsed = 0;
    int m_TabChanged = 0;
    int m_CarPlayed = 0;
    int m_NameGeneratorUsed = 0;
    int m_ItemsDeletedGarbageTray = 0;
    int m_ItemsMisplaced = 0;
    int m_TimesTrackReplaced = 0;
    int m_TilePainted = 0;
    int m_PieceRotated = 0;
    int m_TimesUndoTapped = 0;
    std::string m_ExitReason;
    std::string m_AllTrackList;
    std::string m_TabStarted;
    std::string m_TabEnded;
    std::set<int> m_UniqueTerrainsPlaced;
};

}  // namespace Tamsel::Racing::Events
