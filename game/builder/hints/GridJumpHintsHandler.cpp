/*
 * Runs a repeating wait-and-show cycle on one timer, whose callback is swapped at each phase
 * change. The show phase walks neighbouring pieces of the valid race path, finds the two anchors
 * of each jump, measures the gap, and lays a coloured arrow from the idle pool between them. Tray
 * switches cut into the cycle, either starting the show phase at once or stopping the timer.
 * Initialize has to come before ProcessGameStarted for the pools to be filled in advance, and
 * CleanUp undoes both.
 */
#include "game/builder/hints/GridJumpHintsHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridHint.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/hints/HintTemplates.h"
#include "game/builder/hints/JumpHint.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/rendering/AssetVisual.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

namespace {

constexpr float kJumpHintsNearlyZero = 0.00001f;
// Allowed distance of the dot product from 1: a unit forward vector passes from 0.7 upwards, which
// is within about 45 degrees of the direction to the landing piece.
constexpr float kJumpFacingTolerance = 0.3f;

// A missing piece, owner or visual counts as not active, so the caller skips the pair.
bool IsPieceVisualActive(TrackPieceComponent* piece) {
    GridObject* owner = piece != nullptr ? piece->OwnerGridObject() : nullptr;
    const AssetVisual* visual = owner != nullptr ? owner->Visual() : nullptr;
    return visual != nullptr && visual->gameObject()->activeInHierarchy();
}

// Moves an arrow's end to the closest anchor on the piece's OriginalTrackPath, and keeps the given
// position when there is no piece, path or anchor.
Engine::Vector3 IdleArrowEnd(TrackPieceComponent* piece, Engine::Vector3 position) {
    using Gameplay::Tracks::Track::TrackAnchor;
    TrackAnchor* anchor = piece != nullptr && piece->OriginalTrackPath() != nullptr
                              ? TrackConnectionHelper::GetClosestTrackAnchor(piece->OriginalTrackPath(), position)
                              : nullptr;
    return anchor != nullptr ? anchor->transform()->position() : position;
}

}  // namespace

const std::vector<GridJumpHintsHandler::eGridTrayType> GridJumpHintsHandler::TRAY_TYPES_TO_SHOW_HINT{
    eGridTrayType::BASIC_GRID_OBJECTS, eGridTrayType::EPIC_GRID_OBJECTS};

GridJumpHintsHandler::GridJumpHintsHandler() : m_HintTimer(std::make_unique<ManualUpdateTimer>(0.0f)) {}

GridJumpHintsHandler::~GridJumpHintsHandler() = default;

void GridJumpHintsHandler::Initialize() {
    // Only an empty pool is filled, so a second call adds no arrows, while a call after CleanUp
    // builds them again.
    if (m_OnGridObjectJumpHints.empty())
        PopulateHintList(m_OnGridObjectJumpHints, DEFAULT_ON_GRID_OBJECT_HINT_LIST_SIZE);
    if (m_DraggedObjectJumpHints.empty())
        PopulateHintList(m_DraggedObjectJumpHints, DEFAULT_DRAGGED_GRID_OBJECT_HINT_LIST_SIZE);
    m_HintTimer->SetIsHandlingPauseManager(true);
}

void GridJumpHintsHandler::ProcessGameStarted() {
    if (auto* builder = GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>()) {
        if (GridTrayController* tray = builder->GetGridTrayController()) {
            tray->OnTraySwitch.Add({this, &GridJumpHintsHandler::OnTraySwitched});
            // Remembered so that CleanUp unsubscribes from this same controller without asking the
            // scene context again.
            m_SubscribedTray = tray;
        }
    }
    StartHintHideTimer();
}

void GridJumpHintsHandler::CleanUp() {
    CleanUpHintList(m_OnGridObjectJumpHints);
    CleanUpHintList(m_DraggedObjectJumpHints);
    // The callback captures this object, so it is removed before the timer is stopped.
    m_HintTimer->OnDone = nullptr;
    m_HintTimer->Stop();
    if (GridTrayController* tray = m_SubscribedTray.get())
        tray->OnTraySwitch.Remove({this, &GridJumpHintsHandler::OnTraySwitched});
    m_SubscribedTray = nullptr;
}

void GridJumpHintsHandler::UpdateHandler(float deltaTime) { m_HintTimer->UpdateTimer(deltaTime); }

void GridJumpHintsHandler::StartHintHideTimer() {
    if (!m_IsIdleHintEnabled) return;
    m_HintTimer->OnDone = [this] { OnHideTimerDone(); };
    m_HintTimer->Start(HINT_Hide_DURATION);
}

void GridJumpHintsHandler::OnHideTimerDone() {
    // With idle hints disabled the cycle ends here, as the timer is not started again.
    // StartHintHideTimer or a switch to a listed tray sets it going once more after enabling.
    if (!m_IsIdleHintEnabled) return;
    ShowOnGridJumpHints();
    m_HintTimer->OnDone = [this] { OnShowTimerDone(); };
    m_HintTimer->Start(HINT_SHOW_DURATION);
}

