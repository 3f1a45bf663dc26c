/*
 * Boosts cars that touch the zones of a zipper piece and sets up the materials that draw those
 * zones. Initialize copies the road materials and subscribes to the piece's attach and detach
 * events, which open and close one visit per car. On each update the corners of an attached car's
 * visual are turned into road coordinates and tested against the zones; a row beyond the last
 * boosted one puts the car in the zipper boost state. The layout fields feed both the shader
 * values and the zone test, so the two must be changed together.
 */
#include "game/tracks/machines/ZipperBoostComponent.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/DoublePathGenerator.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/stations/StationPieceSupport.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

// Stores the layout without touching materials or subscriptions. Call it before Initialize, since
// the shader values are written there, while the zone test reads the fields afresh each time.
void ZipperBoostComponent::SetLayout(TrackPieceComponent* piece, int rows, int columns, float distanceFromAnchors,
                                     float zoneLength, bool reverseUVs) {
    m_TrackPiece = piece;
    m_NumRows = rows;
    m_NumColumns = columns;
    m_DistanceFromAnchors = distanceFromAnchors;
    m_ZoneLength = zoneLength;
    m_ReverseUVs = reverseUVs;
}

// Zero stands for a missing piece or path: the shader ratios then become 0 and the zone test finds
// no row.
float ZipperBoostComponent::BasePathLength() const {
    const TrackPieceComponent* piece = m_TrackPiece.get();
    const auto* base = piece != nullptr ? piece->OriginalTrackPath() : nullptr;
    return base != nullptr ? base->Length() : 0.0f;
}

void ZipperBoostComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    InitializeMaterial();
    if (TrackPieceComponent* piece = m_TrackPiece.get()) {
        piece->OnVehicleTrackAttached().Add({this, &ZipperBoostComponent::OnVehicleAttached});
        piece->OnVehicleTrackDetached().Add({this, &ZipperBoostComponent::OnVehicleDetached});
        // Remembers the piece actually subscribed to, so CleanUp unsubscribes from that one even
        // if SetLayout has since changed m_TrackPiece.
        m_SubscribedPiece = piece;
    }
}

void ZipperBoostComponent::InitializeMaterial() {
    GridObject* owner = OwnerGridObject();
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (owner == nullptr || duplicator == nullptr) return;
    for (Engine::MeshRenderer* renderer : owner->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>()) {
        if (renderer == nullptr || !renderer->enabled()) continue;
        const auto material = renderer->sharedMaterial();
        if (material == nullptr || !material->HasProperty("_ZipperArrowTex")) continue;
        const auto* filter = renderer->GetComponent<Engine::MeshFilter>();
        const Engine::Mesh* mesh = filter != nullptr ? filter->sharedMesh().get() : nullptr;
        // The shader reads the zones from the second texture coordinates: one per vertex.
        if (mesh == nullptr || !mesh->isReadable() || mesh->uv2().empty() ||
            static_cast<int>(mesh->uv2().size()) != mesh->vertexCount())
            continue;
        const std::string groupId = StationPieces::MaterialGroupID(*material, *this);
        const auto duplicate = duplicator->DuplicateMaterial(material, groupId);
        renderer->setSharedMaterial(duplicate);
        // Renderers can share a group. Each gets the duplicate assigned above, but the group is
        // recorded and its properties are set once, so DestroyMaterials asks for one deletion per
        // group.
        if (std::find(m_MaterialGroupIDs.begin(), m_MaterialGroupIDs.end(), groupId) != m_MaterialGroupIDs.end())
            continue;
        m_MaterialGroupIDs.push_back(groupId);
        m_DuplicatedMaterials.push_back(duplicate);
        SetShaderProperties(duplicate.get());
    }
}

void ZipperBoostComponent::SetShaderProperties(Engine::Material* material) const {
    if (material == nullptr) return;
    const float length = BasePathLength();
    // Distances go to the shader as shares of the path length: on a path of 20, a zone of 1.5
    // becomes 0.075.
    const float inverse = length > 0.0f ? 1.0f / length : 0.0f;
    material->EnableKeyword("ZIPPER_BOOST");
    material->SetFloat("_EndOffset", m_DistanceFromAnchors * inverse);
    material->SetInt("_NumRows", m_NumRows);
    material->SetInt("_NumColumns", m_NumColumns);
    material->SetFloat("_ZoneLength", m_ZoneLength * inverse);
    SetIsConnectedBackwards(material);
    // A cell is the track width divided by the columns, and one zone long. Its width over its
    // length is therefore the track width over columns times zone length, so 2 columns of 1.5
    // divide the width by 3.
    const float zoneArea = static_cast<float>(m_NumColumns) * m_ZoneLength;
    material->SetFloat("_ArrowAspect", zoneArea > 0.0f ? DoublePathGenerator::DEFAULT_TRACK_WIDTH / zoneArea : 0.0f);
}

