/*
 * Decides whether a race needs a separate finish-line object and puts it at the exit end of the
 * last piece of the race path. A placement request reads the race configuration and ends in either
 * removal or placement, and placement itself starts with a removal, so the previous piece is told
 * before a new one is used. One object is created lazily and reused: removal detaches and parks
 * it, while cleanup destroys it. The object and the piece under it are held as shared state, which
 * pairs each attach notice with a later detach notice.
 */
#include "game/tracks/finish/FinishLineManager.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/files/IGridStage.h"
#include "game/tracks/finish/RaceFinishLineComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/road/TrackPieceTemplates.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(DataAsset, FinishLineManagerSettings::DATA_PATH);

namespace {

constexpr const char* kFinishLineManagerLogTag = "FinishLine";

// The path gives its forward in local space, so its own transform turns it to world space. The
// path must not be null. The result can slope with the road.
Engine::Vector3 FinishLineWorldForward(const Gameplay::Tracks::Track::TrackPath* path, float ratio) {
    return path->transform()->TransformDirection(path->GetLocalForward(ratio));
}

/// Whether a grid tile lies under the point.
bool FinishLineHasTileUnder(Engine::Vector3 point) {
    const GridHandler* handler = Grids::GridObjectPlacement::GridHandlerAt(point);
    return handler != nullptr && handler->GetTileFromWorldPosition(point) != nullptr;
}

}  // namespace

void FinishLineManagerSettings::DescribeFields(Engine::FieldTable<FinishLineManagerSettings>& fields) {
    fields.Field("m_FinishLineGridObjectAsset", &FinishLineManagerSettings::m_FinishLineGridObjectAsset);
}

void FinishLineManager::Initialize() {
    // Settings that were supplied beforehand are kept. Without the registered type they stay null,
    // and creating the object later logs an error with an empty path.
    if (!m_Settings && Engine::TypeRegistry::Find<FinishLineManagerSettings>() != nullptr)
        m_Settings = Engine::Content::LoadAsset<FinishLineManagerSettings>(FinishLineManagerSettings::DATA_PATH);
}

void FinishLineManager::CleanUp() {
    if (GridObject* finishLine = m_CreatedFinishLineObject.get())
        Grids::GridObjectPlacement::TryDestroyGridObject(finishLine, false);
    m_CreatedFinishLineObject = nullptr;
    m_GridObjectUnderFinishLine = nullptr;
}

void FinishLineManager::TryPlaceFinishLineAccordingToRaceConfiguration(bool reValidateRaceConfiguration) {
    if (!m_IsEnabled) return;
    RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    // Validation has to run before the path is read below, because validity and the path are both
    // taken from its outcome.
    if (race != nullptr && reValidateRaceConfiguration) race->ValidateRaceConfiguration();
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    if (race == nullptr || !race->IsRaceValid() || race->IsTrackLooping() || path == nullptr ||
        path->TracksInPath().empty()) {
        RemoveFinishLine();
        return;
    }
    // The empty check above makes back() legal. A null entry is still possible here and then just
    // removes the finish line.
    PlaceFinishLine(path->TracksInPath().back().get());
}