void GridJumpHintsHandler::OnShowTimerDone() {
    // The arrows fade while the next wait is already running, so a full round is 3 + 8 = 11
    // seconds.
    StopOnGridJumpHints(true);
    StartHintHideTimer();
}

void GridJumpHintsHandler::OnTraySwitched(eGridTrayType /*oldTrayType*/, eGridTrayType newTrayType) {
    if (std::find(TRAY_TYPES_TO_SHOW_HINT.begin(), TRAY_TYPES_TO_SHOW_HINT.end(), newTrayType) !=
        TRAY_TYPES_TO_SHOW_HINT.end()) {
        // Enters the show phase as if the wait had just run out: a wait with 5 seconds left is
        // dropped and the timer restarts with the 3 seconds of showing.
        OnHideTimerDone();
        return;
    }
    StopOnGridJumpHints(true);
    m_HintTimer->Stop();
}

void GridJumpHintsHandler::SetIsIdleHintEnabled(bool value) {
    m_IsIdleHintEnabled = value;
    // The timer is left alone here; its pending callback checks the flag when it fires. Enabling
    // does not show arrows or start the timer by itself.
    if (!value) StopOnGridJumpHints(false);
}

void GridJumpHintsHandler::StopOnGridJumpHints(bool fadeOut) {
    for (const Engine::Ref<JumpHint>& hint : m_OnGridObjectJumpHints)
        if (JumpHint* alive = hint.get()) {
            // A fade out only for an arrow on show: a hidden one stays hidden without a tween.
            if (fadeOut && alive->IsActivated())
                alive->SetHintActiveStatus(false, true);
            else if (!fadeOut)
                alive->SetHintActiveStatus(false, false);
        }
}

void GridJumpHintsHandler::ShowOnGridJumpHints() {
    // Arrows still on show from an earlier call are hidden first, without a fade, so that they go
    // back to the pool instead of forcing it to grow.
    StopOnGridJumpHints(false);
    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    // Without a valid path no arrow is shown, yet OnHideTimerDone still runs the show phase, so
    // the path is looked up again in the next round.
    if (path == nullptr) return;
    const Racing::Grid* grid = RacingServices::Get<Racing::Grid>();
    const float tileSize = grid != nullptr ? grid->ReferenceTileSize().x : 1.0f;
    const GridHint* gridHint = RacingServices::Get<GridHint>();
    const GridHandler* gridHandler = RacingServices::Get<GridHandler>();
    const RacePath::PieceList& pieces = path->TracksInPath();
    std::vector<TrackPieceComponent*> connected;
    // Adding to i rather than subtracting from the unsigned size keeps an empty list from wrapping
    // round. Three pieces give the pairs 0-1 and 1-2.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        TrackPieceComponent* jump = pieces[i].get();
        TrackPieceComponent* landing = pieces[i + 1].get();
        if (jump == nullptr || landing == nullptr || !jump->GetTrackJumpData().IsJump()) continue;
        if (!IsPieceVisualActive(jump) || !IsPieceVisualActive(landing)) continue;
        Engine::Transform* jumpAnchor = nullptr;
        Engine::Transform* landingAnchor = nullptr;
        if (!FindJumpAndLandingAnchors(jump, landing, jumpAnchor, landingAnchor)) continue;
        // Heights are set to zero, so a landing above or below the jump counts only by its ground
        // distance.
        const float gap = GridHelper::JumpDistanceInWholeTiles(
            {jumpAnchor->position().x, 0.0f, jumpAnchor->position().z},
            {landingAnchor->position().x, 0.0f, landingAnchor->position().z}, tileSize);
        // The vector is shared by all passes of the loop, so the previous jump's pieces are
        // cleared out first.
        connected.clear();
        TrackConnectionHelper::GetAllConnectedTracksPieceComponents(jump, connected, gridHandler);
        std::reverse(connected.begin(), connected.end());
        int minJump = 0, maxJump = 0, maxJumpWithExtension = 0;
        RaceConfigurationManager::GetJumpDistances(minJump, maxJump, maxJumpWithExtension, jump, connected);
        const Engine::Color color =
            gridHint != nullptr ? gridHint->GetHintColor(gap, true, minJump, maxJump, maxJumpWithExtension, true, true)
                                : Engine::Color::white;
        // The gap and colour come from the anchors found above, while the arrow itself is drawn
        // between the points IdleArrowEnd picks, which may differ from them.
        const Engine::Vector3 start = IdleArrowEnd(jump, jumpAnchor->position());
        const Engine::Vector3 end = IdleArrowEnd(landing, landingAnchor->position());
        // The pool picks by IsActivated, so a placed arrow has to count as activated before the
        // next pass, or it would be handed out again. A null result leaves this jump without an
        // arrow.
        if (JumpHint* arrow = GetNextAvailableHint(m_OnGridObjectJumpHints)) {
            arrow->SetColor(color);
            arrow->SetPosition(start, end, true);
        }
    }
}

