/*
 * Lays an endless road ahead of the car piece by piece and removes old pieces behind it.
 * Initialize requests the piece templates and starts the two pattern generators; their callbacks
 * meet in TryFinishLoadingCallbackCheck, which lays the first piece and announces readiness once
 * nothing is outstanding and no failure was reported. SpawnNewPiece then copies a template, turns
 * and moves it onto the end of the road, stitches the lanes and fills it with objects.
 * HandleNewTrackPieceEntered drives the run by laying a piece and then trying to erase one.
 * m_GeneratedPieces, oldest first, is the shared state, and the per-piece maps must be kept in
 * step with it.
 */
#include "game/endless/EndlessRunnerTrackSpawner.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/core/saving/SaveManager.h"
#include "game/endless/BackgroundPatternGenerator.h"
#include "game/endless/EndlessPickupCollider.h"
#include "game/endless/EndlessRunnerPatternHelper.h"
#include "game/endless/InteractableObjectData.h"
#include "game/endless/PatternGenerator.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/GridObjectTrackConnectorsVisualHandler.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/IGridStage.h"
#include "game/tracks/road/TrackPathHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

namespace {

// Keeps the order in which the grid object lists its components, because StitchGeneratedPiece
// takes the last road of one piece and the first road of the next. Components that are not roads
// are skipped, and a null piece gives an empty list.
std::vector<TrackPieceComponent*> TrackPiecesOf(GridObject* piece) {
    std::vector<TrackPieceComponent*> pieces;
    if (piece == nullptr) return pieces;
    for (GridObjectComponent* component : piece->GetTrackPieceComponents(true, false))
        if (auto* road = dynamic_cast<TrackPieceComponent*>(component)) pieces.push_back(road);
    return pieces;
}

// The separate anchorPosition wins where the link has one; otherwise the anchor's own transform is
// used. The result is null when the link has neither, and PlaceGeneratedPiece then goes on to the
// next link.
Engine::Transform* AnchorTransform(const TrackAnchorLink& link) {
    if (Engine::Transform* position = link.anchorPosition.get()) return position;
    return link.anchor != nullptr ? link.anchor->transform() : nullptr;
}

}  // namespace

void EndlessRunnerTrackSpawner::DescribeFields(Engine::FieldTable<EndlessRunnerTrackSpawner>& f) {
    f.Field("m_DebugTrackStitching", &EndlessRunnerTrackSpawner::m_DebugTrackStitching);
    f.Field("m_IntroSequencePieces", &EndlessRunnerTrackSpawner::m_IntroSequencePieces);
    f.Field("m_NumPiecesInInitialSequence", &EndlessRunnerTrackSpawner::m_NumPiecesInInitialSequence);
    f.Field("m_NumLeadupPiecesPerSegment", &EndlessRunnerTrackSpawner::m_NumLeadupPiecesPerSegment);
    f.Field("m_SegmentLeadupPieceIDs", &EndlessRunnerTrackSpawner::m_SegmentLeadupPieceIDs);
    f.Field("m_SegmentSpecialPieceIDs", &EndlessRunnerTrackSpawner::m_SegmentSpecialPieceIDs);
    f.Field("m_NumPiecesAheadBeforeErased", &EndlessRunnerTrackSpawner::m_NumPiecesAheadBeforeErased);
    f.Field("m_PatternGenerator", &EndlessRunnerTrackSpawner::m_PatternGenerator);
    f.Field("m_BackgroundPatternGenerator", &EndlessRunnerTrackSpawner::m_BackgroundPatternGenerator);
    f.Field("m_PatternHelper", &EndlessRunnerTrackSpawner::m_PatternHelper);
}

// ---- loading ----------------------------------------------------------------------------------------------