GridObject* FinishLineManager::CreateFinishLineObject() {
    // A parked object is handed out again, so the template is instantiated anew only when none is
    // held.
    if (GridObject* existing = m_CreatedFinishLineObject.get()) return existing;
    const std::string path = m_Settings ? m_Settings->FinishLineGridObjectAsset() : std::string();
    Engine::GameObject* asset = path.empty() ? nullptr : TrackPieceTemplates::Load(path);
    if (asset == nullptr) {
        TRDetamsel::LogErrorFormat(kFinishLineManagerLogTag,
                                   "No finish-line template to make the finish line from ({0}).", path);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(asset, nullptr, false);
    GridObject* finishLine = copy != nullptr ? copy->GetComponent<GridObject>() : nullptr;
    if (finishLine == nullptr) {
        TRDetamsel::LogErrorFormat(kFinishLineManagerLogTag, "The finish-line template {0} is not a grid object.",
                                   path);
        // The copy is already in existence at this point, so it is destroyed rather than left
        // behind without an owner.
        if (copy != nullptr) Engine::Object::Destroy(copy);
        return nullptr;
    }
    if (Grids::IGridStage* stage = RacingServices::Get<Grids::IGridStage>())
        stage->InitializeStageGridObject(finishLine, true);
    else
        finishLine->Initialize(nullptr, true);
    // Stored only after every check has passed, so a failed attempt leaves nothing cached and the
    // next call tries again.
    m_CreatedFinishLineObject = finishLine;
    return finishLine;
}

void FinishLineManager::PlaceFinishLine(TrackPieceComponent* trackPieceComponent) {
    // Runs before any early return, so a null piece, a missing path or a missing template leaves
    // the old finish line parked instead of standing at an outdated place.
    RemoveFinishLine();
    if (trackPieceComponent == nullptr) return;
    const Gameplay::Tracks::Track::TrackPath* path = trackPieceComponent->OriginalTrackPath();
    if (path == nullptr) {
        TRDetamsel::LogErrorFormat(kFinishLineManagerLogTag, "The last race piece {0} has no authored path.",
                                   trackPieceComponent->ToString());
        return;
    }
    GridObject* finishLine = CreateFinishLineObject();
    if (finishLine == nullptr) return;
    RaceFinishLineComponent* component = finishLine->GetGridObjectComponent<RaceFinishLineComponent>();

    // The exit end of the piece, and the finish line's ratio within the piece's placement range.
    const TrackFinishLinePlacementData& range = trackPieceComponent->GetTrackFinishLinePlacementData();
    const float endRatio = trackPieceComponent->IsConnectedBackwards() ? 0.0f : 1.0f;
    // std::clamp needs its lower bound not to exceed its upper one, hence the max. With a range of
    // 0.1 to 0.9, a forward piece gives 0.9 and a backwards one gives 0.1.
    const float attachRatio = std::clamp(endRatio, range.MinRatio(), std::max(range.MinRatio(), range.MaxRatio()));

    Engine::Transform* root = finishLine->transform();
    Engine::Vector3 forward = FinishLineWorldForward(path, attachRatio);
    // Dropping the height keeps the object upright on a slope. On a vertical path almost nothing
    // remains to normalize, and the object keeps its previous rotation.
    forward.y = 0.0f;
    if (forward.magnitude() > 1e-5f) root->setForward(forward.normalized());
    // A temporary position at the very end of the piece, from which the facing test below
    // measures; the clamped attach point could lie further in.
    root->setPosition(path->GetPointOnPath(endRatio));
    GridObject* under = trackPieceComponent->OwnerGridObject() != nullptr
                            ? trackPieceComponent->OwnerGridObject()->GetContainerGridObject()
                            : nullptr;
    // A negative dot product means the piece's centre is behind the object, so it turns round to
    // face into the piece. With forward (0,0,1) and the centre 5 units away at -z, the product is
    // -5 and it flips.
    if (under != nullptr && Engine::Vector3::Dot(under->GetCenterPosition() - root->position(), root->forward()) < 0.0f)
        root->Rotate(Engine::Vector3::up, FLIP_ANGLE, Engine::Space::Self);

    // Placed where the grid lies: a point off the grid moves 0.2 of the piece onto it.
    const Engine::Vector3 attachPoint = path->GetPointOnPath(attachRatio);
    Engine::Vector3 placementPoint = attachPoint;
    if (!FinishLineHasTileUnder(attachPoint)) {
        // Moves towards higher ratios while there is room, otherwise back: 0 becomes 0.2, and 1
        // becomes 0.8.
        const float shifted = attachRatio < 1.0f - OFF_GRID_ATTACH_RATIO_SHIFT
                                  ? attachRatio + OFF_GRID_ATTACH_RATIO_SHIFT
                                  : attachRatio - OFF_GRID_ATTACH_RATIO_SHIFT;
        placementPoint = path->GetPointOnPath(std::clamp(shifted, 0.0f, 1.0f));
    }
    root->setPosition(placementPoint);
    if (!Grids::GridObjectPlacement::HandleGridObjectPlacement(finishLine)) {
        // The placement rules delete a refused object: it must not be used again.
        TRDetamsel::LogErrorFormat(kFinishLineManagerLogTag,
                                   "The finish line could not be placed on {0}; a new one is made next time.",
                                   trackPieceComponent->ToString());
        m_CreatedFinishLineObject = nullptr;
        return;
    }
    // The shifted point served the grid placement alone; the object now stands at the exact attach
    // point. This must precede the finalizing call below, which works from the final position.
    root->setPosition(attachPoint);

    if (component != nullptr) {
        component->ProcessGridObjectPositionFinalized();
        UpdateFinishLineCheckerBoardPatternsOnAttach(component, trackPieceComponent, attachRatio);
    }
    // Remembered so that RemoveFinishLine can notify this same piece later.
    m_GridObjectUnderFinishLine = under;
    if (under != nullptr) under->OnFinishLineComponentAttached(component);
    if (component != nullptr) component->ShowFinishLineBanner(trackPieceComponent->ShowFinishLineBanner());
}

void FinishLineManager::RemoveFinishLine() {
    if (GridObject* finishLine = m_CreatedFinishLineObject.get()) {
        finishLine->DetachFromGrid();
        finishLine->transform()->setPosition(OBJECT_STAND_BY_LOCATION);
    }
    // Clearing the reference afterwards means a repeated removal does not notify the piece twice.
    if (GridObject* under = m_GridObjectUnderFinishLine.get()) under->OnFinishLineComponentDetached();
    m_GridObjectUnderFinishLine = nullptr;
}

void FinishLineManager::UpdateFinishLineCheckerBoardPatternsOnAttach(RaceFinishLineComponent* finishLineComponent,
                                                                     const TrackPieceComponent* trackPieceComponent,
                                                                     float rootObjectAttachRatio) const {
    if (finishLineComponent == nullptr || trackPieceComponent == nullptr) return;
    const auto* authored = trackPieceComponent->OriginalTrackPath();
    const float length = authored != nullptr ? authored->Length() : 0.0f;
    // Turns a distance in units into a path ratio: on a path of length 10, 1 unit is 0.1. A
    // missing or zero-length path gives no offset, which avoids a division by zero.
    const float offset = length > 0.0f ? CHECKER_BOARD_PATTERN_ATTACH_OFFSET / length : 0.0f;
    const TrackFinishLinePlacementData& range = trackPieceComponent->GetTrackFinishLinePlacementData();
    // Back from the line means lower ratios on a forward piece and higher ones on a backwards
    // piece: 0.9 becomes 0.8, or 0.1 becomes 0.2. The clamp keeps the patterns within the piece's
    // placement range.
    const float ratio = std::clamp(
        trackPieceComponent->IsConnectedBackwards() ? rootObjectAttachRatio + offset : rootObjectAttachRatio - offset,
        range.MinRatio(), std::max(range.MinRatio(), range.MaxRatio()));
    const DoublePathGenerator* lanes = trackPieceComponent->PathGenerator();
    if (lanes == nullptr) return;
    AdjustCheckerBoardPatternOnPath(finishLineComponent->LeftCheckerBoardPatternTransform(), lanes->LeftPath(), ratio);
    AdjustCheckerBoardPatternOnPath(finishLineComponent->RightCheckerBoardPatternTransform(), lanes->RightPath(),
                                    ratio);
}

void FinishLineManager::AdjustCheckerBoardPatternOnPath(Engine::Transform* checkerBoardPatternTransform,
                                                        const Gameplay::Tracks::Track::TrackPath* trackPath,
                                                        float attachRatio) {
    if (checkerBoardPatternTransform == nullptr || trackPath == nullptr) return;
    checkerBoardPatternTransform->setPosition(trackPath->GetPointOnPath(attachRatio));
    // Unlike the root object, the pattern keeps the slope of the road. The pitch below is read
    // from this rotation, so it has to be set first.
    checkerBoardPatternTransform->setForward(FinishLineWorldForward(trackPath, attachRatio));
    // On a slope the pattern would sink into the road: it rises by 0.01 a degree, at most 0.05.
    float pitch = std::fabs(std::fmod(checkerBoardPatternTransform->localEulerAngles().x, 360.0f));
    // Folds the angle to its distance from level, so uphill and downhill count alike: 350 becomes
    // 10, which is capped at 5 and lifts by 0.05, while 3 lifts by 0.03.
    if (pitch > 180.0f) pitch = 360.0f - pitch;
    const float lift = std::min(pitch, 5.0f) * 0.01f;
    checkerBoardPatternTransform->setPosition(checkerBoardPatternTransform->position() +
                                              checkerBoardPatternTransform->up() * lift);
}

}  // namespace Tamsel::Racing
