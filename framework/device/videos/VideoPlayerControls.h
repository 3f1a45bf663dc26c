// The on-screen controls of the video screen: a full-screen tap area, a skip
// button, a pause button and a position slider. Each control fades in and
// out through its graphic fader; the controls show (after a delay) and hide
// again once their hide delay runs out. A tap anywhere shows hidden controls
// and, once the full-screen button is enabled, skips the video; the skip
// button and the flow's back button skip while the skip button is enabled;
// the pause button switches between its pause and play looks.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/EventData.h"
#include "framework/core/timing/ITimer.h"

namespace Engine {
class Sprite;
}
namespace Tamsel::UI {
class GraphicFader;
class TUIButton;
class TUISlider;
namespace Interfaces {
class ITUIButton;
}
}  // namespace Tamsel::UI
namespace Tamsel::Platform {
class IButton;
}

namespace Tamsel::Videos::UI {

/// A control that fades in when enabled and out when disabled (nothing without a fader).
class VideoPlayerControl : public Engine::Behaviour {
public:
    void SetIsEnabled(bool value) { SetEnabled(value); }
    void SetEnabled(bool value);

    Engine::Ref<Tamsel::UI::GraphicFader> _graphicFader;
};

class VideoPlayerButton : public VideoPlayerControl {
public:
    Tamsel::Event<> Released;

    void SetIdleSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetPressedSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    Tamsel::UI::TUIButton* Button() const { return _button.get(); }

    Engine::Ref<Tamsel::UI::TUIButton> _button;

    static void DescribeFields(Engine::FieldTable<VideoPlayerButton>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonReleased(Tamsel::UI::Interfaces::ITUIButton*) { Released.Invoke(); }
};

class VideoPlayerSlider : public VideoPlayerControl {
public:
    Tamsel::Event<> DragStarted, DragEnded;
    Tamsel::Event<float> ValueUpdated;

    float Value() const;
    void SetValue(float value);
    void SetHandleSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetBackgroundSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetFillSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    Tamsel::UI::TUISlider* Slider() const { return _slider.get(); }

    Engine::Ref<Tamsel::UI::TUISlider> _slider;

    static void DescribeFields(Engine::FieldTable<VideoPlayerSlider>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValue(float value) { ValueUpdated.Invoke(value); }
    void OnDragStarted(Engine::PointerEventData&) { DragStarted.Invoke(); }
    void OnDragEnded(Engine::PointerEventData&) { DragEnded.Invoke(); }
    float m_Value = 0.0f;  // kept without a slider
};

class VideoPlayerControls : public Engine::Behaviour {
public:
    Tamsel::Event<> SkipAction, PauseAction, ResumeAction;

    /// With a positive delay, (re)starts the show timer; else shows at once.
    void Show(float delay);
    void Show();
    void Hide();
    void PauseHideDelayTimer();
    void ResumeHideDelayTimer();
    void SetFullscreenButtonActive(bool active);

    void SetSliderRatio(float ratio);
    bool IsFullscreenButtonEnabled() const { return _isFullscreenButtonEnabled; }
    void SetIsFullscreenButtonEnabled(bool value);
    bool IsSkipButtonEnabled() const { return _isSkipButtonEnabled; }
    void SetIsSkipButtonEnabled(bool value);
    bool IsPauseButtonEnabled() const { return _isPauseButtonEnabled; }
    void SetIsPauseButtonEnabled(bool value);
    bool IsVideoSliderEnabled() const { return _isVideoSliderEnabled; }
    void SetIsVideoSliderEnabled(bool value);
    VideoPlayerSlider* VideoSlider() const { return _videoSlider.get(); }
    VideoPlayerButton* SkipButton() const { return _skipButton.get(); }
    VideoPlayerButton* PauseButton() const { return _pauseButton.get(); }
    VideoPlayerButton* FullscreenButton() const { return _fullscreenButton.get(); }
    float AutoHideDelay() const { return _autoHideDelay; }
    void SetAutoHideDelay(float delay) { _autoHideDelay = delay; }
    bool AreControlsVisible() const { return _areControlsVisible; }
    bool IsPaused() const { return _isPaused; }

    void SetSkipButtonIdleSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetSkipButtonPressedSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetPauseButtonIdleSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetPauseButtonPressedSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetPlayButtonIdleSprite(const std::shared_ptr<Engine::Sprite>& sprite) { _playButtonIdleSprite = sprite; }
    void SetPlayButtonPressedSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
        _playButtonPressedSprite = sprite;
    }
    void SetSliderHandledSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetSliderBackgroundSprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetSliderFillSprite(const std::shared_ptr<Engine::Sprite>& sprite);

    void SkipVideo() { SkipAction.Invoke(); }
    bool ShouldShowControls() const { return _isSkipButtonEnabled || _isPauseButtonEnabled || _isVideoSliderEnabled; }
    void SetSkipButtonVisible(bool visible);
    void SetPauseButtonVisible(bool visible);
    void SetVideoSliderVisible(bool visible);

    Engine::Ref<VideoPlayerButton> _fullscreenButton, _skipButton, _pauseButton;
    Engine::Ref<VideoPlayerSlider> _videoSlider;
    bool _isFullscreenButtonEnabled = false;
    bool _isSkipButtonEnabled = false;
    bool _isPauseButtonEnabled = false;
    bool _isVideoSliderEnabled = false;
    float _autoHideDelay = 3.0f;

    static void DescribeFields(Engine::FieldTable<VideoPlayerControls>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnFullscreenReleased();
    void OnSkipReleased();
    void OnPauseReleased();
    void OnShowTimerCompleted(Timing::ITimer&) { Show(); }
    void OnHideTimerCompleted(Timing::ITimer&) { Hide(); }
    static void Fade(VideoPlayerControl* control, bool visible);

    std::unique_ptr<Timing::ITimer> _hideDelayTimer, _showDelayTimer;
    bool _areControlsVisible = false;
    bool _isPaused = false;
    std::shared_ptr<Engine::Sprite> _pauseButtonIdleSprite, _pauseButtonPressedSprite, _playButtonIdleSprite,
        _playButtonPressedSprite;
    Platform::IButton* m_BackButton = nullptr;
};

}  // namespace Tamsel::Videos::UI
