// The endless payoff screen's content: the run's score and the best score
// ("ENDLESS_RUNNER_HIGHSCORE", its own record, saved only when beaten), the
// new-best icon, and the restart and home buttons with their flow actions.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class GameObject;
class TextMesh;
}  // namespace Engine
namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class EndlessRunnerPayoffUIManager : public Engine::Behaviour {
public:
    static constexpr std::string_view HIGHSCORE_KEY = "ENDLESS_RUNNER_HIGHSCORE";

    // --- Set with the scene
    Engine::Ref<UI::UIButton> m_RestartRaceButton;
    Engine::Ref<UI::UIButton> m_HomeButton;
    Engine::Ref<Engine::TextMesh> m_Score;
    Engine::Ref<Engine::TextMesh> m_HighScore;
    Engine::Ref<Engine::GameObject> m_NewHighscoreIcon;
    std::string m_BackButtonAction = "GO_TO_RX_MAIN_MENU";
    std::string m_RestartButtonAction = "CLOSE";

    void Initialize();
    void SetupButtons();
    void CleanUp();
    void UpdateScoreUI(int score);
    void RestartFired();
    void HomeFired();

    static void DescribeFields(Engine::FieldTable<EndlessRunnerPayoffUIManager>& f);

protected:
    void OnDestroy() override;
};

}  // namespace Tamsel::Racing
