// The puzzle data of a piece of a puzzle map: whether the piece is fixed
// (locked) or one the player must place (missing), and for tutorial puzzles
// the tutorial piece, the car spawn piece, the demonstration car's anchor,
// the tutorial camera and the tutorial's voice-over keys. It travels in the
// track file under "Tamsel.Racing.Grids.Component.PuzzleDataComponent". In
// the puzzle scene a locked piece cannot be moved, replaced or destroyed and
// a missing piece is hidden, untouchable and replaceable; in the puzzle scene
// and in a race opened from a puzzle a locked road piece asks for the locked
// track colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "framework/core/json/JsonValue.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Racing::Grids::Component {

/// The voice-over keys of a tutorial puzzle (all four are set together).
struct TutorialVOs {
    std::string m_TutorialIntroVO;
    std::string m_TutorialHintVO;
    std::string m_TutorialCarDemoVO;
    std::string m_TutorialOutroVO;

    /// The record as the general JSON serializer writes it (keys are the field names).
    std::string ToJson() const;
    /// None for text that is not such a record.
    static std::optional<TutorialVOs> FromJson(std::string_view text);

    friend bool operator==(const TutorialVOs&, const TutorialVOs&) = default;
};

class PuzzleDataComponent : public GridObjectComponent {
public:
    static constexpr std::string_view FULL_NAME = "Tamsel.Racing.Grids.Component.PuzzleDataComponent";
    static constexpr std::string_view IS_LOCKED_KEY = "IsLockedForPuzzle";
    static constexpr std::string_view IS_MISSING_KEY = "IsMissingTrackForPuzzle";
    static constexpr std::string_view IS_TUTORIAL_PIECE_KEY = "IsTutorialPiece";
    static constexpr std::string_view IS_TUTORIAL_CAR_SPAWN_KEY = "IsTutorialCarSpawn";
    static constexpr std::string_view CAR_DEMO_POSITION_KEY = "PUZZLE_TUTORIAL_CAR_DEMO_POSITION";
    static constexpr std::string_view CAR_DEMO_FORWARD_KEY = "PUZZLE_TUTORIAL_CAR_DEMO_FORWARD";
    static constexpr std::string_view CAMERA_POSITION_KEY = "PUZZLE_TUTORIAL_CAMERA_POSITION";
    static constexpr std::string_view TUTORIAL_VOS_KEY = "TutorialVOS";

    /// The four flags, the three vectors and, when set, the voice-overs.
    Json::JsonObjectPtr Save() override;
    /// Flags are true only for a boolean true; a missing vector is (0, 0, 0);
    /// the tutorial camera moves with a cropped map; the voice-overs are kept
    /// as they were unless the record has them.
    void Load(const Json::JsonObjectPtr& table) override;
    /// The puzzle scene's effects (and the locked colour in a race from a puzzle).
    void OnObjectPlacedOnGrid() override;

    // --- Puzzle data (read and written by the puzzle mode and the authoring tools)
    bool IsLocked = false;
    bool IsPlayerMissingTrack = false;
    bool IsTutorialPiece = false;
    bool IsTutorialCarSpawnPiece = false;
    Engine::Vector3 TutorialPieceCarDemoAnchorPosition;
    Engine::Vector3 TutorialPieceCarDemoAnchorForward;
    Engine::Vector3 TutorialCameraPosition;
    std::optional<TutorialVOs> TutorialVO;

    /// The piece's road asked for the locked track colour.
    bool ShowsLockedTrackColour() const { return m_ShowsLockedTrackColour; }
    /// A locked road piece in the puzzle scene or in a race opened from a
    /// puzzle: its road shows the locked track colour (the road colours
    /// itself when placed, whichever of the two hooks runs first).
    bool WantsLockedTrackColour() const;

private:
    bool m_ShowsLockedTrackColour = false;
};

}  // namespace Tamsel::Racing::Grids::Component