void ZipperBoostComponent::SetIsConnectedBackwards(Engine::Material* material) const {
    if (material == nullptr) return;
    // Comparing the two flags with != makes them cancel out: a piece connected backwards whose UVs
    // are also reversed counts as not flipped.
    const bool flipped = IsPieceConnectedBackwards(m_TrackPiece.get()) != m_ReverseUVs;
    material->SetFloat("_IsConnectedBackwards", flipped ? 1.0f : 0.0f);
}

void ZipperBoostComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    for (const auto& material : m_DuplicatedMaterials) SetIsConnectedBackwards(material.get());
}

void ZipperBoostComponent::OnVehicleAttached(VehicleComponent* car) {
    if (car == nullptr) return;
    for (ZipperVisit& visit : m_AttachedVehicles)
        if (visit.car.get() == car) {
            // Attaching again while a visit is still open restarts it, so the list keeps a single
            // entry per car and all rows can boost it anew.
            visit.boostedRow = -1;
            return;
        }
    m_AttachedVehicles.push_back({Engine::Ref<VehicleComponent>(car), -1});
}

void ZipperBoostComponent::OnVehicleDetached(VehicleComponent* car) {
    std::erase_if(m_AttachedVehicles, [car](const ZipperVisit& visit) { return visit.car.get() == car; });
}

int ZipperBoostComponent::BoostedRow(VehicleComponent* car) const {
    for (const ZipperVisit& visit : m_AttachedVehicles)
        if (visit.car.get() == car) return visit.boostedRow;
    return -2;
}

void ZipperBoostComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    CheckForVehiclesInZones();
}

void ZipperBoostComponent::CheckForVehiclesInZones() {
    // A car destroyed on the piece leaves its visit.
    std::erase_if(m_AttachedVehicles, [](const ZipperVisit& visit) { return visit.car.get() == nullptr; });
    m_CachedKeys.clear();
    // The outer loop walks this copy of the references, not the visit list itself. A car destroyed
    // partway through reads as null and is skipped.
    for (const ZipperVisit& visit : m_AttachedVehicles) m_CachedKeys.push_back(visit.car);
    for (const auto& key : m_CachedKeys) {
        VehicleComponent* car = key.get();
        if (car == nullptr) continue;
        const int row = GetInZoneRow(car);
        for (ZipperVisit& visit : m_AttachedVehicles) {
            // A result of -1 never boosts, as boostedRow starts at -1. With rows 0 then 2 touched,
            // row 0 boosts once, row 2 boosts next, and row 1 can no longer boost until the car
            // attaches again.
            if (visit.car.get() != car || visit.boostedRow >= row) continue;
            car->GetVehicleContext()->SetState(eVehicleStateID::ZIPPER_BOOST);
            visit.boostedRow = row;
        }
    }
}

int ZipperBoostComponent::GetInZoneRow(VehicleComponent* car) {
    const TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    const Engine::GameObject* visual = car != nullptr ? car->Visual() : nullptr;
    const TrackPieceComponent* piece = m_TrackPiece.get();
    const float length = BasePathLength();
    if (follower == nullptr || visual == nullptr || piece == nullptr || length <= 0.0f) return -1;
    const auto* renderer = visual->GetComponentInChildren<Engine::MeshRenderer>();
    if (renderer == nullptr) return -1;
    const Engine::Bounds bounds = renderer->localBounds();
    const Engine::Vector3 lo = bounds.center - bounds.extents;
    const Engine::Vector3 hi = bounds.center + bounds.extents;
    // Two corners come from the low y and z side of the box and two from the high side, so the
    // four still span its full width and length.
    m_FourCornerLocalPositions.assign({{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}});

    const Engine::Transform* carTransform = follower->transform();
    const Engine::Vector3 position = carTransform->position();
    const Engine::Vector3 forward = carTransform->forward();
    const Engine::Vector3 up = carTransform->up();
    const Engine::Vector3 side = Engine::Vector3::Cross(up, forward);
    const float ratio = follower->CurrentDistance() / length;
    const float width = follower->WidthRatio();
    const float halfWidth = piece->GetTrackHalfWidth(ratio, width > 0.0f, follower->CurrentTrackPath());
    if (halfWidth <= 0.0f) return -1;
    const Engine::Transform* visualTransform = renderer->transform();
    int best = -1;
    for (const Engine::Vector3& local : m_FourCornerLocalPositions) {
        const Engine::Vector3 d = visualTransform->TransformPoint(local) - position;
        // Maps the width ratio from -1..1 to 0..1 and adds the corner's sideways offset. A car at
        // ratio 0 with a half width of 2 and a corner 1 to the side gives 0.5 + 0.25 = 0.75.
        const float across = (width + 1.0f) * 0.5f + Engine::Vector3::Dot(d, side) / (2.0f * halfWidth);
        const float along = Engine::Vector3::Dot(d, forward) / length + ratio;
        // The highest row wins, so a car straddling two rows counts for the further one.
        best = std::max(best, GetInZoneRow(across, along, length));
    }
    return best;
}

