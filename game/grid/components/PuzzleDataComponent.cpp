/*
 * Moves a piece's puzzle settings between its public members and the track file's table, and
 * applies them once the piece stands on the grid. Load has to run before OnObjectPlacedOnGrid,
 * because the placing hook decides from the flags that Load fills in. Load also takes the crop
 * from GridDataManager, so the grid's bounds have to be read by then. The scene context, asked
 * afresh on each call, tells whether the puzzle rules apply.
 */
#include "game/grid/components/PuzzleDataComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/grid/GridObject.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridObjectSaveLoadHandler.h"

namespace Tamsel::Racing::Grids::Component {

namespace {

constexpr const char* kPuzzleVOIntro = "m_TutorialIntroVO";
constexpr const char* kPuzzleVOHint = "m_TutorialHintVO";
constexpr const char* kPuzzleVOCarDemo = "m_TutorialCarDemoVO";
constexpr const char* kPuzzleVOOutro = "m_TutorialOutroVO";

bool PuzzleFlag(const Json::JsonObject& table, std::string_view key) {
    const Json::JsonValue* value = table.Find(key);
    return value != nullptr && value->IsBool() && value->AsBool();
}

// An absent key and a value that ReadVector cannot read both end as (0, 0, 0), so one bad vector
// does not stop the rest of the table from loading.
Engine::Vector3 PuzzleVector(const Json::JsonObject& table, std::string_view key) {
    const Json::JsonValue* value = table.Find(key);
    if (value == nullptr) return Engine::Vector3::zero;
    return GridObjectSaveLoadHandler::ReadVector(*value, key).value_or(Engine::Vector3::zero);
}

}  // namespace

std::string TutorialVOs::ToJson() const {
    // The ordered type writes the keys in the order they are set here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json json;
    json[kPuzzleVOIntro] = m_TutorialIntroVO;
    json[kPuzzleVOHint] = m_TutorialHintVO;
    json[kPuzzleVOCarDemo] = m_TutorialCarDemoVO;
    json[kPuzzleVOOutro] = m_TutorialOutroVO;
    return json.dump();
}

std::optional<TutorialVOs> TutorialVOs::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so ends as none too.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    auto read = [&json](const char* key) {
        const auto found = json.find(key);
        // A key that is absent or holds no text reads as an empty string, so "{}" gives a record
        // of four empty keys, not none.
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    return TutorialVOs{read(kPuzzleVOIntro), read(kPuzzleVOHint), read(kPuzzleVOCarDemo), read(kPuzzleVOOutro)};
}

Json::JsonObjectPtr PuzzleDataComponent::Save() {
    Json::JsonObjectPtr table = Json::MakeObject({
        {std::string(IS_LOCKED_KEY), IsLocked},
        {std::string(IS_MISSING_KEY), IsPlayerMissingTrack},
        {std::string(IS_TUTORIAL_PIECE_KEY), IsTutorialPiece},
        {std::string(IS_TUTORIAL_CAR_SPAWN_KEY), IsTutorialCarSpawnPiece},
        {std::string(CAR_DEMO_POSITION_KEY),
         GridObjectSaveLoadHandler::WriteVector(TutorialPieceCarDemoAnchorPosition)},
        {std::string(CAR_DEMO_FORWARD_KEY), GridObjectSaveLoadHandler::WriteVector(TutorialPieceCarDemoAnchorForward)},
        {std::string(CAMERA_POSITION_KEY), GridObjectSaveLoadHandler::WriteVector(TutorialCameraPosition)},
    });
    // The record is stored as one JSON text inside the table, not as a nested object; Load accepts
    // it only in that form.
    if (TutorialVO) table->Set(TUTORIAL_VOS_KEY, TutorialVO->ToJson());
    return table;
}

void PuzzleDataComponent::Load(const Json::JsonObjectPtr& table) {
    if (!table) return;
    IsLocked = PuzzleFlag(*table, IS_LOCKED_KEY);
    IsPlayerMissingTrack = PuzzleFlag(*table, IS_MISSING_KEY);
    IsTutorialPiece = PuzzleFlag(*table, IS_TUTORIAL_PIECE_KEY);
    IsTutorialCarSpawnPiece = PuzzleFlag(*table, IS_TUTORIAL_CAR_SPAWN_KEY);
    TutorialPieceCarDemoAnchorPosition = PuzzleVector(*table, CAR_DEMO_POSITION_KEY);
    TutorialPieceCarDemoAnchorForward = PuzzleVector(*table, CAR_DEMO_FORWARD_KEY);
    TutorialCameraPosition = PuzzleVector(*table, CAMERA_POSITION_KEY);
    // The camera moves with a cropped map, as the objects' positions do; (0, 0, 0) means none.
    if (TutorialCameraPosition.sqrMagnitude() >= 1e-10f) {
        // The crop makes column LeftOverrideBoundsColumn the first one, so the camera moves left
        // by that many tiles: with left column 3 and a tile size of 2, x = 20 becomes 14. Column 0
        // needs no shift, and -1 stands for no crop, so both are passed over.
        if (const GridDataManager* data = RacingServices::Get<GridDataManager>();
            data != nullptr && data->LoadCustomGridSize && data->LeftOverrideBoundsColumn > 0)
            TutorialCameraPosition.x -= static_cast<float>(data->LeftOverrideBoundsColumn) * data->TileSizeMultiplier();
    }
    if (const Json::JsonValue* value = table->Find(TUTORIAL_VOS_KEY); value != nullptr && value->IsString())
        TutorialVO = TutorialVOs::FromJson(value->AsString());
}

bool PuzzleDataComponent::WantsLockedTrackColour() const {
    const GridObject* owner = m_GridObject.get();
    if (owner == nullptr || !IsLocked) return false;
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    const bool puzzleScene = context != nullptr && context->IsPuzzleMode();
    // The race is asked as well because a puzzle opened as a race need not run in the puzzle
    // scene; without this its locked pieces would lose their colour.
    const IRaceModeQueries* racing = context != nullptr ? context->RaceModeQueries() : nullptr;
    const bool raceFromPuzzle = racing != nullptr && racing->IsFromPuzzleMode();
    return (puzzleScene || raceFromPuzzle) &&
           std::any_of(owner->GridObjectComponents().begin(), owner->GridObjectComponents().end(),
                       [](const Engine::Ref<GridObjectComponent>& component) {
                           return component.get() != nullptr && component->IsTrackPieceComponent();
                       });
}

void PuzzleDataComponent::OnObjectPlacedOnGrid() {
    GridObjectComponent::OnObjectPlacedOnGrid();
    GridObject* owner = m_GridObject.get();
    if (owner == nullptr) return;
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    const bool puzzleScene = context != nullptr && context->IsPuzzleMode();
    // This comes before the return below, since the colour is also due in a race from a puzzle,
    // where the touch and attribute rules are not applied.
    if (WantsLockedTrackColour()) m_ShowsLockedTrackColour = true;
    if (!puzzleScene) return;

    owner->SetLockTouches(IsLocked || IsPlayerMissingTrack);
    // A locked piece stays as it is; a missing one is there to be replaced by the player's piece.
    owner->Attributes().SetIsDestructible(!IsLocked && !IsPlayerMissingTrack);
    owner->Attributes().SetIsReplaceable(!IsLocked);
    // Locked wins when both flags are set: such a piece stays visible, attached and not
    // replaceable.
    if (!IsLocked && IsPlayerMissingTrack) {
        // Hidden: the player has to place this piece.
        for (Engine::Renderer* renderer : owner->gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
            renderer->setEnabled(false);
        // Only a missing tutorial piece leaves the grid; other missing pieces stay on it, hidden.
        if (IsTutorialPiece) owner->DetachFromGrid();
    }
}

}  // namespace Tamsel::Racing::Grids::Component
