/*
 * Names the folders and files of baked track meshes and their visuals, and holds back mesh
 * building until it is enabled. UpdateMesh and UpdateTrackData do nothing until
 * InitializeForAutoGeneration or InitializeForUpdateBaking sets the owner's
 * m_IsInitializedForEditor. Paths are put together one checked segment at a time from the piece
 * id, the piece index, the sub-folder and the definition. CleanUpBaking ends a bake by resetting
 * the layers' renderers and asking them to rebuild.
 */
#include "game/tracks/meshes/BakedTrackMeshes.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/tracks/meshes/TRMeshExtrusionRenderer.h"

namespace Tamsel::Racing {

namespace {

// A folder or file name of a baked mesh: names come from piece ids and the
// generator's prefix, and one that could leave its folder is refused.
std::string BakedPathSegment(const std::string& segment) {
    if (segment == ".." || segment == "." || segment.find_first_of("/\\") != std::string::npos) {
        Engine::Debug::LogErrorFormat("Baked track mesh: the name '{0}' is not a plain folder name; it is left out.",
                                      segment);
        return {};
    }
    return segment;
}

std::string BakedPathJoin(std::string path, const std::string& segment) {
    const std::string part = BakedPathSegment(segment);
    // A refused or empty segment leaves the path as it was: joining ".." to "A/B" gives "A/B". An
    // empty one is dropped without a log entry.
    if (part.empty()) return path;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + part;
}

}  // namespace

const std::string BakedDynamicTrackMesh::RESOURCES_PATH = "Assets/OtherResources/";
// Built from RESOURCES_PATH, so it must be defined after it: statics in one source file are
// initialised in order of definition. Static initialisers in other source files cannot count on
// these strings being ready.
const std::string BakedDynamicTrackMesh::MESH_PATH = RESOURCES_PATH + "GameScene/BakedMeshes";
const std::string BakedDynamicTrackMesh::ASSET_VISUALS_PATH =
    RESOURCES_PATH + "GameScene/GamePieces/TrackPieces/Visuals/TrackVisuals";

void BakedTrackMeshData::DescribeFields(Engine::FieldTable<BakedTrackMeshData>& f) {
    f.Field("m_IsInitializedForEditor", &BakedTrackMeshData::m_IsInitializedForEditor);
}

std::shared_ptr<Engine::Material> BakedTrackMeshData::Material() const {
    // A dynamic_cast of null gives null, so a missing renderer and one of another type both end in
    // a null material.
    auto* renderer = dynamic_cast<TRMeshExtrusionRenderer*>(MeshExtrusionRenderer());
    return renderer != nullptr ? renderer->Material() : nullptr;
}

void BakedDynamicTrackMesh::DescribeFields(Engine::FieldTable<BakedDynamicTrackMesh>& f) {
    // The owner's m_IsInitializedForEditor is not in this table, so it keeps its default of false
    // until an Initialize call sets it.
    f.Field("m_MeshPath", &BakedDynamicTrackMesh::m_MeshPath);
    f.Field("m_PieceID", &BakedDynamicTrackMesh::m_PieceID);
    f.Field("m_TrackPieceIndex", &BakedDynamicTrackMesh::m_TrackPieceIndex);
}

std::string BakedDynamicTrackMesh::MeshPath() const {
    return BakedPathJoin(BakedPathJoin(MESH_PATH, m_PieceID), m_MeshPath);
}

std::string BakedDynamicTrackMesh::AssetVisualPath() const {
    // The order is the opposite of MeshPath: sub-folder "Low" and piece id "A1" end in
    // "TrackVisuals/Low/A1" here, but in "BakedMeshes/A1/Low" there.
    return BakedPathJoin(BakedPathJoin(ASSET_VISUALS_PATH, m_MeshPath), m_PieceID);
}

void BakedDynamicTrackMesh::UpdateMesh() {
    if (m_IsInitializedForEditor) DynamicTrackMesh::UpdateMesh();
}

void BakedDynamicTrackMesh::UpdateTrackData(Gameplay::Tracks::TrackRendering::Data::TrackMeshData* data,
                                            Gameplay::Tracks::TrackRendering::TrackDefinition definition) {
    if (!m_IsInitializedForEditor) return;
    if (data != nullptr && !m_PieceID.empty()) {
        if (auto* renderer = data->MeshExtrusionRenderer()) {
            // The name and the baking flag are set before the base update, so they are in place
            // when it works on the layer. The index is a string, so "A1" and "2" join to "A12".
            renderer->SetPieceName(m_PieceID + m_TrackPieceIndex);
            if (auto* game = dynamic_cast<TRMeshExtrusionRenderer*>(renderer)) game->SetIsBaking(m_IsBaking);
        }
    }
    DynamicTrackMesh::UpdateTrackData(data, definition);
}

int BakedDynamicTrackMesh::InitializeForAutoGeneration(
    const std::string& prefix, const std::vector<TrackPieceGenerator::sSilhouetteSetting>& silhouetteSettings,
    int silhouetteOffset) {
    m_MeshPath = prefix;
    // Is -1 for an empty list. The loop then skips the layers, since std::clamp needs its upper
    // bound to be no lower than 0, but building is still enabled afterwards.
    const int last = static_cast<int>(silhouetteSettings.size()) - 1;
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        auto* layer = dynamic_cast<BakedTrackMeshData*>(m_Layers[i].get());
        if (layer == nullptr || last < 0) continue;
        // Three settings, offset 1 and four layers give the indices 1, 2, 2, 2; a negative sum
        // becomes 0. The count runs over all layers, so one of another type still uses up its
        // place.
        const int index = std::clamp(silhouetteOffset + static_cast<int>(i), 0, last);
        const auto& setting = silhouetteSettings[static_cast<std::size_t>(index)];
        layer->SetTrackOffsetScale(setting.TrackOffset, setting.MeshScale);
    }
    m_IsInitializedForEditor = true;
    return static_cast<int>(m_Layers.size());
}