int ZipperBoostComponent::GetInZoneRow(float widthPosition, float trackRatio, float trackLength) const {
    const int rows = m_NumRows;
    const int columns = m_NumColumns;
    // One row has no spacing and a zone of no length holds nothing: no zones then.
    if (rows < 2 || columns < 1 || trackLength <= 0.0f || m_ZoneLength <= 0.0f) return -1;
    const float e = m_DistanceFromAnchors / trackLength;
    const float z = m_ZoneLength / trackLength;
    const float h = z * 0.5f;
    const float a = e + h;
    const float span = 1.0f - 2.0f * e;
    if (span <= 0.0f) return -1;
    // Clamping gives points beyond the ends the first or last row; the test on u below still
    // rejects them. With length 20, offset 2, zone 2 and 4 rows, e is 0.1 and span 0.8, so ratio
    // 0.4 falls in row 1.
    const int row =
        std::clamp(static_cast<int>(std::floor((trackRatio - e) / span * static_cast<float>(rows))), 0, rows - 1);
    // There is no such later test across the road: a corner past the edge counts as in the
    // outermost column.
    const int column =
        std::clamp(static_cast<int>(std::floor(static_cast<float>(columns) * widthPosition)), 0, columns - 1);
    const float spacing = std::clamp(static_cast<float>(row) / static_cast<float>(rows - 1), 0.0f, 1.0f);
    // Centres run evenly from a to 1 - a, keeping the end zones inside the offsets. In the example
    // a is 0.15 and row 1 is centred at 0.383, so ratio 0.4 gives u of about 0.67. With 2 columns,
    // width 0.7 is column 1 and matches the row's parity, while 0.3 is column 0 and returns -1.
    const float centre = a + (1.0f - 2.0f * a) * spacing;
    const float u = (trackRatio - (centre - h)) / z;
    return (column % 2) == (row % 2) && u >= 0.0f && u <= 1.0f ? row : -1;
}

void ZipperBoostComponent::DestroyMaterials() {
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) {
        for (const std::string& groupId : m_MaterialGroupIDs) duplicator->DeleteGroupMaterial(groupId);
        // The IDs are cleared only when the service was there to delete their groups; otherwise
        // they stay for a later call.
        m_MaterialGroupIDs.clear();
    }
    m_DuplicatedMaterials.clear();
}

void ZipperBoostComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    DestroyMaterials();
    m_AttachedVehicles.clear();
    m_CachedKeys.clear();
    if (TrackPieceComponent* piece = m_SubscribedPiece.get()) {
        // The pair of object and method must match the one added in Initialize. Clearing the
        // reference afterwards makes a second CleanUp skip this step.
        piece->OnVehicleTrackAttached().Remove({this, &ZipperBoostComponent::OnVehicleAttached});
        piece->OnVehicleTrackDetached().Remove({this, &ZipperBoostComponent::OnVehicleDetached});
    }
    m_SubscribedPiece = nullptr;
}

// Layout settings alone are described; visits, material copies and the subscribed piece are built
// at run time.
void ZipperBoostComponent::DescribeFields(Engine::FieldTable<ZipperBoostComponent>& fields) {
    fields.Field("m_NumRows", &ZipperBoostComponent::m_NumRows);
    fields.Field("m_NumColumns", &ZipperBoostComponent::m_NumColumns);
    fields.Field("m_DistanceFromAnchors", &ZipperBoostComponent::m_DistanceFromAnchors);
    fields.Field("m_ZoneLength", &ZipperBoostComponent::m_ZoneLength);
    fields.Field("m_TrackPiece", &ZipperBoostComponent::m_TrackPiece);
    fields.Field("m_ReverseUVs", &ZipperBoostComponent::m_ReverseUVs);
}

}  // namespace Tamsel::Racing
