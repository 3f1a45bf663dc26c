/*
 * Builds the layered meshes of a track path, joins them to the meshes of neighbouring paths and
 * lays props along the way. An update pushes path, density, scale and offset into each layer's
 * extrusion renderer, rebuilds its mesh, and then pulls the touching end vertices of both paths to
 * common midpoints. The join has to follow the rebuild because it edits finished vertices. Props
 * take a separate route: old ones are cleared, new ones are placed at even steps by path ratio,
 * and they may finally be merged into combined meshes.
 */
#include "framework/tracks/rendering/DynamicTrackMesh.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include "engine/content/FieldTable.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "framework/tracks/rendering/DynamicMeshTrackPath.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackController.h"

namespace Tamsel::Gameplay::Tracks::TrackRendering {

namespace {

// Indexed by the numeric value of the definition, so the order here must match the enum.
// RegenerateMesh also uses the entries as the mesh name suffixes it strips.
constexpr std::string_view kTrackDefinitionNames[] = {"Low", "Mid", "High", "None"};

// The limit is on the squared distance, so points coincide when they are less than 0.00001 units
// apart. Points 0.000005 apart give 2.5e-11 and match.
bool DynamicMeshPointsCoincide(Engine::Vector3 a, Engine::Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

Engine::Vector3 DynamicMeshCapAverage(const std::map<int, Engine::Vector3>& cap) {
    std::vector<Engine::Vector3> points;
    points.reserve(cap.size());
    for (const auto& [index, point] : cap) points.push_back(point);
    return Track::MeshExtrusionRenderer::GetVertexAverage(points);
}

}  // namespace

// A value outside the table falls back to "None". A negative one becomes a huge index through the
// unsigned cast and ends there too.
std::string_view TrackDefinitionName(TrackDefinition definition) {
    const auto index = static_cast<std::size_t>(definition);
    return index < std::size(kTrackDefinitionNames) ? kTrackDefinitionNames[index] : std::string_view("None");
}

}  // namespace Tamsel::Gameplay::Tracks::TrackRendering

namespace Tamsel::Gameplay::Tracks::TrackProps {

void TrackProp::DescribeFields(Engine::FieldTable<TrackProp>& f) {
    f.Field("LenghtAnchorA", &TrackProp::LenghtAnchorA);
    f.Field("LenghtAnchorB", &TrackProp::LenghtAnchorB);
    f.Field("Lenght", &TrackProp::Lenght);
    f.Field("OverrideTrackOffset", &TrackProp::m_OverrideTrackOffset);
    f.Field("TrackOffsetOverride", &TrackProp::m_TrackOffsetOverride);
}

// Measures between the anchors' world positions. If either anchor is missing, Lenght keeps the
// value it already had, so a prop without anchors can carry a fixed length.
void TrackProp::Initialize() {
    const Engine::Transform* a = LenghtAnchorA.get();
    const Engine::Transform* b = LenghtAnchorB.get();
    if (a != nullptr && b != nullptr) Lenght = Engine::Vector3::Distance(a->position(), b->position());
}

}  // namespace Tamsel::Gameplay::Tracks::TrackProps

namespace Tamsel::Gameplay::Tracks::TrackRendering::Data {

void TrackMeshData::DescribeFields(Engine::FieldTable<TrackMeshData>& f) {
    f.Field("MeshExtrusionRenderer", &TrackMeshData::m_MeshExtrusionRenderer);
    f.Field("TrackOffset", &TrackMeshData::m_TrackOffset);
    f.Field("MeshScale", &TrackMeshData::m_MeshScale);
    f.Field("LowDefinition", &TrackMeshData::m_LowDefinition);
    f.Field("MiddleDefinition", &TrackMeshData::m_MiddleDefinition);
    f.Field("HighDefinition", &TrackMeshData::m_HighDefinition);
}

void TrackMeshData::SetPath(Track::TrackPath* path) {
    if (Track::MeshExtrusionRenderer* renderer = m_MeshExtrusionRenderer.get()) renderer->SetPath(path);
}

// Low and values without a case of their own share the low density.
float TrackMeshData::GetTrackDefinition(TrackDefinition definition) const {
    switch (definition) {
        case TrackDefinition::Mid:
            return m_MiddleDefinition;
        case TrackDefinition::High:
            return m_HighDefinition;
        default:
            return m_LowDefinition;
    }
}

// Reapplies the settings on the path the renderer already has, and does nothing while it has none.
void TrackMeshData::UpdateMeshExtrusionRenderer(TrackDefinition definition) {
    Track::MeshExtrusionRenderer* renderer = m_MeshExtrusionRenderer.get();
    if (renderer != nullptr && renderer->Path() != nullptr) UpdateMeshExtrusionRenderer(renderer->Path(), definition);
}

// Only hands settings to the renderer; the mesh is not rebuilt here. Callers follow it with
// RegenerateMesh, or with the renderer's own UpdateMesh, to make the change visible.
void TrackMeshData::UpdateMeshExtrusionRenderer(Track::TrackPath* path, TrackDefinition definition) {
    Track::MeshExtrusionRenderer* renderer = m_MeshExtrusionRenderer.get();
    if (renderer == nullptr) return;
    m_CurrentDefinition = definition;
    renderer->SetUvMapping(MuvMapping);
    renderer->ProcessSilhouetteShape();
    renderer->SetPath(path);
    renderer->SetTrackDefinition(GetTrackDefinition(definition));
    renderer->SetVertexScale(m_MeshScale);
    renderer->SetVertexOffset(m_TrackOffset);
}

void TrackMeshData::UpdateMesh() {
    if (Track::MeshExtrusionRenderer* renderer = m_MeshExtrusionRenderer.get()) renderer->UpdateMesh();
}

// Initializes the renderer before rebuilding, then marks the mesh name with the definition.
// Without a renderer or a resulting mesh there is nothing to name and it returns early.
void TrackMeshData::RegenerateMesh(TrackDefinition definition) {
    Track::MeshExtrusionRenderer* renderer = m_MeshExtrusionRenderer.get();
    if (renderer == nullptr) return;
    renderer->Initialize();
    renderer->UpdateMesh();
    Engine::Mesh* mesh = renderer->Mesh().get();
    if (mesh == nullptr) return;
    std::string name = mesh->name();
    // An earlier suffix is removed first, so repeated rebuilds don't pile them up: "Road_Low"
    // rebuilt at High becomes "Road_High", not "Road_Low_High". One suffix at most is stripped.
    for (std::string_view suffix : kTrackDefinitionNames) {
        std::string tail = "_";
        tail += suffix;
        if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
            name.resize(name.size() - tail.size());
            break;
        }
    }
    mesh->setName(name + "_" + std::string(TrackDefinitionName(definition)));
}

void TrackPropsData::DescribeFields(Engine::FieldTable<TrackPropsData>& f) {
    f.Field("PropsPrefab", &TrackPropsData::PropsPrefab);
    f.Field("TrackOffset", &TrackPropsData::TrackOffset);
    f.Field("SpacingOnTrack", &TrackPropsData::SpacingOnTrack);
    f.Field("StartRatio", &TrackPropsData::StartRatio);
    f.Field("EndRatio", &TrackPropsData::EndRatio);
}

}  // namespace Tamsel::Gameplay::Tracks::TrackRendering::Data

