/*
 * Stands between the UI widgets and the video screen: the button and slider wrappers raise their
 * widget's notices again as their own, and the controls turn releases into SkipAction, PauseAction
 * and ResumeAction without touching the player. Each control has an enabled flag, and one shared
 * flag tells whether the controls are showing; Show fades in just those whose own flag is set. Two
 * timers, made on first use, call Show and Hide later. Widgets are looked up at each use, so a
 * control that is not wired up is skipped.
 */
#include "framework/device/videos/VideoPlayerControls.h"

#include "engine/GameObject.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Image.h"
#include "framework/core/timing/AutoTimer.h"
#include "framework/device/platforms/IButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/controls/TUISlider.h"
#include "framework/meta/ui/graphics/GraphicFader.h"

namespace Tamsel::Videos::UI {

// Only starts a fade. The value is not stored and the component itself stays enabled, so a caller
// that needs to know the state keeps it, as VideoPlayerControls does in _areControlsVisible.
void VideoPlayerControl::SetEnabled(bool value) {
    Tamsel::UI::GraphicFader* fader = _graphicFader.get();
    if (fader == nullptr) return;
    if (value)
        fader->FadeIn();
    else
        fader->FadeOut();
}

// --- the button ---

void VideoPlayerButton::OnEnable() {
    if (Tamsel::UI::TUIButton* button = _button.get())
        button->Released.Add({this, &VideoPlayerButton::OnButtonReleased});
}

// Removal names the same object and method as OnEnable did. The two must change together, or a
// handler pointing at this button stays registered after it is disabled.
void VideoPlayerButton::OnDisable() {
    if (Tamsel::UI::TUIButton* button = _button.get())
        button->Released.Remove({this, &VideoPlayerButton::OnButtonReleased});
}

// A null sprite leaves the present look, so a video resource without a sprite of its own keeps the
// one already on the button.
void VideoPlayerButton::SetIdleSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    Tamsel::UI::TUIButton* button = _button.get();
    Engine::Image* image = button != nullptr ? button->image() : nullptr;
    if (image != nullptr && sprite) image->setSprite(sprite);
}

void VideoPlayerButton::SetPressedSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    Tamsel::UI::TUIButton* button = _button.get();
    if (button == nullptr || !sprite) return;
    // The whole state is read, changed in one member and written back, so the sprites of the
    // button's other states survive.
    Engine::SpriteState state = button->spriteState();
    state.pressedSprite = sprite;
    button->setSpriteState(state);
}

// The base class describes no fields itself, so each derived control lists the inherited fader;
// SetEnabled does nothing without it.
void VideoPlayerButton::DescribeFields(Engine::FieldTable<VideoPlayerButton>& f) {
    f.Field("_graphicFader", &VideoPlayerButton::_graphicFader);
    f.Field("_button", &VideoPlayerButton::_button);
}

// --- the slider ---

void VideoPlayerSlider::OnEnable() {
    if (Tamsel::UI::TUISlider* slider = _slider.get()) {
        slider->ValueUpdated.Add({this, &VideoPlayerSlider::OnValue});
        slider->DragStarted.Add({this, &VideoPlayerSlider::OnDragStarted});
        slider->DragEnded.Add({this, &VideoPlayerSlider::OnDragEnded});
    }
}

void VideoPlayerSlider::OnDisable() {
    if (Tamsel::UI::TUISlider* slider = _slider.get()) {
        slider->ValueUpdated.Remove({this, &VideoPlayerSlider::OnValue});
        slider->DragStarted.Remove({this, &VideoPlayerSlider::OnDragStarted});
        slider->DragEnded.Remove({this, &VideoPlayerSlider::OnDragEnded});
    }
}

// With a slider this is its live position, drags included. m_Value holds just the last value
// passed to SetValue and answers when there is no slider.
float VideoPlayerSlider::Value() const {
    const Tamsel::UI::TUISlider* slider = _slider.get();
    return slider != nullptr ? slider->value() : m_Value;
}