void BakedDynamicTrackMesh::ClearExtraMeshes() {
    for (auto it = m_ToBeDestroyed.rbegin(); it != m_ToBeDestroyed.rend(); ++it)
        if (*it) Engine::Object::DestroyImmediate(it->get());
}

std::string BakedDynamicTrackMesh::GetFilename(Gameplay::Tracks::TrackRendering::TrackDefinition definition,
                                               int index) const {
    std::string name =
        m_PieceID + m_TrackPieceIndex + std::string(Gameplay::Tracks::TrackRendering::TrackDefinitionName(definition));
    // A single layer needs no number to tell it apart. Piece "A1" with index "3" and layer 2 of
    // several gives "A13", then the definition's name, then "_2".
    if (m_Layers.size() > 1) {
        name += '_';
        name += std::to_string(index);
    }
    return name;
}

std::string BakedDynamicTrackMesh::GetMeshFilename(Gameplay::Tracks::TrackRendering::TrackDefinition definition,
                                                   int index) const {
    // The file name is checked as a segment too, so a name holding a slash is left out and the
    // folder alone is returned.
    return BakedPathJoin(MeshPath(), GetFilename(definition, index));
}

std::string BakedDynamicTrackMesh::GetAssetVisualFilename(Gameplay::Tracks::TrackRendering::TrackDefinition definition,
                                                          int index) const {
    std::string name = GetFilename(definition, index);
    // Replace an extension the name carries.
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    return BakedPathJoin(AssetVisualPath(), name + TemplateExtension);
}

void BakedDynamicTrackMesh::CleanUpBaking() {
    m_IsBaking = false;
    for (const auto& layer : m_Layers) {
        auto* renderer = layer ? dynamic_cast<TRMeshExtrusionRenderer*>(layer->MeshExtrusionRenderer()) : nullptr;
        if (renderer == nullptr) continue;
        renderer->CleanUpBaking();
        // The flag and the anchor are reset before UpdateMesh because the rebuild reads the anchor
        // when it places the caps. A renderer whose own editor flag is off skips that rebuild.
        renderer->SetIsBaking(false);
        renderer->SetReferenceAnchor(nullptr);
        renderer->UpdateMesh();
    }
}

const SilhouetteOptimizeLevels::SilhouetteOptimizeLevel* SilhouetteOptimizeLevels::GetSilhouetteData(
    const Engine::Mesh*) {
    return nullptr;
}

}  // namespace Tamsel::Racing