namespace Tamsel::Gameplay::Tracks::TrackRendering {

void DynamicTrackMesh::DescribeFields(Engine::FieldTable<DynamicTrackMesh>& f) {
    f.Field("MeshExtrusionRenderers", &DynamicTrackMesh::m_Layers);
    f.Field("TrackProps", &DynamicTrackMesh::TrackProps);
    f.Field("CombineProps", &DynamicTrackMesh::CombineProps);
}

// Stores the path for this renderer and passes it to the layers, but rebuilds nothing; the new
// path shows after the next UpdateMesh.
void DynamicTrackMesh::SetPath(Track::TrackPath* path) {
    BasePathRenderer::SetPath(path);
    for (const auto& layer : m_Layers)
        if (TrackMeshData* data = layer.get()) data->SetPath(path);
}

// The first call goes through Reset, which calls back here once the flag is set. Later calls
// rebuild the layers and then join them to the neighbours, in that order, since a rebuild would
// overwrite joined vertices.
void DynamicTrackMesh::UpdateMesh() {
    if (!IsInitialized) {
        Reset();
        return;
    }
    UpdateTrackDatas(CurrentDefinition);
    ConnectToOtherPathsMeshes();
}

void DynamicTrackMesh::Reset() {
    // Must be set before the UpdateMesh call below. With the flag still false, UpdateMesh would
    // call Reset again and the two would recurse without end.
    IsInitialized = true;
    UpdateTrackDatas(CurrentDefinition);
    UpdateMesh();
}

void DynamicTrackMesh::UpdateTrackDatas(TrackRendering::TrackDefinition definition) {
    // A copy: a layer's rebuild may not change the list under the loop.
    const auto layers = m_Layers;
    for (const auto& layer : layers) UpdateTrackData(layer.get(), definition);
}

// Settings go in before the rebuild, because RegenerateMesh works from what the renderer holds at
// that moment.
void DynamicTrackMesh::UpdateTrackData(TrackMeshData* data, TrackRendering::TrackDefinition definition) {
    if (data == nullptr) return;
    data->UpdateMeshExtrusionRenderer(Path(), definition);
    data->RegenerateMesh(definition);
}

// A lighter update than UpdateTrackDatas: it neither initializes the renderers nor renames their
// meshes. It doesn't join neighbours either, so a caller that needs closed seams has to call
// ConnectToOtherPathsMeshes afterwards.
void DynamicTrackMesh::UpdateTrackMeshDatas(TrackRendering::TrackDefinition definition) {
    for (const auto& layer : m_Layers) {
        TrackMeshData* data = layer.get();
        if (data == nullptr) continue;
        data->UpdateMeshExtrusionRenderer(Path(), definition);
        if (Track::MeshExtrusionRenderer* renderer = data->MeshExtrusionRenderer()) renderer->UpdateMesh();
    }
}

// Needs both a path and a track controller. Ids that don't resolve to a path with a mesh renderer
// of its own kind are passed over.
void DynamicTrackMesh::ConnectToOtherPathsMeshes() {
    Track::TrackPath* path = Path();
    Track::TrackController* controller = Track::TrackController::Instance();
    if (path == nullptr || controller == nullptr) return;
    for (const std::string& id : path->ConnectingPaths) {
        auto* other = dynamic_cast<DynamicMeshTrackPath*>(controller->GetTrackPath(id));
        if (other == nullptr) continue;
        const std::vector<Track::TrackAnchor*> anchors = GetConnectingAnchors(other);
        // Two entries mean one touching pair: this path's anchor, then the other's. No contact
        // gives 0 entries, and two paths that meet at both ends give 4; both cases are skipped.
        // The comparisons below turn the pair into which end of each path to join.
        if (anchors.size() != 2) continue;
        TryConnectMeshRenderers(other, anchors[0] == path->StartAnchor.get(), anchors[1] == other->StartAnchor.get());
    }
}

// Returns a flat list of pairs, own anchor first and the other path's second, for anchors at the
// same world position. Callers rely on that alternation. Empty anchor references are ignored, and
// a missing path gives an empty list.
std::vector<Track::TrackAnchor*> DynamicTrackMesh::GetConnectingAnchors(Track::TrackPath* otherPath) {
    std::vector<Track::TrackAnchor*> out;
    Track::TrackPath* path = Path();
    if (path == nullptr || otherPath == nullptr) return out;
    const auto own = path->Anchors();
    const auto others = otherPath->Anchors();
    for (const auto& a : own) {
        if (!a) continue;
        for (const auto& b : others) {
            if (!b) continue;
            if (!DynamicMeshPointsCoincide(a->transform()->position(), b->transform()->position())) continue;
            out.push_back(a.get());
            out.push_back(b.get());
        }
    }
    return out;
}

// For each layer here, looks for the layer of the other path that continues it and joins the two.
// The flags select which end of each path supplies its border vertices: true for the start, false
// for the other end.
void DynamicTrackMesh::TryConnectMeshRenderers(Track::TrackPath* trackPath, bool isCurrentPathStartAnchor,
                                               bool isOtherStartAnchor) {
    auto* other = dynamic_cast<DynamicMeshTrackPath*>(trackPath);
    auto* otherMesh = other != nullptr ? dynamic_cast<DynamicTrackMesh*>(other->PathRenderer()) : nullptr;
    if (otherMesh == nullptr) return;
    for (const auto& layer : m_Layers) {
        Track::MeshExtrusionRenderer* current = layer ? layer->MeshExtrusionRenderer() : nullptr;
        if (current == nullptr || current->SilhouetteShape == nullptr) continue;
        const auto currentCap = current->GetBorderVertices(true, isCurrentPathStartAnchor);
        const Engine::Vector3 c = DynamicMeshCapAverage(currentCap);
        Track::MeshExtrusionRenderer* best = nullptr;
        std::map<int, Engine::Vector3> bestCap;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const auto& otherLayer : otherMesh->MeshExtrusionRenderers()) {
            Track::MeshExtrusionRenderer* candidate = otherLayer ? otherLayer->MeshExtrusionRenderer() : nullptr;
            // Layers continue each other only if they were extruded from the very same silhouette
            // object; the comparison is by identity, not by outline.
            if (candidate == nullptr || candidate->SilhouetteShape != current->SilhouetteShape) continue;
            auto cap = candidate->GetBorderVertices(true, isOtherStartAnchor);
            const float distance = Engine::Vector3::Distance(DynamicMeshCapAverage(cap), c);
            // Several layers can share a silhouette, such as two parallel rails, so the nearest
            // cap average decides. With averages 0.1 and 3 units away, the first is joined. The
            // test for null accepts the first candidate whatever its distance.
            if (best == nullptr || distance < bestDistance) {
                best = candidate;
                bestCap = std::move(cap);
                bestDistance = distance;
            }
        }
        if (best != nullptr) ConnectMeshRenderers(current, best, currentCap, bestCap, false);
    }
}