void VideoPlayerSlider::SetValue(float value) {
    m_Value = value;
    // The position follows the video: moving it here is no drag and reports nothing.
    if (Tamsel::UI::TUISlider* slider = _slider.get()) slider->SetValueWithoutNotify(value);
}

void VideoPlayerSlider::SetHandleSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Tamsel::UI::TUISlider* slider = _slider.get(); slider != nullptr && sprite) slider->SetHandleImage(sprite);
}

void VideoPlayerSlider::SetBackgroundSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Tamsel::UI::TUISlider* slider = _slider.get(); slider != nullptr && sprite) slider->SetBackgroundImage(sprite);
}

void VideoPlayerSlider::SetFillSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (Tamsel::UI::TUISlider* slider = _slider.get(); slider != nullptr && sprite) slider->SetFillImage(sprite);
}

void VideoPlayerSlider::DescribeFields(Engine::FieldTable<VideoPlayerSlider>& f) {
    f.Field("_graphicFader", &VideoPlayerSlider::_graphicFader);
    f.Field("_slider", &VideoPlayerSlider::_slider);
}

// --- the controls ---

void VideoPlayerControls::OnEnable() {
    if (VideoPlayerButton* b = _fullscreenButton.get())
        b->Released.Add({this, &VideoPlayerControls::OnFullscreenReleased});
    if (VideoPlayerButton* b = _skipButton.get()) b->Released.Add({this, &VideoPlayerControls::OnSkipReleased});
    if (VideoPlayerButton* b = _pauseButton.get()) b->Released.Add({this, &VideoPlayerControls::OnPauseReleased});
    // The back button shares OnSkipReleased with the skip button, so both obey the same enabled
    // flag. The pointer is kept for OnDisable, which compares it with the flow manager's button of
    // that moment.
    if (!Flow::FlowManager::IsInstanceNull()) {
        m_BackButton = Flow::FlowManager::Instance()->BackButton();
        if (m_BackButton != nullptr) m_BackButton->Released().Add({this, &VideoPlayerControls::OnSkipReleased});
    }
}

void VideoPlayerControls::OnDisable() {
    if (VideoPlayerButton* b = _fullscreenButton.get())
        b->Released.Remove({this, &VideoPlayerControls::OnFullscreenReleased});
    if (VideoPlayerButton* b = _skipButton.get()) b->Released.Remove({this, &VideoPlayerControls::OnSkipReleased});
    if (VideoPlayerButton* b = _pauseButton.get()) b->Released.Remove({this, &VideoPlayerControls::OnPauseReleased});
    // The back button may have gone with the flow manager: only the one still registered is touched.
    if (m_BackButton != nullptr && !Flow::FlowManager::IsInstanceNull() &&
        Flow::FlowManager::Instance()->BackButton() == m_BackButton)
        m_BackButton->Released().Remove({this, &VideoPlayerControls::OnSkipReleased});
    // Cleared even when nothing was removed, so no pointer to a vanished button is kept; the next
    // OnEnable fetches it again.
    m_BackButton = nullptr;
}

// Both timers carry handlers that point at this object, so they are disposed before they are
// released and must not outlive it.
void VideoPlayerControls::OnDestroy() {
    if (_hideDelayTimer) _hideDelayTimer->Dispose();
    if (_showDelayTimer) _showDelayTimer->Dispose();
    _hideDelayTimer.reset();
    _showDelayTimer.reset();
}

// A repeated call starts the wait over instead of adding a second one: Show(2) at 0 s and again at
// 1.5 s shows the controls at 3.5 s.
void VideoPlayerControls::Show(float delay) {
    if (delay <= 0.0f) {
        Show();
        return;
    }
    if (!_showDelayTimer) {
        _showDelayTimer = std::make_unique<Timing::AutoTimer>(delay);
        _showDelayTimer->Completed().Add({this, &VideoPlayerControls::OnShowTimerCompleted});
    }
    _showDelayTimer->Stop();
    _showDelayTimer->SetDuration(delay);
    _showDelayTimer->Start();
}

