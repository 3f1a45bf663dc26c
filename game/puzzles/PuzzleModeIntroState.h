// The puzzle scene's INTRO state: it runs the puzzle intro machine from
// START_PIECE to its END (or to a skip, offered by the skip button), and
// while it runs it makes the decoration buildings near the builder's camera
// see-through: fully within a squared distance of 750, not at all from 3000,
// linearly between. When the intro is done the flow buttons come back, the
// buildings are restored and the end piece starts its billboard.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/builder/BuilderModeBuildStates.h"
#include "game/puzzles/PuzzleIntroContext.h"

namespace Engine {
class MeshRenderer;
}

namespace Tamsel::Racing {

class GridObject;

class PuzzleModeIntroState : public BuilderModeIntroSequenceState {
public:
    static constexpr float SQR_DISTABCE_MAX_THRESHOLD = 3000.0f;
    static constexpr float SQR_DISTANCE_MIN_THRESHOLD = 750.0f;
    static constexpr std::string_view BUILDING_FADE_SHADER_NAME = "Custom/GhostTrackWithMaterialPropertyBlock";
    static constexpr std::string_view END_PIECE_NAME = "EndPiece";

    /// The builder state's initialisation, then the skip button shown and heard.
    void Initialize(MachineContext* context) override;
    /// The intro machine initialised, then the builder intro's start (which triggers the intro).
    void StartState() override;
    /// The intro machine, then the building fade.
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    /// The intro machine enters START_PIECE.
    void TriggerIntro() override;
    void OnIntroDone() override;

    /// The alpha of a see-through building at that squared distance from the camera.
    static float FadeAlpha(float squaredDistance);
    /// One step of the building fade for a camera at that position.
    void FadeBuildings(Engine::Vector3 cameraPosition);
    /// Every see-through building back to its own materials.
    void RestoreFadedBuildings();
    /// The skip button's handler.
    void OnSkipPressed();

    PuzzleIntroContext* IntroContext() const { return m_PuzzleIntroContext.get(); }
    void SetIntroContext(PuzzleIntroContext* context) { m_PuzzleIntroContext = context; }
    void AddDecoGridObject(GridObject* gridObject) { m_DecoGridObjects.emplace_back(gridObject); }
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& FadedBuildingRenderers() const {
        return m_FadedBuildingRenderers;
    }

    static void DescribeFields(Engine::FieldTable<PuzzleModeIntroState>& fields);

private:
    void ListenToSkip(bool listen);

    Engine::Ref<PuzzleIntroContext> m_PuzzleIntroContext;                     // the intro machine (scene)
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_FadedBuildingRenderers;  // see-through now
    std::vector<Engine::Ref<GridObject>> m_DecoGridObjects;                   // the buildings that may fade (scene)
    Engine::MaterialPropertyBlock m_PropertyBlock;
    bool m_ListensToSkip = false;
};

}  // namespace Tamsel::Racing