// Moves paired border vertices of both meshes to their shared midpoint, which closes the seam
// without favouring either side. The map keys are used directly as vertex indices, so the caps
// must come from the meshes as they are now, not from before a rebuild.
void DynamicTrackMesh::ConnectMeshRenderers(Track::MeshExtrusionRenderer* current, Track::MeshExtrusionRenderer* other,
                                            const std::map<int, Engine::Vector3>& currentCap,
                                            const std::map<int, Engine::Vector3>& otherCap, bool inversePathDirection) {
    if (current == nullptr || other == nullptr || currentCap.empty() || otherCap.empty()) return;
    // Vertices are paired by their place in the cap, so caps of different sizes have no usable
    // pairing and are left alone.
    if (currentCap.size() != otherCap.size()) return;
    Engine::Mesh* currentMesh = current->Mesh().get();
    Engine::Mesh* otherMesh = other->Mesh().get();
    if (currentMesh == nullptr || otherMesh == nullptr) return;
    std::vector<Engine::Vector3> currentVertices = currentMesh->vertices();
    std::vector<Engine::Vector3> otherVertices = otherMesh->vertices();
    const std::vector<std::pair<int, Engine::Vector3>> a(currentCap.begin(), currentCap.end());
    const std::vector<std::pair<int, Engine::Vector3>> b(otherCap.begin(), otherCap.end());
    const std::size_t count = a.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Without inversion, neighbours swap within each couple: 0 pairs with 1, 1 with 0, 2 with
        // 3. In a cap of 5, entry 4 would need 5 and is skipped below.
        const std::size_t j = inversePathDirection ? i : (i % 2 == 0 ? i + 1 : i - 1);
        if (j >= count) continue;  // an odd cap's last entry has no partner
        const Engine::Vector3 mid = (a[i].second + b[j].second) / 2.0f;
        // The midpoint is converted separately for each renderer, because the two meshes can have
        // different local spaces.
        currentVertices[static_cast<std::size_t>(a[i].first)] = current->GetMeshLocalPoint(mid);
        otherVertices[static_cast<std::size_t>(b[j].first)] = other->GetMeshLocalPoint(mid);
    }
    currentMesh->setVertices(std::move(currentVertices));
    otherMesh->setVertices(std::move(otherVertices));
    currentMesh->RecalculateBounds();
    otherMesh->RecalculateBounds();
}