// Can be called while the controls are already showing, which restarts the hide delay: with a
// delay of 3 s, calls at 0 s and 2 s hide them at 5 s.
void VideoPlayerControls::Show() {
    _areControlsVisible = true;
    SetSkipButtonVisible(_isSkipButtonEnabled);
    SetPauseButtonVisible(_isPauseButtonEnabled);
    SetVideoSliderVisible(_isVideoSliderEnabled);
    // A delay of zero or less starts no hide timer, so the controls stay until Hide is called.
    if (_autoHideDelay <= 0.0f) return;
    if (!_hideDelayTimer) {
        _hideDelayTimer = std::make_unique<Timing::AutoTimer>(_autoHideDelay);
        _hideDelayTimer->Completed().Add({this, &VideoPlayerControls::OnHideTimerCompleted});
    }
    _hideDelayTimer->Stop();
    _hideDelayTimer->Start();
}

// The enabled flags are kept for the next Show. The full-screen tap area is left alone, since a
// tap on it is what brings hidden controls back.
void VideoPlayerControls::Hide() {
    _areControlsVisible = false;
    SetSkipButtonVisible(false);
    SetPauseButtonVisible(false);
    SetVideoSliderVisible(false);
}

// The timer does not exist before the first Show with a positive hide delay; until then pausing
// and resuming do nothing.
void VideoPlayerControls::PauseHideDelayTimer() {
    if (_hideDelayTimer) _hideDelayTimer->Pause();
}

void VideoPlayerControls::ResumeHideDelayTimer() {
    if (_hideDelayTimer) _hideDelayTimer->Resume();
}

// Switches the whole object on or off without a fade. It is independent of
// _isFullscreenButtonEnabled, which decides whether a tap skips.
void VideoPlayerControls::SetFullscreenButtonActive(bool active) {
    if (VideoPlayerButton* b = _fullscreenButton.get()) b->gameObject()->SetActive(active);
}

void VideoPlayerControls::SetSliderRatio(float ratio) {
    if (VideoPlayerSlider* slider = _videoSlider.get()) slider->SetValue(ratio);
}

// Nothing is faded here: the tap handler reads this flag at the next release.
void VideoPlayerControls::SetIsFullscreenButtonEnabled(bool value) { _isFullscreenButtonEnabled = value; }

// While the controls are hidden only the flag changes, and the next Show applies it; fading in
// here would bring up one control alone. The pause button and slider setters follow the same rule.
void VideoPlayerControls::SetIsSkipButtonEnabled(bool value) {
    _isSkipButtonEnabled = value;
    if (_areControlsVisible) SetSkipButtonVisible(value);
}

void VideoPlayerControls::SetIsPauseButtonEnabled(bool value) {
    _isPauseButtonEnabled = value;
    if (_areControlsVisible) SetPauseButtonVisible(value);
}

void VideoPlayerControls::SetIsVideoSliderEnabled(bool value) {
    _isVideoSliderEnabled = value;
    if (_areControlsVisible) SetVideoSliderVisible(value);
}

void VideoPlayerControls::SetSkipButtonIdleSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (VideoPlayerButton* b = _skipButton.get()) b->SetIdleSprite(sprite);
}

void VideoPlayerControls::SetSkipButtonPressedSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (VideoPlayerButton* b = _skipButton.get()) b->SetPressedSprite(sprite);
}

// Also stored here, because OnPauseReleased replaces the button's look with the play sprites and
// needs this one to put it back.
void VideoPlayerControls::SetPauseButtonIdleSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    _pauseButtonIdleSprite = sprite;
    if (VideoPlayerButton* b = _pauseButton.get()) b->SetIdleSprite(sprite);
}

