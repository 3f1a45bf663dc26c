// What the scene's effects service asks of its grid texture map (the global
// values the track shaders read about the builder grid), which stands above
// the grid, the cars and the road it reads.
#pragma once

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class VehicleComponent;

class IGridTextureHandler {
public:
    virtual ~IGridTextureHandler() = default;

    virtual void Initialize() = 0;
    virtual void OnGameStart() = 0;
    virtual void UpdateTrackConnection() = 0;
    /// The builder view's keyword on (true) or the racing view's.
    virtual void UpdateShaderKeywords(bool isBuilderMode) = 0;
    virtual void CleanUp() = 0;
    virtual void OnVehicleAttachedtoPath(VehicleComponent* vehicleComponent,
                                         const Gameplay::Tracks::Track::TrackPath* path) = 0;
    virtual void OnVehicleRemovedFromTrack(VehicleComponent* vehicleComponent) = 0;
};

}  // namespace Tamsel::Racing
