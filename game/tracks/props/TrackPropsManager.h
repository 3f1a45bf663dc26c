// The scene service that decorates the race path with props: after every
// race validation, pieces that left the valid path give their props to the
// pool, the animations of the pieces that keep theirs re-bind to the path,
// and every second piece of the path (counted from the start piece) that has
// no props yet gets some. The pool keeps given-back props by prop type and
// asset name for any spawner to reuse; it lives as long as the scene.
//
// A piece's props are reached through its grid object's props component,
// which picks one of the piece's spawners by weight.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "game/framework/services/IRacingService.h"
#include "game/tracks/props/TrackPropsPlanning.h"
#include "game/tracks/props/TrackPropsSpawner.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class TrackPieceComponent;
class TrackPropsAssetLoader;
namespace Grids {
class TrackPropsComponent;
}

class TrackPropsManager : public IRacingService {
public:
    TrackPropsManager();
    ~TrackPropsManager() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::TrackPropsManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::TrackPropsManager; }
    /// Props follow the device tier (on without one); the scene's sponsor screens start afresh.
    void Initialize() override;
    /// Destroys the props of every piece and of the pool.
    void CleanUp() override;

    /// When enabled: remove, refresh, then add props along the valid race path.
    void OnRaceValidated();

    /// The first pooled prop of that type and exactly that asset name, taken out of the pool.
    std::shared_ptr<TrackProps> TryGetPropInPool(TrackPropsSpawner::ePropType requestedPropType,
                                                 const std::string& assetName);
    /// Deactivates the props under the pool's node and appends them to the pool.
    void AddToPropsPool(const std::vector<std::shared_ptr<TrackProps>>& props);

    // --- Steps of a validation, on one piece
    void RemovePropsOnTrackPiece(TrackPieceComponent* trackPieceComponent);
    void SpawnPropsOnTrack(Grids::TrackPropsComponent* trackPropsComponent, TrackPieceComponent* trackPieceComponent);

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool value) { m_IsEnabled = value; }

    /// The pieces whose props are out, in the order they got them.
    std::vector<TrackPieceComponent*> TrackPiecesWithProps() const;
    const std::vector<std::shared_ptr<TrackProps>>& TrackPropsPool() const { return m_TrackPropsPool; }

    /// The loader the spawners load and instantiate their props with (the asset catalog's by default).
    TrackPropsAssetLoader& AssetLoader();
    void SetAssetLoader(std::shared_ptr<TrackPropsAssetLoader> loader);
    /// Where pooled props wait (the stage's pool node); none leaves them where they are.
    void SetPoolTransformSource(std::function<Engine::Transform*()> source) {
        m_PoolTransformSource = std::move(source);
    }

private:
    /// The three steps of a validation, over what the plan decided.
    void RemovePropsOnTrackNotOnValidPath(const std::vector<int>& removed);
    void UpdateTrackPropsCallbacks(const std::vector<int>& kept);
    void AddPropsToTrackOnValidPath(const std::vector<int>& spawned);
    /// The valid race path's pieces in race order (the start piece first), by instance id.
    std::vector<int> ValidPathPieceIds();
    TrackPieceComponent* PieceById(int id) const;
    static Grids::TrackPropsComponent* PropsComponentOf(const TrackPieceComponent* piece);

    TrackPropsPathPlan m_Plan;  // the pieces with props and the checklist, by instance id
    std::unordered_map<int, Engine::Ref<TrackPieceComponent>> m_Pieces;
    std::vector<std::shared_ptr<TrackProps>> m_TrackPropsPool;
    bool m_IsEnabled = true;
    std::shared_ptr<TrackPropsAssetLoader> m_AssetLoader;
    std::function<Engine::Transform*()> m_PoolTransformSource;
};

}  // namespace Tamsel::Racing
