/*
 * Runs a timer between a button's down response and its up, fired or cancel response. If one of
 * those three comes first, the timer stops and the press stays an ordinary one; if the time runs
 * out, the button is fired and its touches are cancelled from here. Initialize connects the
 * handlers and the timer, Update advances it, and CleanUp undoes the connections.
 */
#include "game/framework/input/UIButtonHoldCanceller.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/buttons/UIButton.h"

namespace Tamsel::Racing {

namespace {
constexpr std::string_view kHoldCancellerLogTag = "UIButtonHoldCanceller";
}

void UIButtonHoldCanceller::Start() {
    if (m_InitializeOnStart) Initialize();
}

void UIButtonHoldCanceller::OnDestroy() { CleanUp(); }

void UIButtonHoldCanceller::Initialize() {
    UI::UIButton* button = m_UIButton.get();
    if (button == nullptr) {
        Debugging::Detamsel::LogErrorFormat(kHoldCancellerLogTag, this,
                                            "[UIButtonHoldCanceller] {0} watches no button.", gameObject()->name());
        // Leaves before the timer gets its callback, so without a button this component does
        // nothing.
        return;
    }
    // Adding removes an equal handler first, so a second Initialize adds nothing.
    button->ButtonDownResponse.Add({this, &UIButtonHoldCanceller::OnButtonDown});
    button->ButtonUpResponse.Add({this, &UIButtonHoldCanceller::OnButtonUp});
    button->ButtonFiredResponse.Add({this, &UIButtonHoldCanceller::OnButtonFired});
    button->ButtonCancelResponse.Add({this, &UIButtonHoldCanceller::OnButtonCancel});
    m_HoldTimer.SetIsHandlingPauseManager(true);
    // The callback holds a bare pointer to this component, which is why CleanUp clears it.
    m_HoldTimer.OnDone = [this] { OnHoldTimerDone(); };
}

void UIButtonHoldCanceller::CleanUp() {
    // The button may already be gone when this runs; the timer is still disarmed below.
    if (UI::UIButton* button = m_UIButton.get()) {
        button->ButtonDownResponse.RemoveTarget(this);
        button->ButtonUpResponse.RemoveTarget(this);
        button->ButtonFiredResponse.RemoveTarget(this);
        button->ButtonCancelResponse.RemoveTarget(this);
    }
    // Cleared before the stop, so stopping cannot lead to a fire.
    m_HoldTimer.OnDone = nullptr;
    m_HoldTimer.Stop();
}

void UIButtonHoldCanceller::Update() { m_HoldTimer.Update(); }

void UIButtonHoldCanceller::OnButtonDown() {
    // The button repeats its down response on every move of the holding
    // finger; those repeats leave a running hold alone.
    if (!m_HoldTimer.IsStarted()) m_HoldTimer.Start(m_HoldCancelWaitTime);
}

// With a wait of 0.2 seconds, a press released after 0.15 ends here and OnHoldTimerDone does not
// run for it.
void UIButtonHoldCanceller::OnButtonUp() { m_HoldTimer.Stop(); }
void UIButtonHoldCanceller::OnButtonFired() { m_HoldTimer.Stop(); }
void UIButtonHoldCanceller::OnButtonCancel() { m_HoldTimer.Stop(); }

void UIButtonHoldCanceller::OnHoldTimerDone() {
    // A local copy, since firing may destroy this component too and its members could then not be
    // read afterwards.
    const Engine::Ref<UI::UIButton> watched = m_UIButton;
    UI::UIButton* button = watched.get();
    if (button == nullptr) return;
    // Fired before the touches are cancelled, while the press is still held.
    button->OnButtonFire();
    // The fire may have destroyed the button (a screen it closed).
    if (UI::UIButton* live = watched.get())
        if (Input::TouchHandler* handler = live->TouchHandler()) handler->CancelAllTouches();
}

void UIButtonHoldCanceller::DescribeFields(Engine::FieldTable<UIButtonHoldCanceller>& f) {
    f.Field("m_HoldCancelWaitTime", &UIButtonHoldCanceller::m_HoldCancelWaitTime);
    f.Field("m_UIButton", &UIButtonHoldCanceller::m_UIButton);
    f.Field("m_InitializeOnStart", &UIButtonHoldCanceller::m_InitializeOnStart);
}

}  // namespace Tamsel::Racing