// Both outputs are reset first, but a false result can still leave jumpAnchor set when only the
// landing side was not found, so callers must go by the return value.
bool GridJumpHintsHandler::FindJumpAndLandingAnchors(TrackPieceComponent* jumpTrackPieceComponent,
                                                     TrackPieceComponent* landingTrackPieceComponent,
                                                     Engine::Transform*& jumpAnchor,
                                                     Engine::Transform*& landingAnchor) {
    jumpAnchor = nullptr;
    landingAnchor = nullptr;
    if (jumpTrackPieceComponent == nullptr || landingTrackPieceComponent == nullptr) return false;
    const Engine::Vector3 offset =
        landingTrackPieceComponent->transform()->position() - jumpTrackPieceComponent->transform()->position();
    const float length = offset.magnitude();
    // Pieces at almost the same position give a zero direction. Each dot product is then 0, its
    // distance from 1 exceeds the tolerance, and the search fails instead of dividing by nearly
    // nothing.
    const Engine::Vector3 direction = length > kJumpHintsNearlyZero ? offset / length : Engine::Vector3::zero;
    float best = std::numeric_limits<float>::max();
    for (Engine::Transform* candidate : GridHelper::GetJumpAnchorTransforms(jumpTrackPieceComponent)) {
        if (candidate == nullptr) continue;
        // The smallest distance from 1 is the best-facing anchor: dot products of 0.95 and 0.8
        // give 0.05 and 0.2, so the first wins.
        const float value = std::fabs(Engine::Vector3::Dot(direction, candidate->forward()) - 1.0f);
        if (value <= kJumpFacingTolerance && value < best) {
            best = value;
            jumpAnchor = candidate;
        }
    }
    if (jumpAnchor == nullptr) return false;
    const Gameplay::Tracks::Track::TrackPiece* landingPiece = landingTrackPieceComponent->GetTrackPiece();
    float nearest = std::numeric_limits<float>::max();
    if (landingPiece != nullptr) {
        for (const Engine::Ref<Gameplay::Tracks::Track::TrackAnchor>& anchor : landingPiece->AnchorPoints) {
            if (anchor.get() == nullptr) continue;
            // Unlike the gap measured for the colour, this distance includes height. On a tie the
            // earlier anchor stays.
            const float distance = Engine::Vector3::Distance(anchor->transform()->position(), jumpAnchor->position());
            if (distance < nearest) {
                nearest = distance;
                landingAnchor = anchor->transform();
            }
        }
    }
    return landingAnchor != nullptr;
}

// The points are copies, so flattening them does not touch the caller's. From (0, 3, 0) to (4, 0,
// 0) the result is 5 with height counted and 4 without.
float GridJumpHintsHandler::GetVectorDistance(Engine::Vector3 a, Engine::Vector3 b, bool countYDistance) {
    if (!countYDistance) {
        a.y = 0.0f;
        b.y = 0.0f;
    }
    return Engine::Vector3::Distance(a, b);
}

// The pool grows by one when no living arrow is free, so its starting size is not a limit. The
// result is null if the template cannot be instantiated.
JumpHint* GridJumpHintsHandler::GetNextAvailableHint(std::vector<Engine::Ref<JumpHint>>& hintList) {
    for (const Engine::Ref<JumpHint>& hint : hintList)
        if (hint.get() != nullptr && !hint->IsActivated()) return hint.get();
    return CreateNewJumpHint(hintList);
}

JumpHint* GridJumpHintsHandler::CreateNewJumpHint(std::vector<Engine::Ref<JumpHint>>& hintList) {
    JumpHint* hint = HintTemplates::InstantiateFromTemplate<JumpHint>(m_JumpHintAsset, transform());
    if (hint == nullptr) return nullptr;
    // Initialised before it joins the list, so the pool never hands out an arrow that has not been
    // set up.
    hint->Initialize();
    hintList.emplace_back(hint);
    return hint;
}

void GridJumpHintsHandler::PopulateHintList(std::vector<Engine::Ref<JumpHint>>& hintList, int size) {
    for (int i = 0; i < size; ++i) CreateNewJumpHint(hintList);
}

void GridJumpHintsHandler::CleanUpHintList(std::vector<Engine::Ref<JumpHint>>& hintList) {
    for (const Engine::Ref<JumpHint>& hint : hintList) {
        // An arrow may already have been destroyed elsewhere, so only living ones are cleaned up,
        // and that happens before their game object goes.
        if (JumpHint* alive = hint.get()) {
            alive->Cleanup();
            Engine::Object::Destroy(alive->gameObject());
        }
    }
    hintList.clear();
}

void GridJumpHintsHandler::DescribeFields(Engine::FieldTable<GridJumpHintsHandler>& fields) {
    // The key is the name under which the template path is looked up in content, so renaming it
    // would break existing data.
    fields.Field("m_JumpHintAsset", &GridJumpHintsHandler::m_JumpHintAsset);
}

}  // namespace Tamsel::Racing
