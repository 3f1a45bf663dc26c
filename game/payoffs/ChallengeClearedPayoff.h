// The challenge-cleared payoff: one podium that shows either the next reward
// with its bar moving by the wheel just won, or (when the sockets were just
// emptied) the reward just won with its unlock. Keyframed sequences stage it
// and call its handlers by their markers; it shows progress and changes no
// counter. At the end it opens the challenge zone, closes, or (a reward won
// during the onboarding) opens the garage.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tween.h"

namespace Engine {
class BoxCollider;
class Director;
class GameObject;
class Transform;
}  // namespace Engine
namespace Tamsel::UI {
class UIButton;
}
namespace Tamsel::UI::Components::Text {
class BoundedText;
class LocalizedText;
}  // namespace Tamsel::UI::Components::Text

namespace Tamsel::Racing {

class AssetVisual;
class IFtuxProgress;
class MeshTextLocalizedText;
class PayoffColorSwap;
class PodiumController;
class RewardDefinition;
class UnsupportedLanguagesSwapper;

class ChallengeClearedPayoff : public Engine::Behaviour, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view BUILD_BANNER = "CHALLENGE_ZONE_UPSELL_BUILD";
    static constexpr float WHEEL_360_ROTATION_DURATION = 0.25f;
    static constexpr int FIRST_PUZZLE_RACE_PAYOFF = 43;
    /// The voice-over spoken when the payoff opens at an onboarding step.
    static const std::map<int, std::string>& FTUX_STEP_VO_MAP();

    ChallengeClearedPayoff();

    // Set in the scene.
    Engine::Ref<PodiumController> m_Podium;
    Engine::Ref<Engine::Transform> m_DriftParticles;  // scaled to zero for track rewards
    Engine::Ref<Engine::Director> m_CarClearedSequence;
    Engine::Ref<Engine::Director> m_CarUnlockSequence;
    Engine::Ref<Engine::Director> m_TrackClearedSequence;
    Engine::Ref<Engine::Director> m_TrackUnlockSequence;
    Engine::Ref<Engine::Transform> m_CarAnchor;
    Engine::Ref<Engine::Transform> m_TrackAnchor;
    Engine::Ref<Engine::BoxCollider> m_PodiumBounds;
    Engine::Ref<Engine::Transform> m_CameraAnchor;  // shaken
    Engine::Ref<PayoffColorSwap> m_BackgroundColorSwap;
    Engine::Ref<UI::UIButton> m_SkipButton;
    Engine::Ref<Engine::Behaviour> m_CustomLoadingScreen;  // handed on to the next scene when set
    Engine::Ref<UI::Components::Text::BoundedText> m_RewardNameText;
    Engine::Ref<UnsupportedLanguagesSwapper> m_LabelText;
    Engine::Ref<UI::Components::Text::LocalizedText> m_BannerLineText;
    Engine::Ref<MeshTextLocalizedText> m_BannerLineMeshText;
    Engine::Ref<Engine::GameObject> m_ChallengeClearedText;

    /// Sets the podium to the bar before this wheel, loads the reward and
    /// plays its sequence.
    void Initialize();
    /// Forbids skipping, lets go of the skip button and stops the motion.
    void CleanUp();
    /// When allowed: stops the sequence (which closes) and hides the podium.
    void SkipPayoff();
    bool AllowSkipPayoff() const { return m_AllowSkipPayoff; }
    /// A skip was accepted.
    bool WasSkipped() const { return m_WasSkipped; }

    // The sequences' handlers.
    void OnWheelFly();
    void OnWheelGoingToSocket();
    void OnWheelSlotted();
    void OnWheelDiscarded();
    void OnFakeWheelSwitchToReal();
    void OnCarLand();
    void OnCarUnlock();
    void OnCarZoomOut();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    // What the payoff shows, for the scene's checks and tests.
    bool IsRewardJustWon() const { return m_IsRewardJustWon; }
    const std::shared_ptr<RewardDefinition>& ShownReward() const { return m_Reward; }
    AssetVisual* LoadedVisual() const { return m_LoadedVisual.get(); }
    Engine::Director* PlayingSequence() const { return m_PlayingSequence.get(); }

    static void DescribeFields(Engine::FieldTable<ChallengeClearedPayoff>& f);

protected:
    void OnDestroy() override;

private:
    void OnRewardLoaded(AssetVisual* visual);
    void OnSequenceStopped(Engine::Director* director);
    void Close();
    void ShakeCamera(Engine::Vector3 strength, bool outQuad);
    void SpinRearWheels();
    void StopMotion();
    void Unsubscribe();
    float WheelsNeeded() const;

    const Engine::Vector3 WHEEL_360_ROTATION;  // one backward turn of a rear wheel

    IFtuxProgress* m_Ftux = nullptr;                  // the onboarding, when there is one
    bool m_IsRewardJustWon = false;                   // the sockets were just emptied by this wheel
    Engine::Ref<AssetVisual> m_LoadedVisual;          // the reward's visual, borrowed from the reward service
    std::shared_ptr<RewardDefinition> m_Reward;       // the reward shown
    Engine::Ref<Engine::Director> m_PlayingSequence;  // the sequence staging the payoff
    bool m_AllowSkipPayoff = false;                   // the wheel landed after the onboarding
    bool m_WasSkipped = false;                        // a skip was accepted
    bool m_Closed = false;                            // the end ran once
    Engine::Tweening::Tween m_CameraShake;            // the camera anchor's shake
    Engine::Tweening::Sequence m_WheelSpin;           // the rear wheels' endless spin
};

}  // namespace Tamsel::Racing
