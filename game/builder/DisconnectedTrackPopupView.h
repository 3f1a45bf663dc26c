// The popup that warns that the track's start line is not connected to a
// closed race path. The builder's race or back button opens it when the race
// is not valid. After the back button it offers to save and quit anyway
// (confirm: "POPUP_WAS_CONFIRMED_KEY" = true) or to go back to building
// (cancel: no answer); after the race button only cancel remains. Each
// showing dispatches a new DisconnectedPopupSeenGameEvent.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/BuilderModeUIManager.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Tamsel::Racing {

class BuilderModeContext;

class DisconnectedTrackPopupView : public Flow::View {
public:
    static constexpr std::string_view POPUP_TRIGGER = "Popup";
    static constexpr std::string_view SAVE_AND_QUIT_KEY = "SAVE_TRACK_CONFIRMATION";
    static constexpr std::string_view BM_STARTLINE_DISCONNECT_KEY = "BM_STARTLINE_DISCONNECT";
    static constexpr std::string_view POPUP_WAS_CONFIRMED_KEY = "POPUP_WAS_CONFIRMED_KEY";
    static constexpr std::string_view BUILDER_MODE_CONTEXT_PARAMETER = "BuilderModeContext";
    static constexpr std::string_view PREVIOUS_TAPPED_BUTTON_PARAMETER = "PreviousTappedButton";

    /// Takes the opener's context and tapped button, then sets the popup up.
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    /// Forgets the opener and unwires the buttons.
    void OnViewClosed() override;

    /// Closes with "POPUP_WAS_CONFIRMED_KEY" = true.
    void OnConfirmButtonFired();
    /// Closes without an answer.
    void OnCancelButtonFired();

    BuilderModeContext* GetBuilderModeContext() const { return m_BuilderModeContext; }
    BuilderModeUIManager::ePreviousTappedButton PreviousTappedButton() const { return m_PreviousTappedButton; }

    static void DescribeFields(Engine::FieldTable<DisconnectedTrackPopupView>& fields);

private:
    void SetupView();
    void CleanUp();

    Engine::Ref<Engine::Animator> m_DisconnectedStartLineAnimator;  // the disconnected start line's picture
    Engine::Ref<UI::UIButton> m_ConfirmButton;
    Engine::Ref<UI::UIButton> m_CancelButton;
    Engine::Ref<Engine::GameObject> m_SaveAndQuitText;  // hidden after the race button
    BuilderModeContext* m_BuilderModeContext = nullptr;
    BuilderModeUIManager::ePreviousTappedButton m_PreviousTappedButton =
        BuilderModeUIManager::ePreviousTappedButton::NONE;
};

}  // namespace Tamsel::Racing
