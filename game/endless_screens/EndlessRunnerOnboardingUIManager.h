// The content of one of the endless runner's four onboarding popups: it
// pauses the whole game, shows its hint (a looping hand, a video or its text,
// a voice-over) and waits for the swipe it teaches (more than
// m_MinimumSwipeDistance pixels in the expected direction; any direction for
// NONE), a press of the screen button, or, when no swipe is awaited, the end
// of its voice-over. It closes once, resumes the game and starts the next
// step after m_DelayToNextStep seconds. A popup that does not start the next
// step itself (the avoid-obstacle one, whose next step follows the first
// coin) starts it after m_NextStepTimeOut seconds should no coin come; the
// last popup saves the onboarding as complete.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/racing/mode/SteeringWheelHintUIManagers.h"

namespace Engine {
class Material;
class Renderer;
class Transform;
}  // namespace Engine
namespace Tamsel::Input {
struct TouchEvent;
}
namespace Tamsel::Videos {
class TamselVideoPlayer;
enum class VideoPlayerErrorType : int;
namespace Assets {
class VideoResource;
}
}  // namespace Tamsel::Videos
namespace Tamsel::Audio::Voiceovers::Assets {
class VoiceoverResource;
}

namespace Tamsel::Racing::VehicleSelection {
class SwipeDetector;
}

namespace Tamsel::Racing {

class EndlessRunnerContext;

enum class eSwipeDirections { NONE = 0, LEFT = 1, RIGHT = 2 };

class EndlessRunnerOnboardingUIManager : public SteeringWheelHintUIManager {
public:
    static constexpr std::string_view m_OnboardingGroupID = "EndlessRunner_Onboarding";
    static constexpr float VOICE_OVER_DELAY = 0.5f;
    static constexpr float HAND_HINT_DURATION = 1.5f;

    // --- Set with the scene
    bool m_TriggerNextStepOnDone = true;
    Engine::Ref<VehicleSelection::SwipeDetector> m_SwipeDetector;
    Engine::Ref<Engine::Transform> m_HandHint;
    std::shared_ptr<Videos::Assets::VideoResource> m_VideoResource;  // optional
    Engine::Ref<Videos::TamselVideoPlayer> m_VideoPlayer;            // optional
    Engine::Ref<Engine::Renderer> m_VideoRenderer;                   // optional
    std::string m_VOToPlay;                                          // optional
    float m_DelayToNextStep = 2.0f;
    float m_MinimumSwipeDistance = 10.0f;
    /// Seconds after which a popup that waits for the run (m_TriggerNextStepOnDone
    /// off) starts the next step anyway; 0 waits for ever.
    float m_NextStepTimeOut = 6.0f;
    /// The last step: closing saves the onboarding as complete.
    bool m_CompletesOnboarding = false;

    EndlessRunnerOnboardingUIManager();
    ~EndlessRunnerOnboardingUIManager() override;

    void Initialize() override;
    void ExitPopup() override;
    void OnButtonTriggered() override;

    void EnableHandHint(Engine::Vector3 direction, Engine::Tweening::LoopType type);
    void SetupSwipeDetection(eSwipeDirections direction);
    void EnableScoreUIPanel(bool enabled);
    void OnVideoPrepareCompleted(Videos::Assets::VideoResource* resource);
    void TryOnVoiceOverDone(::Tamsel::Audio::Voiceovers::Assets::VoiceoverResource* resource);
    void OnSwipeBegan(const Input::TouchEvent& touch);
    void OnSwipeEnded(const Input::TouchEvent& touch, Engine::Vector2 momentum);
    /// Deletes the material group of the popups' pictures.
    void Destroy();

    bool IsClosingPopup() const { return m_IsClosingPopup; }
    eSwipeDirections SwipeDirectionCheck() const { return m_SwipeDirectionCheck; }

    static void DescribeFields(Engine::FieldTable<EndlessRunnerOnboardingUIManager>& f);

protected:
    void OnDestroy() override;
    void DetachListeners() override;

private:
    void OnVideoError(Videos::Assets::VideoResource* resource, Videos::VideoPlayerErrorType error);
    void StopListeningToVideo();
    void ShowText();
    void UnhookSwipes();

    Engine::Vector2 m_SwipeStartPosition;
    eSwipeDirections m_SwipeDirectionCheck = eSwipeDirections::NONE;
    Engine::Ref<EndlessRunnerContext> m_Context;
    bool m_IsClosingPopup = false;
    bool m_IsPausing = false;  // this popup holds the global pause
    std::shared_ptr<Engine::Material> m_VideoMaterial;
    Engine::Tweening::Sequence m_HandHintSequence;
};

}  // namespace Tamsel::Racing
