// The race service that puts the finish-line object at the end of the valid
// race path of a non-looping track, and takes it away when the race is
// invalid or the track loops (a looping track finishes at its start piece).
// The object is a grid object of its own, made once per scene from the
// template the service's settings name, placed at the exit end of the race
// path's last piece facing into that piece, and parked far outside the grid
// while it is not needed. A placement the placement rules refuse (the object
// is then deleted by them) is logged and the object forgotten; the next
// placement makes a new one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/framework/services/IRacingService.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class GridObject;
class RaceFinishLineComponent;
class TrackPieceComponent;

/// The finish-line service's settings (a data asset).
class FinishLineManagerSettings : public Engine::DataAsset {
public:
    static constexpr std::string_view DATA_PATH = "DataAssets/Services/FinishLineManagerSettings";

    /// The resource path of the finish-line object's template.
    const std::string& FinishLineGridObjectAsset() const { return m_FinishLineGridObjectAsset; }
    void SetFinishLineGridObjectAsset(std::string path) { m_FinishLineGridObjectAsset = std::move(path); }

    static void DescribeFields(Engine::FieldTable<FinishLineManagerSettings>& fields);

private:
    std::string m_FinishLineGridObjectAsset;
};

class FinishLineManager : public IRacingService {
public:
    static constexpr std::string_view GRID_OBJECT_ASSET_NAME = "FinishLineGridObject";
    /// Where a removed finish line is parked.
    static constexpr Engine::Vector3 OBJECT_STAND_BY_LOCATION{999.0f, 999.0f, 999.0f};
    static constexpr float FLIP_ANGLE = 180.0f;
    /// How far along the piece the checkerboard patterns sit back from the finish line.
    static constexpr float CHECKER_BOARD_PATTERN_ATTACH_OFFSET = 1.0f;
    /// The part of the piece by which a finish line off the grid is moved onto it.
    static constexpr float OFF_GRID_ATTACH_RATIO_SHIFT = 0.2f;

    FinishLineManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::FinishLineManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::FinishLineManager; }
    /// Loads the settings.
    void Initialize() override;
    /// Deletes the finish-line object through the placement rules and forgets it.
    void CleanUp() override;

    /// When enabled: optionally re-validates the race, then removes the finish line (invalid
    /// race or looping track) or places it on the race path's last piece.
    void TryPlaceFinishLineAccordingToRaceConfiguration(bool reValidateRaceConfiguration);
    /// Removes the finish line, then places it at the piece's exit end; a missing piece only removes it.
    void PlaceFinishLine(TrackPieceComponent* trackPieceComponent);
    /// Takes the finish line off the grid and parks it; the piece under it shows its connectors again.
    void RemoveFinishLine();
    void DebugRemoveFinishLine() { RemoveFinishLine(); }
    /// The finish-line object, made from the settings' template on first use (null without one).
    GridObject* CreateFinishLineObject();

    /// The patterns 1 unit back from the finish line at `rootObjectAttachRatio`, on lanes A and B.
    void UpdateFinishLineCheckerBoardPatternsOnAttach(RaceFinishLineComponent* finishLineComponent,
                                                      const TrackPieceComponent* trackPieceComponent,
                                                      float rootObjectAttachRatio) const;
    /// The pattern stands on the path at the ratio, facing along it, lifted a little on slopes.
    static void AdjustCheckerBoardPatternOnPath(Engine::Transform* checkerBoardPatternTransform,
                                                const Gameplay::Tracks::Track::TrackPath* trackPath, float attachRatio);

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool value) { m_IsEnabled = value; }
    /// The finish-line object, while the service holds one (on the grid or parked).
    GridObject* FinishLineObject() const { return m_CreatedFinishLineObject.get(); }
    /// The grid object of the piece that carries the finish line, or null.
    GridObject* GridObjectUnderFinishLine() const { return m_GridObjectUnderFinishLine.get(); }
    const std::shared_ptr<FinishLineManagerSettings>& Settings() const { return m_Settings; }
    void SetSettings(std::shared_ptr<FinishLineManagerSettings> settings) { m_Settings = std::move(settings); }

private:
    Engine::Ref<GridObject> m_CreatedFinishLineObject;
    Engine::Ref<GridObject> m_GridObjectUnderFinishLine;
    std::shared_ptr<FinishLineManagerSettings> m_Settings;
    bool m_IsEnabled = true;
};

}  // namespace Tamsel::Racing
