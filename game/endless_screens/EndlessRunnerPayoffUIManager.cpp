/*
 * Shows the run's score beside the stored best and turns the two buttons into flow actions.
 * Initialize has to come before UpdateScoreUI, because it hides the icon that UpdateScoreUI only
 * ever turns on. The handlers go in CleanUp, which the view calls on closing and OnDestroy calls
 * again.
 */
#include "game/endless_screens/EndlessRunnerPayoffUIManager.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/text/TextMesh.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/endless_screens/ScreenFlow.h"

namespace Tamsel::Racing {

// The class and its fields are named as text here, so a rename has to reach these two lines as
// well.
RALLUX_CONTENT_FIELD(FlowAction, "Tamsel.Racing.EndlessRunnerPayoffUIManager", "m_BackButtonAction");
RALLUX_CONTENT_FIELD(FlowAction, "Tamsel.Racing.EndlessRunnerPayoffUIManager", "m_RestartButtonAction");

namespace {

using EndlessScreens::TriggerFlowAction;

void Show(Engine::TextMesh* text, int value) {
    if (text != nullptr) text->setText(std::to_string(value));
}

}  // namespace

void EndlessRunnerPayoffUIManager::DescribeFields(Engine::FieldTable<EndlessRunnerPayoffUIManager>& f) {
    using M = EndlessRunnerPayoffUIManager;
    f.Field("m_RestartRaceButton", &M::m_RestartRaceButton);
    f.Field("m_HomeButton", &M::m_HomeButton);
    f.Field("m_Score", &M::m_Score);
    f.Field("m_HighScore", &M::m_HighScore);
    f.Field("m_NewHighscoreIcon", &M::m_NewHighscoreIcon);
    f.Field("m_BackButtonAction", &M::m_BackButtonAction);
    f.Field("m_RestartButtonAction", &M::m_RestartButtonAction);
}

void EndlessRunnerPayoffUIManager::Initialize() {
    if (Engine::GameObject* icon = m_NewHighscoreIcon.get()) icon->SetActive(false);
    SetupButtons();
}

void EndlessRunnerPayoffUIManager::SetupButtons() {
    // Adding a handler removes an equal one first.
    if (UI::UIButton* restart = m_RestartRaceButton.get())
        restart->ButtonFiredResponse.Add({this, &EndlessRunnerPayoffUIManager::RestartFired});
    if (UI::UIButton* home = m_HomeButton.get())
        home->ButtonFiredResponse.Add({this, &EndlessRunnerPayoffUIManager::HomeFired});
}

// Can run more than once: it only removes this object's handlers, and it skips buttons that are
// gone.
void EndlessRunnerPayoffUIManager::CleanUp() {
    for (UI::UIButton* button : {m_RestartRaceButton.get(), m_HomeButton.get()})
        if (button != nullptr) button->ButtonFiredResponse.RemoveTarget(this);
}

void EndlessRunnerPayoffUIManager::OnDestroy() {
    CleanUp();
    Engine::Behaviour::OnDestroy();
}

// Compares with the stored best and saves only a higher score. With a best of 120, a score of 150
// is saved and shows the icon, while 120 equals the best and changes nothing.
void EndlessRunnerPayoffUIManager::UpdateScoreUI(int score) {
    Show(m_Score.get(), score);
    Saving::SaveManager* saves = Saving::SaveManager::IsInstanceNull() ? nullptr : Saving::SaveManager::Instance();
    // Without a save manager the best counts as 0, so a score above 0 is shown as a new best but
    // not stored.
    const int best = saves != nullptr ? saves->Load(HIGHSCORE_KEY, 0) : 0;
    if (best < score) {
        Show(m_HighScore.get(), score);
        if (Engine::GameObject* icon = m_NewHighscoreIcon.get()) icon->SetActive(true);
        if (saves != nullptr) saves->Save(HIGHSCORE_KEY, score, true);
    } else {
        Show(m_HighScore.get(), best);
    }
}

// Both actions are fields, so the scene decides where the buttons lead; the header holds the
// defaults.
void EndlessRunnerPayoffUIManager::RestartFired() { TriggerFlowAction(m_RestartButtonAction); }

void EndlessRunnerPayoffUIManager::HomeFired() { TriggerFlowAction(m_BackButtonAction); }

}  // namespace Tamsel::Racing
