// The debug menu's buttons on the debug button grid (development builds): the
// calendar shifts (next day, week, hour), the reward and red-wheel unlocks,
// the onboarding skip, the challenge index moves and the challenge log, the
// four launchers that play the puzzle, race challenge, world track or
// stadium level picked in their combo boxes, the overlay switches, and the
// ways into the editors and tools. The combo boxes live on the menu's debug
// canvas; the menu fills them when it wakes and cleans them up when it goes.
#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "game/challenges/ChallengeFileData.h"
#include "game/debug/DebugButtonGrid.h"
#include "game/framework/enums/GameEnums.h"
#include "tools/level_editor/ComboBoxItem.h"

namespace Engine {
class GameObject;
}

namespace RXN {
class MTLevelListDataAsset;
}

namespace Tamsel::Racing::LevelEditor {
class ComboBox;
class SharedTrackFileData;
}  // namespace Tamsel::Racing::LevelEditor

namespace Tamsel::Racing {

class ChallengeProgressionManager;

class DebugMenuButtons : public DebugButtonGrid {
public:
    static constexpr std::string_view LOG_TAG = "Debug Menu";
    static constexpr std::string_view CHALLENGE_INFO_LOG_PREFIX = "[Challenge Info Log] Challenge info: \n";

    /// Shows or hides the debug canvas.
    void SetCanvasActive(bool active);

    /// The selections of the four combo boxes (null or empty when none).
    const std::shared_ptr<const PuzzleFileData>& SelectedPuzzle() const { return m_SelectedPuzzleFileData; }
    const std::shared_ptr<const RaceChallengeFileData>& SelectedRaceChallenge() const {
        return m_SelectedRaceChallengeFileData;
    }
    const std::shared_ptr<const LevelEditor::SharedTrackFileData>& SelectedWorldwideMap() const {
        return m_SelectedSharedTrackFileData;
    }
    const std::string& SelectedMTStadiumLevel() const { return m_SelectedMTStadiumLevelKey; }

    /// The challenge log's text: for the race challenges, then the puzzles,
    /// the five indexes before the current one, the current one and the five
    /// after it.
    static std::string ChallengeInfoText(ChallengeProgressionManager& progression);

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<DebugMenuButtons>& f);

protected:
    /// Initialises and fills the four combo boxes.
    void OnAwake() override;
    void DrawProdDebug(const Engine::GUIStyle& style) override;
    void DrawDeviceDebug(const Engine::GUIStyle& style) override;
    void DrawEditorDebug(const Engine::GUIStyle& style) override;

private:
    void OnPuzzleSelected(LevelEditor::ComboBoxRecord data);
    void OnRaceChallengeSelected(LevelEditor::ComboBoxRecord data);
    void OnWorldwideMapSelected(LevelEditor::ComboBoxRecord data);
    void OnMTStadiumLevelSelected(LevelEditor::ComboBoxRecord data);

    void NextDay();
    void UnlockCurrentReward(int times);
    void UnlockNewWheel();
    void SkipFtux();
    void MoveChallengeIndex(int adjustment);
    void ShowChallengeInfo();
    void GoToSelectedChallenge(GameEnums::eChallengeType type);
    void GoToSelectedWorldwideMap();
    void GoToSelectedMTStadiumMap();
    /// An editor or tool whose view this build does not have yet.
    void GoToTool(std::string_view action, bool clearSelectedStage);
    /// Triggers the action with additive loading; false when the flow refused it.
    static bool TriggerAction(std::string_view action, const Flow::ParameterDictionary* parameters = nullptr);

    Engine::Ref<Engine::GameObject> m_DebugCanvas;  // the canvas of the combo boxes
    Engine::Ref<LevelEditor::ComboBox> m_PuzzleLoadComboBox;
    Engine::Ref<LevelEditor::ComboBox> m_RaceChallengeLoadComboBox;
    Engine::Ref<LevelEditor::ComboBox> m_WorldwideMapLoadComboBox;
    Engine::Ref<LevelEditor::ComboBox> m_MTStadiumLoadComboBox;
    std::shared_ptr<RXN::MTLevelListDataAsset> m_MTLevelListDataAsset;  // the stadium's levels

    std::shared_ptr<const PuzzleFileData> m_SelectedPuzzleFileData;
    std::shared_ptr<const RaceChallengeFileData> m_SelectedRaceChallengeFileData;
    std::shared_ptr<const LevelEditor::SharedTrackFileData> m_SelectedSharedTrackFileData;
    std::string m_SelectedMTStadiumLevelKey;
    bool m_IsDebugInfoEnabledBeforePopup = false;  // the overlay flag while the challenge log is open
    bool m_IsChallengeLogOpen = false;             // from the log button until its dialog closes
};

}  // namespace Tamsel::Racing