// Rebuilds the props of all entries after a single clear. The map holds a start distance per
// prefab name; it is taken by value and returned updated, so the caller can pass the result on to
// another path.
std::map<std::string, float> DynamicTrackMesh::BakeProps(std::map<std::string, float> ratioDict) {
    ClearProps();
    for (const auto& entry : TrackProps) {
        TrackPropsData* data = entry.get();
        if (data == nullptr || !data->PropsPrefab) continue;
        const std::string name = data->PropsPrefab->gameObject()->name();
        auto it = ratioDict.find(name);
        // A prefab not seen before starts at 0. If two entries use prefabs of the same name, the
        // second starts from the value the first one returned.
        const float startDistance = it != ratioDict.end() ? it->second : 0.0f;
        ratioDict[name] = LayProps(data, startDistance);
    }
    return ratioDict;
}

// Clears everything first, so afterwards only the props of this one entry remain. To lay several
// entries together, use BakeProps.
float DynamicTrackMesh::PlaceProps(TrackPropsData* data, float startDistance) {
    ClearProps();
    return LayProps(data, startDistance);
}

// Walks the path in equal ratio steps and puts a prop at each slot between the start and end
// ratios. It adds to what is already laid, so callers clear first. A missing path, entry or prefab
// returns 0 and creates nothing.
float DynamicTrackMesh::LayProps(TrackPropsData* data, float startDistance) {
    Track::TrackPath* path = Path();
    if (path == nullptr || data == nullptr || !data->PropsPrefab) return 0.0f;
    path->PreCalculatePoints();
    const float length = path->Length();
    const TrackProp* prefab = data->PropsPrefab.get();
    const std::string name = prefab->gameObject()->name();
    const auto makeProp = [&]() {
        TrackProp* prop = Engine::Instantiate(prefab);
        if (prop != nullptr) prop->Initialize();
        return prop;
    };
    // The first instance is made before any placement because its length sets the step and its
    // renderer supplies the material for combining. It then serves as the first placed prop, so no
    // extra instance is left over.
    TrackProp* pending = makeProp();
    if (pending == nullptr) return 0.0f;
    std::vector<TrackProp*> batch{pending};
    std::shared_ptr<Engine::Material> material;
    if (auto* renderer = pending->GetComponentInChildren<Engine::MeshRenderer>(true))
        material = renderer->sharedMaterial();
    Engine::GameObject* container = Engine::GameObject::Create(name + " container", transform());
    PropContainers.emplace_back(container);
    Engine::GameObject* combinedContainer = nullptr;
    if (CombineProps) {
        combinedContainer = Engine::GameObject::Create(name + "_COMBINED_container", transform());
        PropContainers.emplace_back(combinedContainer);
    }
    std::vector<Engine::GameObject*> combined;
    // Merges the props collected so far and empties the batch. Without CombineProps it does
    // nothing, which leaves the individual props in the scene.
    const auto combineBatch = [&]() {
        if (batch.empty() || !CombineProps) return;
        Engine::GameObject* merged = GenerateCombinedMeshes(batch, material);
        merged->transform()->SetParent(combinedContainer->transform(), true);
        combined.push_back(merged);
        batch.clear();
    };

    const float step = pending->Length() + data->SpacingOnTrack;
    float result = 0.0f;
    float ratio = 0.0f;
    // A prop without length and spacing, or a path without length, has no
    // place along the path: nothing is laid.
    const bool canPlace = length > 0.0f && step > 0.0f && std::isfinite(step);
    // Number of slots to walk, rounded up: length 100 with step 10 gives 10, length 95 also gives
    // 10. With a start distance of 4 on length 100, the first slot is at ratio 0.06 and the tenth
    // at 0.96.
    const int count = canPlace ? static_cast<int>(std::ceil(length / step)) : 0;
    if (canPlace) {
        const float stepRatio = step / length;
        // The first prop goes one step in, less what the previous path left over.
        ratio = std::max((step - startDistance) / length, 0.0f);
        if (count < 1) {
            result = std::fabs(ratio - 1.0f) * length;
        } else if (ratio >= data->EndRatio) {
            result = 0.0f;
        } else {
            for (int i = 1;; ++i) {
                // Slots before the start ratio are walked but left empty, so StartRatio doesn't
                // shift the spacing. With slots at 0.06, 0.16 and 0.26 and a start ratio of 0.2,
                // the first prop stands at 0.26.
                if (ratio >= data->StartRatio) {
                    TrackProp* prop = pending != nullptr ? pending : makeProp();
                    if (prop != nullptr) {
                        // The pending prop has been in the batch since it was created; adding it
                        // again would merge its mesh twice.
                        if (prop != pending) batch.push_back(prop);
                        prop->transform()->SetParent(container->transform(), true);
                        Props.emplace_back(prop);
                        const Engine::Vector3 p = path->GetPointOnPath(ratio);
                        Engine::Vector3 forward = path->GetPointOnPath(ratio + PropPlacementRatioStep) - p;
                        if (forward.magnitude() < 1e-5f) {
                            // At the very end the path no longer moves: face the way it just went.
                            const Engine::Vector3 q1 = path->GetPointOnPath(ratio - 0.01f);
                            const Engine::Vector3 q2 = path->GetPointOnPath(ratio - 0.02f);
                            forward = q1 - q2;
                        }
                        const Engine::Vector3 up = path->GetWorldUp(ratio);
                        prop->transform()->SetPositionAndRotation(p, Engine::Quaternion::LookRotation(forward, up));
                        // The prefab's override is written into the entry itself, so it stays
                        // there after this call and replaces the entry's own offset.
                        if (prefab->OverrideTrackOffset()) data->TrackOffset = prefab->TrackOffsetOverride();
                        const Engine::Vector3 offset = data->TrackOffset;
                        Engine::Transform* t = prop->transform();
                        // The offset runs along the prop's own axes, so the rotation has to be set
                        // first. On a banked stretch, a positive y moves the prop along the tilted
                        // up direction, not straight up.
                        t->setPosition(t->position() + t->up() * offset.y + t->right() * offset.x +
                                       t->forward() * offset.z);
                        // Checked after the prop has its final position, since merging bakes its
                        // world matrix into the combined mesh.
                        if (batch.size() >= PropBatchSize) combineBatch();
                    }
                    pending = nullptr;
                }
                ratio += stepRatio;
                if (i >= count) {
                    result = std::fabs(ratio - 1.0f) * length;
                    break;
                }
                // The end ratio is exclusive: a slot exactly on it gets no prop.
                if (ratio >= data->EndRatio) {
                    result = 0.0f;
                    break;
                }
            }
        }
    }
    // Reached when no slot lay between the ratios. The prop leaves the batch before it is
    // destroyed, so the final combineBatch can't touch a dead object.
    if (pending != nullptr) {
        // Never placed: it is no prop of this path.
        std::erase(batch, pending);
        Engine::Object::DestroyImmediate(pending->gameObject());
    }
    // Merges the remainder that never filled a whole batch. It must run before the container with
    // the source props is destroyed below.
    combineBatch();
    if (CombineProps) {
        // The placed props live on in the combined meshes only.
        std::erase_if(PropContainers,
                      [container](const Engine::Ref<Engine::GameObject>& c) { return c.get() == container; });
        Engine::Object::DestroyImmediate(container);
        for (Engine::GameObject* merged : combined) PropContainers.emplace_back(merged);
    }
    return result;
}

