// The screen-flow view of the track-builder scene. It stays in its loading
// state until the grid's piece mechanics (and the piece tray) are ready,
// then starts the builder's context in START and plays the builder music;
// when a popup over the builder closes it hands the popup's answer to the
// builder's states once, shows the interface again, and finishes a confirmed
// exit (save and leave, or the naming sequence for an unnamed track).
#pragma once

#include <memory>

#include "game/stage/BuilderVisitTelemetry.h"
#include "game/stage/GameSceneView.h"

namespace Tamsel::Racing {

class BuilderModeContext;
class GridScrollItemController;

class BuilderSceneView : public GameSceneView {
public:
    static constexpr std::string_view BUILDER_MUSIC = "RXNA_Music_Builder";
    static constexpr std::string_view BUILDER_MODE_EXIT_POPUP_ID = "BuilderModeExitPopup";
    struct ViewInputKeys {
        static constexpr std::string_view EDITOR_TOOL_PARAMETER_KEY = "EDITOR_TOOL";
    };

    bool InitialLoadingState() const override { return true; }
    void InitializeView(const ParameterDictionary& parameters) override;
    void OnViewLoaded(const ParameterDictionary& parameters) override;
    /// The popup's answer reaches the builder's states once (the stage's
    /// focus-gain event), the music goes on, the interface comes back.
    void GainFocus(const ParameterDictionary& parameters) override;
    void LoseFocus(const ParameterDictionary& parameters) override;
    void Cleanup() override;

    /// Stops loading when the piece mechanics and the tray are ready; true
    /// when the view is no longer loading.
    bool CheckLoadingComplete();
    /// The builder's context, or null.
    BuilderModeContext* GetBuilderModeContext() const;

protected:
    /// The builder visit's telemetry and entry point, sent when the view has loaded.
    virtual void SendBuilderVisitTelemetry();

private:
    void OnMechanicsInitialized();
    void OnTrayPreloadComplete();
    /// The piece tray's list, or null.
    GridScrollItemController* TrayList() const;
    void PlayBuilderMusic();
    /// While the onboarding runs: the panels its current state allows, at once, and the tray reopened.
    void TryShowUI(BuilderModeContext& context);
    bool m_ListensToMechanics = false;
    std::unique_ptr<BuilderVisitTelemetry> m_BuilderModeTelemetry;  // the visit's report
};

}  // namespace Tamsel::Racing