void EndlessRunnerTrackSpawner::Initialize() {
    m_Stage = RacingServices::Get<Grids::IGridStage>();
    // The helper gets the same segment length again in PrepareRaceRestart, so a restarted run is
    // paced like the first one.
    if (EndlessRunnerPatternHelper* helper = m_PatternHelper.get()) helper->SetSegmentLength(InitialSegmentLength());
    // A new Initialize is a new attempt: a failure reported earlier would otherwise keep
    // TryFinishLoadingCallbackCheck from ever finishing.
    m_LoadFailedReported = false;
    m_Requested.clear();
    RequestTemplate(std::string(FIRST_PIECE_ID));
    for (const auto* list : {&m_SegmentLeadupPieceIDs, &m_SegmentSpecialPieceIDs, &m_IntroSequencePieces})
        for (const std::string& id : *list) RequestTemplate(id);
    auto onFailed = [this](const std::string& key) { ReportLoadFailed("the visual \"" + key + "\" failed to load"); };
    if (BackgroundPatternGenerator* background = m_BackgroundPatternGenerator.get())
        background->Initialize([this] { OnBackgroundLoaded(); }, onFailed);
    else
        m_BackgroundLoaded = true;
    if (PatternGenerator* patterns = m_PatternGenerator.get())
        patterns->Initialize([this] { OnAllVisualsLoaded(); }, onFailed);
    else
        m_VisualsLoaded = true;
    // Covers the case where no callback is left to come, for instance with both generators absent
    // and the templates already there. If a callback has already finished the loading, the fired
    // flag makes this call do nothing.
    TryFinishLoadingCallbackCheck();
}

// Asks for a template at most once per Initialize. An id may stand in several of the lists, or
// twice in one, so both the loaded templates and the ids requested so far are checked.
void EndlessRunnerTrackSpawner::RequestTemplate(const std::string& id) {
    if (m_LoadedTrackPieces.contains(id) || std::find(m_Requested.begin(), m_Requested.end(), id) != m_Requested.end())
        return;
    m_Requested.push_back(id);
    // Entered before the loader is called, because the loader may answer at once and
    // OnTrackPieceLoaded must then find the id to remove it.
    m_PiecesLoading.push_back(id);
    // The load can outlast this component, so the callback holds a Ref and does nothing once the
    // spawner is gone.
    Engine::Ref<EndlessRunnerTrackSpawner> self(this);
    auto onLoaded = [self, id](const Engine::Object* asset) {
        if (EndlessRunnerTrackSpawner* spawner = self.get()) spawner->OnTrackPieceLoaded(id, asset);
    };
    if (m_TemplateLoader) {
        m_TemplateLoader(id, onLoaded);
        return;
    }
    Grids::GridLoader* loader = RacingServices::Get<Grids::GridLoader>();
    if (loader == nullptr) {
        // Without a loader the request takes the same path as a failed load, so m_OnLoadFailed is
        // still invoked instead of the mode waiting forever.
        onLoaded(nullptr);
        return;
    }
    loader->LoadGridObject(id, [onLoaded](const Tamsel::Assets::AssetHandlePtr& handle) {
        onLoaded(handle != nullptr ? handle->Asset() : nullptr);
    });
}

void EndlessRunnerTrackSpawner::OnTrackPieceLoaded(const std::string& id, const Engine::Object* asset) {
    const auto* piece = dynamic_cast<const Engine::GameObject*>(asset);
    // On this path the id stays in m_PiecesLoading, which together with the reported failure keeps
    // the loading from completing.
    if (piece == nullptr) {
        Engine::Debug::LogError(Tamsel::Format("Could not convert handle.Asset to SceneNode. handle.Asset is {0}",
                                               asset != nullptr ? typeid(*asset).name() : std::string("null")));
        ReportLoadFailed("the piece \"" + id + "\" failed to load");
        return;
    }
    // Templates are stored under their own name but looked up by the requested id, so the two must
    // agree. If "A" arrives named "B", the entry is "B", "A" stays in m_PiecesLoading and a later
    // lookup of "A" would find nothing; that is why a mismatch is reported as a failure.
    m_LoadedTrackPieces[piece->name()] = const_cast<Engine::GameObject*>(piece);
    std::erase(m_PiecesLoading, piece->name());
    if (piece->name() != id) {
        Engine::Debug::LogError(
            Tamsel::Format("The endless piece template of \"{0}\" is named \"{1}\".", id, piece->name()));
        ReportLoadFailed("the piece \"" + id + "\" is stored under another name");
        return;
    }
    TryFinishLoadingCallbackCheck();
}

void EndlessRunnerTrackSpawner::OnAllVisualsLoaded() {
    m_VisualsLoaded = true;
    TryFinishLoadingCallbackCheck();
}

void EndlessRunnerTrackSpawner::OnBackgroundLoaded() {
    m_BackgroundLoaded = true;
    TryFinishLoadingCallbackCheck();
}