// Removes both the single props and the containers, combined objects included, then empties the
// lists. Empty references are skipped, so calling it with nothing laid does no harm.
void DynamicTrackMesh::ClearProps() {
    for (const auto& prop : Props)
        if (prop && prop->gameObject() != nullptr) Engine::Object::DestroyImmediate(prop->gameObject());
    for (const auto& object : PropContainers)
        if (object) Engine::Object::DestroyImmediate(object.get());
    Props.clear();
    PropContainers.clear();
}

// Builds one object with one mesh and one material from the given props. Each prop contributes the
// first mesh filter found in its hierarchy; props without a filter or mesh are left out.
Engine::GameObject* DynamicTrackMesh::GenerateCombinedMeshes(const std::vector<TrackProp*>& props,
                                                             std::shared_ptr<Engine::Material> material) {
    std::vector<Engine::CombineInstance> instances;
    for (TrackProp* prop : props) {
        if (prop == nullptr) continue;
        auto* filter = prop->GetComponentInChildren<Engine::MeshFilter>(true);
        if (filter == nullptr || filter->sharedMesh() == nullptr) continue;
        // Uses the filter's transform, not the prop's, because the mesh may sit on a child with
        // its own offset.
        instances.push_back({filter->sharedMesh(), 0, filter->transform()->localToWorldMatrix()});
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->setName(CombinedObjectName);
    mesh->CombineMeshes(instances, true, true);
    Engine::GameObject* object = Engine::GameObject::Create(CombinedObjectName);
    object->AddComponent<Engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    object->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(std::move(material));
    return object;
}

// Rounds to two decimals with ties going to the even digit: 0.125 becomes 0.12 and 0.375 becomes
// 0.38. nearbyint follows the current rounding mode, so the mode is set for the call and then put
// back for other code.
float DynamicTrackMesh::Round(float value) {
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(value * 100.0f) / 100.0f;
    std::fesetround(previous);
    return rounded;
}

void DynamicMeshTrackPath::DescribeFields(Engine::FieldTable<DynamicMeshTrackPath>& f) {
    f.Field("PathRenderer", &DynamicMeshTrackPath::m_PathRenderer);
}

// Gives the renderer this path without rebuilding; RefreshMesh does that.
void DynamicMeshTrackPath::OnValidate() {
    if (BasePathRenderer* renderer = m_PathRenderer.get()) renderer->SetPath(this);
}

void DynamicMeshTrackPath::RefreshMesh() {
    if (BasePathRenderer* renderer = m_PathRenderer.get()) renderer->UpdateMesh();
}

// Clears the list first, so calling it again doesn't duplicate pieces.
void DynamicTrack::Populate() {
    m_TrackPieces.clear();
    for (DynamicTrackPiece* piece : GetComponentsInChildren<DynamicTrackPiece>(false))
        m_TrackPieces.emplace_back(piece);
}

}  // namespace Tamsel::Gameplay::Tracks::TrackRendering
