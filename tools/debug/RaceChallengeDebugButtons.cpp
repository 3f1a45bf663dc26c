#include "tools/debug/RaceChallengeDebugButtons.h"

#include <string>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "game/stage/status/GameStatus.h"

namespace Tamsel::Racing {

void RaceChallengeDebugButtons::OnAwake() {
    // Seam: the scene's race screenshot tool found here and dropped when the grid goes; the screenshot tools bring it.
}

void RaceChallengeDebugButtons::DrawDeviceDebug(const Engine::GUIStyle& style) {
    const std::string stageId =
        GameStatus::IsInstanceNull() ? std::string() : GameStatus::Instance()->SelectedStageId();
    Engine::GUI::Label(GetButtonRect(0, 1), "Name: " + stageId, style);
}

void RaceChallengeDebugButtons::DrawEditorDebug(const Engine::GUIStyle& style) {
    (void)style;
    // Seam: the label (0, 2) "Laps: " with the race screenshot tool's lap count; the screenshot tools bring it.
}

void RaceChallengeDebugButtons::DescribeFields(Engine::FieldTable<RaceChallengeDebugButtons>& fields) { (void)fields; }

}  // namespace Tamsel::Racing
