/*
 * Leads one terrain object through a queue of biome switches by writing to a private material
 * copy. Initialize has to come first: until that copy exists IsActive is false, and the queueing,
 * per-frame and restart calls return at once. InitializeNextTerrain either paints both sides alike
 * or queues a switch, and SetNextTerrainTile moves a queued switch onto the material.
 * SetTerrainTilePosition pulls the next one once the car has left the shown switch behind. An
 * empty m_NextTerrainPosition means that no switch is awaited.
 */
#include "game/endless/EndlessTerrainHandler.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace Tamsel::Racing {

namespace {

Engine::Vector4 AsPoint(Engine::Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }

}  // namespace

int EndlessTerrainHandler::SecondaryTerrain() {
    static const int id = Engine::Shader::PropertyToID("_SecondaryTerrain");
    return id;
}
int EndlessTerrainHandler::PrimaryTerrain() {
    static const int id = Engine::Shader::PropertyToID("_PrimaryTerrain");
    return id;
}
int EndlessTerrainHandler::NextTerrainPosition() {
    static const int id = Engine::Shader::PropertyToID("_NextTerrainPosition");
    return id;
}
int EndlessTerrainHandler::TerrainForward() {
    static const int id = Engine::Shader::PropertyToID("_TerrainForward");
    return id;
}
int EndlessTerrainHandler::PrimaryHeightOffset() {
    static const int id = Engine::Shader::PropertyToID("_PrimaryHeightOffset");
    return id;
}
int EndlessTerrainHandler::SecondaryHeightOffset() {
    static const int id = Engine::Shader::PropertyToID("_SecondaryHeightOffset");
    return id;
}

// Lists only the two scene references; the other members are run-time state filled by Initialize
// and the later calls.
void EndlessTerrainHandler::DescribeFields(Engine::FieldTable<EndlessTerrainHandler>& f) {
    f.Field("m_TerrainRenderer", &EndlessTerrainHandler::m_TerrainRenderer);
    f.Field("m_TerrainTransform", &EndlessTerrainHandler::m_TerrainTransform);
}

void EndlessTerrainHandler::Initialize() {
    Engine::Renderer* renderer = m_TerrainRenderer.get();
    if (renderer == nullptr) {
        // Set before Destroy, so a call that still reaches this object finds the handler inactive.
        m_Removed = true;
        Engine::Object::Destroy(this);
        return;
    }
    if (Engine::Transform* terrain = m_TerrainTransform.get()) {
        m_OriginalTransformPosition = terrain->position();
        m_OriginalTransformRotation = terrain->eulerAngles();
    }
    std::shared_ptr<Engine::Material> shared = renderer->sharedMaterial();
    // Here m_Removed stays false although no copy exists: IsActive is false, yet CleanUp still
    // hides the terrain.
    if (shared == nullptr) return;
    m_DuplicateTerrainMaterial = std::make_shared<Engine::Material>(*shared);
    renderer->setSharedMaterial(m_DuplicateTerrainMaterial);
}

void EndlessTerrainHandler::InitializeNextTerrain(const TerrainData& terrainData, bool firstTerrain) {
    if (!IsActive()) return;
    if (firstTerrain) {
        // With the same texture and offset on both sides the switch point has no visible effect.
        // m_NextTerrainPosition is not set here, so the first queued terrain after it is shown at
        // once.
        Engine::Material& material = *m_DuplicateTerrainMaterial;
        material.SetTexture(PrimaryTerrain(), terrainData.TerrainTexture);
        material.SetTexture(SecondaryTerrain(), terrainData.TerrainTexture);
        material.SetVector(NextTerrainPosition(), AsPoint(terrainData.Position));
        material.SetFloat(PrimaryHeightOffset(), terrainData.HeightOffset);
        material.SetFloat(SecondaryHeightOffset(), terrainData.HeightOffset);
        return;
    }
    m_PendingTerrainPositions.push_back(terrainData);
    if (!m_NextTerrainPosition) SetNextTerrainTile();
}

void EndlessTerrainHandler::SetNextTerrainTile() {
    if (!IsActive()) return;
    if (m_PendingTerrainPositions.empty()) {
        m_NextTerrainPosition.reset();
        return;
    }
    // Taken as a copy because the erase destroys the front element.
    const TerrainData next = m_PendingTerrainPositions.front();
    m_PendingTerrainPositions.erase(m_PendingTerrainPositions.begin());
    m_NextTerrainPosition = next.Position;
    m_NextTerrainForward = next.Forward;
    Engine::Material& material = *m_DuplicateTerrainMaterial;
    material.SetVector(TerrainForward(), AsPoint(next.Forward));
    material.SetVector(NextTerrainPosition(), AsPoint(next.Position));
    // The secondary side moves to the primary before it is overwritten; the other order would lose
    // the biome being left. With A on both sides, switch B gives A/B, and switch C then gives B/C.
    material.SetTexture(PrimaryTerrain(), material.GetTexture(SecondaryTerrain()));
    material.SetFloat(PrimaryHeightOffset(), material.GetFloat(SecondaryHeightOffset()));
    material.SetTexture(SecondaryTerrain(), next.TerrainTexture);
    material.SetFloat(SecondaryHeightOffset(), next.HeightOffset);
}

void EndlessTerrainHandler::SetTerrainTilePosition(Engine::Vector3 vehiclePosition, Engine::Vector3 vehicleRotation) {
    if (!IsActive() || !m_NextTerrainPosition || !m_NextTerrainForward) return;
    const Engine::Vector3 next = *m_NextTerrainPosition;
    const Engine::Vector3 toSwitch =
        Engine::Vector3(next.x - vehiclePosition.x, next.y, next.z - vehiclePosition.z).normalized();
    // Only the sign counts. With forward (0,0,1) and a switch at z 100, height 0 and the car's x,
    // a car at z 90 gives 1 and returns, while at z 101 it gives -1 and the switch is passed.
    if (Engine::Vector3::Dot(toSwitch, *m_NextTerrainForward) >= 0.0f) return;
    if (Engine::Transform* terrain = m_TerrainTransform.get()) {
        terrain->setPosition({vehiclePosition.x, 0.0f, vehiclePosition.z});
        terrain->setEulerAngles({0.0f, vehicleRotation.y, 0.0f});
    }
    SetNextTerrainTile();
}

void EndlessTerrainHandler::PrepareRestart() {
    if (!IsActive()) return;
    m_PendingTerrainPositions.clear();
    m_NextTerrainPosition.reset();
    m_NextTerrainForward.reset();
    if (Engine::Transform* terrain = m_TerrainTransform.get()) {
        terrain->setPosition(m_OriginalTransformPosition);
        terrain->setEulerAngles(m_OriginalTransformRotation);
        // Replaces the direction of the last switch shown. Textures and height offsets stay on the
        // copy until a firstTerrain call overwrites them.
        m_DuplicateTerrainMaterial->SetVector(TerrainForward(), AsPoint(terrain->forward()));
    }
}

void EndlessTerrainHandler::CleanUp() {
    if (m_Removed) return;
    m_DuplicateTerrainMaterial = nullptr;
    m_PendingTerrainPositions.clear();
    m_NextTerrainPosition.reset();
    if (Engine::Renderer* renderer = m_TerrainRenderer.get()) renderer->gameObject()->SetActive(false);
}

}  // namespace Tamsel::Racing
