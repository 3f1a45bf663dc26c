// The props of a piece of road: a spawner on the piece's visual fills its
// anchors with props of one asset, first with props the track-props manager
// keeps in its pool, then by loading the asset once and instantiating one
// prop per anchor left. A prop (`TrackProps`) is its instance, the asset key
// and the spawner's prop type, which together decide where the pool may
// reuse it. The last prop of a fill takes over the loaded asset's handle.
//
// Completions of a fill carry its generation: an instance of an earlier fill,
// one arriving after every anchor is served, or after the props went back to
// the pool, is destroyed instead of used.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/content/assets/IAssetHandle.h"
#include "game/grid/ITrackPropsSpawner.h"
#include "game/tracks/props/TrackPropsPlanning.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;
class PropsAnimation;
class TrackProps;
class TrackPropsManager;

class TrackPropsSpawner : public Engine::Behaviour, public Grids::ITrackPropsSpawner {
public:
    enum class ePropType { NONE = 0, ARCH = 1, TREE = 2, ROCK = 3 };

    /// The local rotation of an arch on a piece the race runs through backwards.
    static constexpr Engine::Vector3 FLIPPED_ROTATION{0.0f, 180.0f, 0.0f};

    TrackPropsSpawner();
    ~TrackPropsSpawner() override;

    static void DescribeFields(Engine::FieldTable<TrackPropsSpawner>& fields);

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    /// Fills the anchors: pooled props first, then one load and an instance per anchor left.
    void LoadPropVisual() override;
    /// The props go to the manager's pool; a fill still running is dropped.
    void ReleaseToPropsPool() override;
    void DestroyPropsVisuals() override;

    float WeightChance() const override { return m_WeightChance; }
    void SetWeightChance(float value) { m_WeightChance = value; }
    ePropType PropType() const { return m_PropType; }
    void SetPropType(ePropType type) { m_PropType = type; }
    const std::vector<Engine::Ref<Engine::Transform>>& PropAnchors() const { return m_PropAnchors; }
    void SetPropAnchors(std::vector<Engine::Ref<Engine::Transform>> anchors) { m_PropAnchors = std::move(anchors); }
    const std::vector<std::string>& AssetNames() const { return m_AssetNames; }
    void SetAssetNames(std::vector<std::string> names) { m_AssetNames = std::move(names); }

    /// The props at the anchors, in anchor order.
    const std::vector<std::shared_ptr<TrackProps>>& GetTrackProps() const { return m_TrackProps; }
    /// Their animations, in prop order.
    std::vector<PropsAnimation*> PropsAnimations() const;
    /// Whether the spawner still holds the loaded asset's handle (until the last prop takes it).
    bool HoldsAssetHandle() const { return m_AssetHandle != nullptr; }
    GridObject* OwnerGridObject() const { return m_GridObject.get(); }

    // --- Steps
    /// One of the asset names (uniformly drawn among two or more); empty without names.
    std::string GetRandomAssetName() const;
    /// Parents the prop's visual to the anchor, resets its local pose (an arch on a backwards
    /// piece turned by FLIPPED_ROTATION) and shows it.
    void SetupTrackPropVisual(TrackProps& trackProp, Engine::Transform* anchor);
    void InitPropsAnimations(std::size_t startIndex);
    /// Asks for one instance per anchor from `startIndex` on (nothing without a handle).
    void SpawnPropsOnTrack(int startIndex);
    void OnAssetVisualHandleLoaded(const Assets::AssetHandlePtr& loadedAsset);
    void OnTrackPropInstantiated(Engine::GameObject* trackProp, const Assets::AssetHandlePtr& handle,
                                 uint32_t generation);
    void CleanUpPropsAnimations();
    void CleanUpTrackProps();

protected:
    void OnDestroy() override;
    bool IsConnectedBackwards() const;
    void AppendProp(std::shared_ptr<TrackProps> prop, Engine::Transform* anchor);
    void ReleaseAssetHandle();

    ePropType m_PropType = ePropType::NONE;
    std::vector<Engine::Ref<Engine::Transform>> m_PropAnchors;
    std::vector<std::string> m_AssetNames;
    float m_WeightChance = 0.0f;

    Assets::AssetHandlePtr m_AssetHandle;
    bool m_AssetHandleLoaded = false;
    std::vector<std::shared_ptr<TrackProps>> m_TrackProps;
    std::vector<Engine::Ref<PropsAnimation>> m_PropsAnimations;
    Engine::Ref<GridObject> m_GridObject;
    TrackPropsFill m_Fill;
    /// Where the running fill's first new animation stands in the list.
    std::size_t m_FillAnimationsStart = 0;
};

/// Direction arrows: a spawner with its twin, the arrows pointing the other way; the
/// piece's props component swaps in the twin that matches the turn of the road.
class DirectionArrowsTrackPropsSpawner : public TrackPropsSpawner {
public:
    enum class Direction { NONE = 0, RIGHT = 1, LEFT = 2 };

    static void DescribeFields(Engine::FieldTable<DirectionArrowsTrackPropsSpawner>& fields);

    bool IsDirectionArrowSpawner() const override { return true; }
    eArrowDirection ArrowPointing() const override { return static_cast<eArrowDirection>(m_ArrowDirection); }
    Grids::ITrackPropsSpawner* OppositeArrowSpawner() const override {
        return m_OppositeDirectionArrowTrackPropsSpawner.get();
    }

    Direction ArrowDirection() const { return m_ArrowDirection; }
    void SetArrowDirection(Direction direction) { m_ArrowDirection = direction; }
    DirectionArrowsTrackPropsSpawner* OppositeDirectionArrowTrackPropsSpawner() const {
        return m_OppositeDirectionArrowTrackPropsSpawner.get();
    }
    void SetOppositeDirectionArrowTrackPropsSpawner(DirectionArrowsTrackPropsSpawner* spawner) {
        m_OppositeDirectionArrowTrackPropsSpawner = spawner;
    }

private:
    Direction m_ArrowDirection = Direction::NONE;
    Engine::Ref<DirectionArrowsTrackPropsSpawner> m_OppositeDirectionArrowTrackPropsSpawner;
};

/// One spawned prop: its instance, the key of its asset and its spawner's prop type. The prop
/// that ended a fill also holds the asset's handle, released when the prop is cleaned up.
class TrackProps {
public:
    void Initialize(std::string assetName, Engine::GameObject* assetVisual, TrackPropsSpawner::ePropType propType);
    /// Forgets the asset name, destroys the instance and releases a handle it holds.
    void CleanUp();
    /// The prop takes over the handle; the caller's reference becomes none.
    void TransferAssetHandlerReference(Assets::AssetHandlePtr& handle);

    const std::string& AssetName() const { return m_AssetName; }
    Engine::GameObject* PropAssetVisual() const { return m_PropAssetVisual.get(); }
    TrackPropsSpawner::ePropType PropType() const { return m_PropType; }
    bool HoldsAssetHandle() const { return m_AssetHandle != nullptr; }
    /// Every prop animation of the instance, inactive ones included.
    std::vector<PropsAnimation*> GetAnimations() const;

private:
    std::string m_AssetName;
    Engine::Ref<Engine::GameObject> m_PropAssetVisual;
    TrackPropsSpawner::ePropType m_PropType = TrackPropsSpawner::ePropType::NONE;
    Assets::AssetHandlePtr m_AssetHandle;
};

}  // namespace Tamsel::Racing