// Only the first failure of an Initialize is logged and passed on here; the flag also blocks the
// completion check, so listeners do not hear of readiness after a failure.
void EndlessRunnerTrackSpawner::ReportLoadFailed(const std::string& what) {
    if (m_LoadFailedReported) return;
    m_LoadFailedReported = true;
    const std::string message = "Endless run: " + what + "; the endless mode cannot start.";
    Engine::Debug::LogError(message);
    m_OnLoadFailed.Invoke(message);
}

// Called after each successful load step, in whatever order the steps end. It goes on only when
// the pieces, the patterns and the background are all there, and the fired flag keeps late calls
// from laying a second first piece.
void EndlessRunnerTrackSpawner::TryFinishLoadingCallbackCheck() {
    if (m_AllAssetsCallbackFired || m_LoadFailedReported || !m_PiecesLoading.empty() || !m_VisualsLoaded ||
        !m_BackgroundLoaded)
        return;
    // Laid before the event goes out, so that listeners already find the first piece in
    // m_GeneratedPieces.
    SpawnFirstPiece();
    m_AllAssetsCallbackFired = true;
    m_OnAllAssetsLoaded.Invoke();
}

// Copies a template and sets the copy up for the stage, or without a parent stage when there is
// none. The result is not yet in any list; the caller must record it. Returns null for a null
// template or one without a GridObject, and in the latter case destroys the useless copy.
GridObject* EndlessRunnerTrackSpawner::InstantiatePiece(const Engine::GameObject* piece) {
    if (piece == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(piece, nullptr, false);
    GridObject* gridObject = copy != nullptr ? copy->GetComponent<GridObject>() : nullptr;
    if (gridObject == nullptr) {
        Engine::Debug::LogError(Tamsel::Format("The endless piece {0} holds no grid object.", piece->name()));
        if (copy != nullptr) Engine::Object::Destroy(copy);
        return nullptr;
    }
    copy->setName(piece->name());  // without "(Clone)": the patterns are found by it
    if (m_Stage != nullptr)
        m_Stage->InitializeStageGridObject(gridObject, true);
    else
        gridObject->Initialize(nullptr, true);
    if (Grids::GridObjectTouchHandler* touch = gridObject->TouchHandler()) touch->SetIsHandlingTouch(false, true);
    return gridObject;
}

// There is nothing to join this piece to, and it gets no pattern, no object list and no debug
// name; AssetsOf and DebugPatternName therefore return null for it. It is also not counted by the
// pattern helper.
void EndlessRunnerTrackSpawner::SpawnFirstPiece() {
    auto found = m_LoadedTrackPieces.find(FIRST_PIECE_ID);
    GridObject* first = InstantiatePiece(found != m_LoadedTrackPieces.end() ? found->second.get() : nullptr);
    if (first == nullptr) return;
    m_GeneratedPieces.emplace_back(first);
    m_LaidPieces.emplace_back(first, std::string(FIRST_PIECE_ID));
}

// Gives the ids in laying order, including pieces already erased during the run: DestroyPiece
// leaves m_LaidPieces alone, and only a restart or CleanUp shortens it.
std::vector<std::string> EndlessRunnerTrackSpawner::LaidPieceIds() const {
    std::vector<std::string> ids;
    ids.reserve(m_LaidPieces.size());
    for (const auto& laid : m_LaidPieces) ids.push_back(laid.second);
    return ids;
}

// ---- laying -----------------------------------------------------------------------------------------------

std::string EndlessRunnerTrackSpawner::DetermineNextTrackPiece() {
    // A segment is a number of lead-up pieces followed by one special piece. With
    // m_NumLeadupPiecesPerSegment at 2, the index runs 0, 1 for two random lead-ups; at 2 it
    // returns to 0 and a special piece is drawn.
    if (m_CurrentSegmentPieceIndex < m_NumLeadupPiecesPerSegment) {
        ++m_CurrentSegmentPieceIndex;
        if (m_SegmentLeadupPieceIDs.empty()) return {};
        return m_SegmentLeadupPieceIDs[Engine::Random::Range(0, static_cast<int>(m_SegmentLeadupPieceIDs.size()))];
    }
    m_CurrentSegmentPieceIndex = 0;
    // Special pieces are drawn from a bag without putting them back, so each entry comes up once
    // before the bag is refilled. With A, B and C the order may be B, A, C; the refill may then
    // start with C again, so a repeat is possible only across a refill, unless the list itself
    // holds duplicates.
    if (m_SpecialPiecesRandomBag.empty()) m_SpecialPiecesRandomBag = m_SegmentSpecialPieceIDs;
    if (m_SpecialPiecesRandomBag.empty()) return {};
    const int drawn = Engine::Random::Range(0, static_cast<int>(m_SpecialPiecesRandomBag.size()));
    std::string id = std::move(m_SpecialPiecesRandomBag[drawn]);
    m_SpecialPiecesRandomBag.erase(m_SpecialPiecesRandomBag.begin() + drawn);
    return id;
}

// Lays one piece at the end of the road. A null name lets DetermineNextTrackPiece choose, which
// also advances the segment; a given name leaves the segment count untouched. Returns null, with
// nothing laid, when the template is not loaded or cannot be copied.
GridObject* EndlessRunnerTrackSpawner::SpawnNewPiece(const std::string* specificTrackPieceName, bool spawnPattern,
                                                     ePatternDifficulty overrideDifficulty, int patternIndex) {
    const std::string id = specificTrackPieceName != nullptr ? *specificTrackPieceName : DetermineNextTrackPiece();
    auto found = m_LoadedTrackPieces.find(id);
    if (found == m_LoadedTrackPieces.end()) {
        Engine::Debug::LogError(Tamsel::Format("The endless piece \"{0}\" is not loaded; nothing is laid.", id));
        return nullptr;
    }
    GridObject* piece = InstantiatePiece(found->second.get());
    if (piece == nullptr) return nullptr;
    m_DebugPatternNames[piece] = TileObject::NO_PATTERN;
    GridObject* previous = nullptr;
    // Looks for the newest piece that still exists, skipping dead references. This must come
    // before the new piece is appended, or the piece would be found as its own predecessor.
    for (auto it = m_GeneratedPieces.rbegin(); it != m_GeneratedPieces.rend() && previous == nullptr; ++it)
        previous = it->get();
    m_GeneratedPieces.emplace_back(piece);
    m_LaidPieces.emplace_back(piece, id);
    if (previous != nullptr) {
        // Placing comes before the stitching and the patterns, so both work on a piece that
        // already stands where it will be driven.
        PlaceGeneratedPiece(piece, previous);
        StitchGeneratedPiece(piece, previous);
    }
    if (GridObjectTrackConnectorsVisualHandler* connectors = piece->TrackConnectorsVisualHandler())
        connectors->UpdateVisualsForRaceMode();
    // Pieces laid without a pattern leave here: they get neither interactables nor background and
    // do not reach OnTrackPieceGenerated, so they do not advance the helper's pacing.
    if (!spawnPattern) return piece;

    ePatternDifficulty difficulty = overrideDifficulty;
    // NONE means that the caller has no wish, so the helper decides, or the default applies
    // without a helper. Any other value is used as it is, as the FTUX piece of the intro does.
    if (difficulty == ePatternDifficulty::NONE)
        difficulty = m_PatternHelper != nullptr ? m_PatternHelper->DeterminePatternDifficulty()
                                                : EndlessRunnerPatternHelper::DEFAULT_DIFFICULTY;
    m_GeneratedDifficulties[piece] = difficulty;
    // Both generators receive this one list by reference. DestroyPiece later walks it to hand the
    // objects back, so an object missing from it would not return to its pool.
    std::vector<ObjectData*>& assets = AssetListOf(piece);
    if (PatternGenerator* patterns = m_PatternGenerator.get())
        m_DebugPatternNames[piece] = patterns->GeneratePattern(difficulty, piece, assets, patternIndex);
    piece->m_DebugEndlessDifficulty = std::string(Engine::EnumName(difficulty));
    piece->m_DebugEndlessPatternName = m_DebugPatternNames[piece];
    if (BackgroundPatternGenerator* background = m_BackgroundPatternGenerator.get())
        background->GeneratePattern(piece, assets, -1);
    if (EndlessRunnerPatternHelper* helper = m_PatternHelper.get()) helper->OnTrackPieceGenerated();
    return piece;
}

// Joins the start anchor of the new piece to the end anchor of the previous one, first by a turn
// about the vertical axis and then by a shift. The previous anchors are searched from the back for
// one that is not a start, the new ones from the front for a start. If either is missing, the
// piece stays where it was created.
void EndlessRunnerTrackSpawner::PlaceGeneratedPiece(GridObject* newPiece, GridObject* previousPiece) {
    const std::vector<TrackAnchorLink>& previousAnchors = previousPiece->GetAllLeftTrackAnchors();
    const std::vector<TrackAnchorLink>& newAnchors = newPiece->GetAllLeftTrackAnchors();
    Engine::Transform* exit = nullptr;
    for (auto it = previousAnchors.rbegin(); it != previousAnchors.rend() && exit == nullptr; ++it)
        if (!TrackPathHelper::IsStartAnchor(it->anchor.get())) exit = AnchorTransform(*it);
    Engine::Transform* entry = nullptr;
    for (auto it = newAnchors.begin(); it != newAnchors.end() && entry == nullptr; ++it)
        if (TrackPathHelper::IsStartAnchor(it->anchor.get())) entry = AnchorTransform(*it);
    if (exit == nullptr || entry == nullptr) {
        Engine::Debug::LogError(Tamsel::Format("The endless piece {0} cannot be joined to {1}: an anchor is missing.",
                                               newPiece->name(), previousPiece->name()));
        return;
    }
    Engine::Transform* root = newPiece->transform();
    // Joined anchors face each other, so the entry must point against the exit. Example: with the
    // exit at yaw 90 its reverse is -90; an entry at yaw 0 is 90 degrees away from that, and
    // taking 90 off the root's yaw turns the entry to -90.
    const float angle = Engine::Vector3::SignedAngle(-exit->forward(), entry->forward(), Engine::Vector3::up);
    Engine::Vector3 euler = root->eulerAngles();
    euler.y -= angle;
    root->setEulerAngles(euler);
    // The shift must follow the turn, because turning the root also moves the entry anchor; an
    // offset measured earlier would leave a gap.
    root->setPosition(root->position() + (exit->position() - entry->position()));
}

// Connects only the two roads that meet at the joint, the last of the previous piece and the first
// of the new one. If either piece has no road, nothing is connected.
void EndlessRunnerTrackSpawner::StitchGeneratedPiece(GridObject* newPiece, GridObject* previousPiece) {
    const std::vector<TrackPieceComponent*> previous = TrackPiecesOf(previousPiece);
    const std::vector<TrackPieceComponent*> next = TrackPiecesOf(newPiece);
    if (previous.empty() || next.empty()) return;
    TrackPathHelper::TrackStitchData data;
    data.m_Tracks = {previous.back(), next.front()};
    data.m_IsLooping = false;
    data.m_PathIds.assign(PATH_IDS.begin(), PATH_IDS.end());
    data.m_ClearConnections = true;
    data.m_DoCorrection = true;
    data.m_Verbose = m_DebugTrackStitching;
    TrackPathHelper::StitchAllTracks(data);
}

// Creates an empty list for a piece that has none yet. AssetsOf is the lookup that adds nothing.
std::vector<ObjectData*>& EndlessRunnerTrackSpawner::AssetListOf(const GridObject* piece) {
    return m_GeneratedAssets[piece];
}

void EndlessRunnerTrackSpawner::SpawnIntroSequence() {
    // The car starts on the second-to-last intro piece; the piece laid before it stays too.
    const std::size_t startIndex = m_IntroSequencePieces.size() >= 2 ? m_IntroSequencePieces.size() - 2 : 0;
    for (std::size_t i = 0; i < m_IntroSequencePieces.size(); ++i) {
        // Taken before the new piece is laid, when the last living piece is still its predecessor.
        // With five intro pieces, the start is index 3 and this is the piece from index 2; with
        // one intro piece it is the first piece laid after loading.
        GridObject* before = nullptr;
        for (auto it = m_GeneratedPieces.rbegin(); it != m_GeneratedPieces.rend() && before == nullptr; ++it)
            before = it->get();
        GridObject* piece = SpawnNewPiece(&m_IntroSequencePieces[i], false, ePatternDifficulty::NONE, -1);
        if (i != startIndex) continue;
        m_PlayerStartPiece = piece;
        m_PreviousPlayerStartPiece = before;
    }
    Saving::SaveManager* saves = Saving::SaveManager::IsInstanceNull() ? nullptr : Saving::SaveManager::Instance();
    // The four extra pieces below are for players whose save lacks the completion flag. Without a
    // save manager the flag cannot be read, and they are laid as well.
    if (saves != nullptr && saves->Load(ENDLESS_RUNNER_FTUX_COMPLETE_SAVE_KEY, false)) return;
    const std::string first(FIRST_PIECE_ID);
    for (int i = 0; i < 4; ++i) {
        // Of the four pieces only the second carries interactables, from the FTUX difficulty; the
        // others form an empty stretch around it.
        if (i == 1) {
            SpawnNewPiece(&first, true, ePatternDifficulty::FTUX, 1);
            continue;
        }
        GridObject* piece = SpawnNewPiece(&first, false, ePatternDifficulty::NONE, -1);
        if (piece == nullptr) continue;
        // SpawnNewPiece adds no background when told to lay no pattern, so these pieces get theirs
        // here.
        if (BackgroundPatternGenerator* background = m_BackgroundPatternGenerator.get())
            background->GeneratePattern(piece, AssetListOf(piece), -1);
    }
}

void EndlessRunnerTrackSpawner::SpawnStartingSequence() {
    for (int i = 0; i < m_NumPiecesInInitialSequence; ++i) SpawnNewPiece(nullptr, true, ePatternDifficulty::NONE, -1);
}

// ---- erasing ----------------------------------------------------------------------------------------------

bool EndlessRunnerTrackSpawner::IsStartPiece(const GridObject* piece) const {
    // The null test matters: a start reference that is unset or dead yields null, and a dead piece
    // would otherwise pass as a start piece.
    return piece != nullptr && (piece == m_PlayerStartPiece.get() || piece == m_PreviousPlayerStartPiece.get());
}

// Erases at most one piece per call, and only when the car is far enough along. With
// m_NumPiecesAheadBeforeErased at 3, a car on index 3 erases nothing, while on index 4 the oldest
// piece that may go is removed. A road found in no laid piece leaves the index at -1.
void EndlessRunnerTrackSpawner::TryEraseOldPiece(const TrackPieceComponent* currentPlayerPosition) {
    int carIndex = -1;
    for (std::size_t i = 0; i < m_GeneratedPieces.size() && carIndex < 0; ++i) {
        const std::vector<TrackPieceComponent*> roads = TrackPiecesOf(m_GeneratedPieces[i].get());
        if (std::find(roads.begin(), roads.end(), currentPlayerPosition) != roads.end()) carIndex = static_cast<int>(i);
    }
    if (carIndex <= m_NumPiecesAheadBeforeErased) return;
    for (std::size_t i = 0; i <= MAX_ERASE_SCAN && i < m_GeneratedPieces.size(); ++i) {
        // The start pieces are passed over within the first MAX_ERASE_SCAN entries; the entry at
        // MAX_ERASE_SCAN itself is erased whatever it is, which ends the scan.
        if (i < MAX_ERASE_SCAN && IsStartPiece(m_GeneratedPieces[i].get())) continue;
        DestroyPiece(i);
        return;
    }
}

void EndlessRunnerTrackSpawner::HandleNewTrackPieceEntered(const TrackPieceComponent* newTrackPiece) {
    // The new piece is appended at the end, so it does not shift the index that the erase check
    // finds for the car.
    SpawnNewPiece(nullptr, true, ePatternDifficulty::NONE, -1);
    TryEraseOldPiece(newTrackPiece);
}

// Removes one piece with its map entries. The index must lie within m_GeneratedPieces, and later
// entries move down by one, so a caller that loops has to go from the back or stop after one call.
void EndlessRunnerTrackSpawner::DestroyPiece(std::size_t index) {
    GridObject* piece = m_GeneratedPieces[index].get();
    if (auto assets = m_GeneratedAssets.find(piece); assets != m_GeneratedAssets.end()) {
        for (ObjectData* data : assets->second) {
            // The type decides the pool: interactables are reset and go to the pattern generator,
            // anything else goes to the background generator. This happens before the piece itself
            // is cleaned up and destroyed.
            if (auto* interactable = dynamic_cast<InteractableObjectData*>(data)) {
                interactable->Reset();
                if (PatternGenerator* patterns = m_PatternGenerator.get()) patterns->ReturnAssetToPool(interactable);
            } else if (BackgroundPatternGenerator* background = m_BackgroundPatternGenerator.get()) {
                background->ReturnToPool(data);
            }
        }
        m_GeneratedAssets.erase(assets);
    }
    m_GeneratedDifficulties.erase(piece);
    m_DebugPatternNames.erase(piece);
    if (piece != nullptr) {
        piece->CleanUp();
        Engine::Object::Destroy(piece->gameObject());
    }
    m_GeneratedPieces.erase(m_GeneratedPieces.begin() + static_cast<std::ptrdiff_t>(index));
}

// Only interactables that have a pickup collider take part; background objects in the same lists
// are passed over.
void EndlessRunnerTrackSpawner::UpdateSpawnedPickups(float deltaTime) {
    for (const auto& [piece, assets] : m_GeneratedAssets)
        for (ObjectData* data : assets)
            if (auto* interactable = dynamic_cast<InteractableObjectData*>(data))
                if (EndlessPickupCollider* pickup = interactable->Pickup())
                    pickup->UpdateCollisionCastReceiver(deltaTime);
}

// ---- restart and clean-up ---------------------------------------------------------------------------------

void EndlessRunnerTrackSpawner::PrepareRaceRestart() {
    // Runs from the back, since each removal shifts what follows. With four pieces it visits 3, 2
    // and 1; index 0 is never visited, so the oldest piece survives even if it is not a start
    // piece.
    for (std::size_t i = m_GeneratedPieces.size(); i-- > 1;)
        if (!IsStartPiece(m_GeneratedPieces[i].get())) DestroyPiece(i);
    // What is left of the record are the pieces still laid: the kept start pieces.
    std::erase_if(m_LaidPieces, [this](const auto& laid) {
        return std::none_of(m_GeneratedPieces.begin(), m_GeneratedPieces.end(),
                            [&laid](const Engine::Ref<GridObject>& kept) { return kept.get() == laid.first; });
    });
    m_AllAssetsCallbackFired = false;
    // The segment length Initialize set, whatever the lead-up count.
    if (EndlessRunnerPatternHelper* helper = m_PatternHelper.get()) helper->PrepareRestart(InitialSegmentLength());
    // The generators restart after the old pieces have handed their objects back and before the
    // new sequence asks for patterns.
    if (PatternGenerator* patterns = m_PatternGenerator.get()) patterns->PrepareRestart();
    if (BackgroundPatternGenerator* background = m_BackgroundPatternGenerator.get()) background->PrepareRestart();
    SpawnStartingSequence();
}

void EndlessRunnerTrackSpawner::CleanUp() {
    if (BackgroundPatternGenerator* background = m_BackgroundPatternGenerator.get()) background->CleanUp();
    m_VisualsLoaded = false;
    m_BackgroundLoaded = false;
    m_AllAssetsCallbackFired = false;
    // With the templates dropped, the next Initialize requests them again, as it empties
    // m_Requested itself.
    m_LoadedTrackPieces.clear();
    m_PiecesLoading.clear();
    // The pieces still laid are cleaned as the erase cleans them, so none is left to die uncleaned.
    for (const Engine::Ref<GridObject>& laid : m_GeneratedPieces)
        if (GridObject* piece = laid.get()) {
            if (!piece->HasCleanedUp()) piece->CleanUp();
            Engine::Object::Destroy(piece->gameObject());
        }
    m_GeneratedPieces.clear();
    m_LaidPieces.clear();
    // The object lists are dropped here without returning their entries one by one; the generators
    // have their own CleanUp.
    m_GeneratedAssets.clear();
    m_GeneratedDifficulties.clear();
    m_DebugPatternNames.clear();
    if (PatternGenerator* patterns = m_PatternGenerator.get()) patterns->CleanUp();
}

// Null for a piece without an entry, such as the first one; a piece laid without a pattern gives
// NO_PATTERN instead. The pointer refers into the map and must not be kept once the piece is
// destroyed.
const std::string* EndlessRunnerTrackSpawner::DebugPatternName(const GridObject* piece) const {
    auto found = m_DebugPatternNames.find(piece);
    return found != m_DebugPatternNames.end() ? &found->second : nullptr;
}

const std::vector<ObjectData*>* EndlessRunnerTrackSpawner::AssetsOf(const GridObject* piece) const {
    auto found = m_GeneratedAssets.find(piece);
    return found != m_GeneratedAssets.end() ? &found->second : nullptr;
}

}  // namespace Tamsel::Racing
