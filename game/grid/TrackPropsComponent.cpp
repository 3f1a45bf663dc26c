#include "game/grid/TrackPropsComponent.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "game/grid/ITrackPropsSpawner.h"

namespace Tamsel::Racing::Grids {

void TrackPropsComponent::DescribeFields(Engine::FieldTable<TrackPropsComponent>& f) {
    f.Field("m_TrackPropsSpawners", &TrackPropsComponent::m_TrackPropsSpawners);
}

std::vector<ITrackPropsSpawner*> TrackPropsComponent::TrackPropsSpawners() const {
    std::vector<ITrackPropsSpawner*> spawners;
    for (const auto& behaviour : m_TrackPropsSpawners)
        if (auto* spawner = dynamic_cast<ITrackPropsSpawner*>(behaviour.get())) spawners.push_back(spawner);
    return spawners;
}

ITrackPropsSpawner* TrackPropsComponent::LoadedTrackPropsSpawner() const {
    return dynamic_cast<ITrackPropsSpawner*>(m_LoadedTrackPropsSpawner.get());
}

void TrackPropsComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    for (ITrackPropsSpawner* spawner : TrackPropsSpawners()) {
        spawner->Initialize(gridObject);
        m_TotalWeightChance += spawner->WeightChance();
    }
}

void TrackPropsComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    for (ITrackPropsSpawner* spawner : TrackPropsSpawners()) spawner->CleanUp();
}

ITrackPropsSpawner* TrackPropsComponent::RandomlySelectProps() const {
    const std::vector<ITrackPropsSpawner*> spawners = TrackPropsSpawners();
    if (spawners.empty()) return nullptr;
    const float draw = Engine::Random::Range(0.0f, m_TotalWeightChance);
    float sum = 0.0f;
    for (ITrackPropsSpawner* spawner : spawners) {
        sum += spawner->WeightChance();
        if (sum > draw) return spawner;
    }
    return nullptr;
}

void TrackPropsComponent::TrySpawnPropsOnTrackPiece() {
    ITrackPropsSpawner* spawner = RandomlySelectProps();
    if (spawner == nullptr) return;
    m_LoadedTrackPropsSpawner = dynamic_cast<Engine::Behaviour*>(spawner);
    spawner->LoadPropVisual();
    m_PropsLoaded = true;
}

void TrackPropsComponent::RemovePropsOnTrackPiece() {
    ITrackPropsSpawner* spawner = LoadedTrackPropsSpawner();
    if (spawner == nullptr) return;
    m_PropsLoaded = false;
    spawner->ReleaseToPropsPool();
}

void TrackPropsComponent::DestroyPropsOnTrackPiece() {
    ITrackPropsSpawner* spawner = LoadedTrackPropsSpawner();
    if (spawner == nullptr) return;
    spawner->DestroyPropsVisuals();
    m_LoadedTrackPropsSpawner = nullptr;
    m_PropsLoaded = false;
}

}  // namespace Tamsel::Racing::Grids
