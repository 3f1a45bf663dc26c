/*
 * Runs the show and hide sequences as chains of virtual steps. Show leads through
 * StartShowSequence and OnShowSequenceStarted to OnShown, and Hide runs the matching chain to
 * OnHidden. The busy flag is raised at the start of a chain and dropped in its last step, so a
 * subclass that delays a step must still reach OnShown or OnHidden.
 */
#include "framework/flow_ui/loading/LoadingScreen.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Flow::LoadingScreens {

void LoadingScreen::RunOnce(std::vector<Callback>& callbacks) {
    // The list is moved out first, so a callback that registers another one does not change the
    // vector being walked; the new one waits for the next run.
    std::vector<Callback> running = std::move(callbacks);
    callbacks.clear();
    for (const Callback& callback : running)
        if (callback) callback();
}

void LoadingScreen::OnDestroy() {
    ShowDelegate.clear();
    HideDelegate.clear();
}

void LoadingScreen::Show(Callback onShown, const ParameterDictionary& flowParameters) {
    FlowParameters = flowParameters;
    if (onShown) ShowDelegate.push_back(std::move(onShown));
    gameObject()->SetActive(true);
    SetIsBusy(true);
    StartShowSequence();
}

void LoadingScreen::Hide(Callback onHidden) {
    if (onHidden) HideDelegate.push_back(std::move(onHidden));
    SetIsBusy(true);
    StartHideSequence();
}

void LoadingScreen::StartShowSequence() { OnShowSequenceStarted(); }

void LoadingScreen::OnShowSequenceStarted() { OnShown(); }

void LoadingScreen::StartHideSequence() { OnHidingSequenceStarted(); }

void LoadingScreen::OnHidingSequenceStarted() { OnHidden(); }

void LoadingScreen::OnShown() {
    _isBusy = false;
    RunOnce(ShowDelegate);
}

void LoadingScreen::OnHidden() {
    // The hide callbacks run while the screen is still busy and active.
    RunOnce(HideDelegate);
    SetIsBusy(false);
    if (DeactivateAfterLoading) gameObject()->SetActive(false);
    if (DestroyOnHidden()) DestroyLoadingScreen();
}

void LoadingScreen::DestroyLoadingScreen() { Engine::Object::Destroy(gameObject()); }

void LoadingScreen::DescribeFields(Engine::FieldTable<LoadingScreen>& f) {
    f.Field("_destroyOnHidden", &LoadingScreen::_destroyOnHidden);
    f.Field("DeactivateAfterLoading", &LoadingScreen::DeactivateAfterLoading);
}

}  // namespace Tamsel::Flow::LoadingScreens