void VideoPlayerControls::SetPauseButtonPressedSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    _pauseButtonPressedSprite = sprite;
    if (VideoPlayerButton* b = _pauseButton.get()) b->SetPressedSprite(sprite);
}

void VideoPlayerControls::SetSliderHandledSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (VideoPlayerSlider* s = _videoSlider.get()) s->SetHandleSprite(sprite);
}

void VideoPlayerControls::SetSliderBackgroundSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (VideoPlayerSlider* s = _videoSlider.get()) s->SetBackgroundSprite(sprite);
}

void VideoPlayerControls::SetSliderFillSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (VideoPlayerSlider* s = _videoSlider.get()) s->SetFillSprite(sprite);
}

void VideoPlayerControls::Fade(VideoPlayerControl* control, bool visible) {
    if (control != nullptr) control->SetEnabled(visible);
}

void VideoPlayerControls::SetSkipButtonVisible(bool visible) { Fade(_skipButton.get(), visible); }
void VideoPlayerControls::SetPauseButtonVisible(bool visible) { Fade(_pauseButton.get(), visible); }
void VideoPlayerControls::SetVideoSliderVisible(bool visible) { Fade(_videoSlider.get(), visible); }

// One tap can do both steps. With the controls hidden and the pause and full-screen flags set, it
// shows the controls and also raises SkipAction. With the skip, pause and slider flags all clear
// there is nothing to show, and only the skip remains.
void VideoPlayerControls::OnFullscreenReleased() {
    if (!_areControlsVisible && ShouldShowControls()) {
        // A delayed show still waiting would otherwise fire after this one and restart the hide
        // delay.
        if (_showDelayTimer) _showDelayTimer->Stop();
        Show();
    }
    if (_isFullscreenButtonEnabled) SkipAction.Invoke();
}

// Also reached from the flow's back button, which therefore does nothing here while skipping is
// locked.
void VideoPlayerControls::OnSkipReleased() {
    if (_isSkipButtonEnabled) SkipAction.Invoke();
}

void VideoPlayerControls::OnPauseReleased() {
    VideoPlayerButton* button = _pauseButton.get();
    if (_isPaused) {
        if (button != nullptr) {
            // The sprites go straight to the button. SetPauseButtonIdleSprite would also overwrite
            // the stored pause look, which the play sprites below must not do.
            button->SetIdleSprite(_pauseButtonIdleSprite);
            button->SetPressedSprite(_pauseButtonPressedSprite);
        }
        ResumeAction.Invoke();
    } else {
        if (button != nullptr) {
            button->SetIdleSprite(_playButtonIdleSprite);
            button->SetPressedSprite(_playButtonPressedSprite);
        }
        PauseAction.Invoke();
    }
    // Flipped after the action, so a handler of PauseAction or ResumeAction that asks IsPaused
    // still gets the state before the tap.
    _isPaused = !_isPaused;
}

// Lists the wired controls, the flags and the hide delay. The visible and paused states and the
// sprites are left out, as they are set while running.
void VideoPlayerControls::DescribeFields(Engine::FieldTable<VideoPlayerControls>& f) {
    f.Field("_fullscreenButton", &VideoPlayerControls::_fullscreenButton);
    f.Field("_skipButton", &VideoPlayerControls::_skipButton);
    f.Field("_pauseButton", &VideoPlayerControls::_pauseButton);
    f.Field("_videoSlider", &VideoPlayerControls::_videoSlider);
    f.Field("_isFullscreenButtonEnabled", &VideoPlayerControls::_isFullscreenButtonEnabled);
    f.Field("_isSkipButtonEnabled", &VideoPlayerControls::_isSkipButtonEnabled);
    f.Field("_isPauseButtonEnabled", &VideoPlayerControls::_isPauseButtonEnabled);
    f.Field("_isVideoSliderEnabled", &VideoPlayerControls::_isVideoSliderEnabled);
    f.Field("_autoHideDelay", &VideoPlayerControls::_autoHideDelay);
}

}  // namespace Tamsel::Videos::UI
