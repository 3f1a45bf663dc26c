// The red-wheel payoff: the red wheels won (by the endless runner, the
// stadium or a race) fly after a tap into the sockets of a podium that shows
// the next reward. Each wheel fills a socket of the progression record; the
// wheel that fills the last socket wins the reward on the spot (counted,
// unlocked and saved together), a new podium slides in with the following
// reward, and the wheels left go on. At the end the rewards won drive into
// a garage and the scene opens the challenge zone.
//
// Everything after the tap is chained through tween sequences. The record
// is saved after every wheel, so leaving early keeps the wheels placed and
// every reward won. More wheels than the scene's wheels, or more rewards
// than its podiums and garage slots, are all credited; only the display
// stops at the last slot.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class BoxCollider;
class GameObject;
class ParticleSystem;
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
class ChallengeProgressionManager;
class MeshTextLocalizedText;
class PodiumController;
class RewardDefinition;
class UnsupportedLanguagesSwapper;
class VehicleProgressionManager;

class EndlessRunnerPayoff : public Engine::Behaviour {
public:
    static constexpr std::string_view BUILD_BANNER = "CHALLENGE_ZONE_UPSELL_BUILD";
    static constexpr float PODIUM_MOVE_OFFSET = 300.0f;
    static constexpr float PODIUM_MOVE_OFF_SCREEN = 2000.0f;
    static constexpr float GARAGE_FLOOR_OFFSET = 700.0f;

    /// One podium of the scene, in the order podiums come in.
    struct PodiumsData {
        Engine::Ref<PodiumController> m_PodiumController;
        Engine::Ref<Engine::BoxCollider> m_PodiumBounds;  // a track reward is scaled into it
        Engine::Ref<Engine::Transform> m_CarAnchor;
        Engine::Ref<Engine::Transform> m_TrackAnchor;
        Engine::Ref<Engine::Transform> m_RedWheelAnchor;  // the socket the wheels fly into
        std::vector<Engine::Ref<Engine::ParticleSystem>> m_UnlockParticles;

        static void DescribeFields(Engine::FieldTable<PodiumsData>& f);
    };
    /// A reward loaded in this payoff and its visual.
    struct RewardData {
        Engine::Ref<AssetVisual> m_LoadedVisual;
        std::shared_ptr<RewardDefinition> m_RewardData;
    };

    EndlessRunnerPayoff();

    // Set in the scene.
    std::vector<PodiumsData> m_PodiumsDatas;
    std::vector<Engine::Ref<Engine::Transform>> m_RedWheels;  // one per wheel one payoff can show
    Engine::Ref<Engine::Transform> m_RedWheelAnchor;
    Engine::Ref<Engine::Transform> m_RedWheelBackground;
    Engine::Ref<Engine::Transform> m_PodiumAnchor;
    Engine::Ref<Engine::Transform> m_CameraAnchor;
    Engine::Ref<Engine::Transform> m_DriftParticles;
    Engine::Ref<Engine::Transform> m_TapHint;
    Engine::Ref<Engine::ParticleSystem> m_TapHintPulse;
    Engine::Ref<UI::UIButton> m_SceneButton;  // the scene's tap target
    Engine::Ref<Engine::Transform> m_CarBannerAnchor;
    Engine::Ref<UI::Components::Text::BoundedText> m_RewardNameText;
    Engine::Ref<UnsupportedLanguagesSwapper> m_LabelText;
    Engine::Ref<Engine::GameObject> m_BannerLine;
    Engine::Ref<UI::Components::Text::LocalizedText> m_BannerLineText;
    Engine::Ref<MeshTextLocalizedText> m_BannerLineMeshText;
    Engine::Ref<Engine::Transform> m_Garage;
    Engine::Ref<Engine::Transform> m_GarageBackground;
    Engine::Ref<Engine::Transform> m_GarageFloorsAnchor;
    std::vector<Engine::Ref<Engine::Transform>> m_RewardAnchors;  // one per garage slot
    std::vector<Engine::Ref<Engine::GameObject>> m_PropCars;      // one per garage slot
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_NewCarParticles;

    /// Starts the payoff with the wheels won; fewer than one opens the
    /// challenge zone at once.
    void Initialize(int totalRedWheels);
    /// Opened without a wheel count: nothing is placed, and the scene's tap
    /// leads to the challenge zone.
    void WaitForTapToLeave();
    /// Hands every loaded visual back and stops all motion.
    void CleanUp();
    /// The scene button's tap: the wheels fly to the podium.
    void OnSceneButtonFired();

    // The staging's state, for the scene's checks and tests.
    int WheelsLeft() const { return m_TotalWheels; }
    int RewardsWon() const { return m_RewardsWon; }
    int CurrentPodiumIndex() const { return m_CurrentPodiumIndex; }
    const std::vector<RewardData>& LoadedRewards() const { return m_LoadedRewards; }
    bool IsClosed() const { return m_Closed; }

    static void DescribeFields(Engine::FieldTable<EndlessRunnerPayoff>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    const PodiumsData* CurrentPodium() const;
    void LoadPayoff();
    void ShowPodium();
    void MovePodiums(std::function<void()> then);
    void LoadReward();
    void SetBannerTexts();
    void PlaceVisual(AssetVisual* visual, const std::shared_ptr<RewardDefinition>& reward, int podiumIndex);
    void WheelsIntoSockets();
    void OnWheelSlotted();
    void AfterBatch();
    void AfterUnlockBanner();
    void HideDone();
    void ShowGarage();
    void MoveRewardsIntoGarage();
    void SwitchNextPropCar();
    void Close();
    void OnLeaveTap();
    void ShakeCamera(Engine::Vector3 strength, bool outQuad);
    void KillAll();

    const Engine::Vector3 RED_WHEELS_POSITION_FOR_PAYOFF;
    const Engine::Vector3 BANNER_POSITION_OFF_SCREEN;
    const Engine::Vector3 TAP_HINT_SCALE_UP;

    ChallengeProgressionManager* m_Challenges = nullptr;  // the wheel counters
    VehicleProgressionManager* m_Rewards = nullptr;       // the rewards and their visuals
    int m_TotalWheels = 0;                                // wheels still to place
    int m_NextWheelIndex = 0;                             // the next wheel of the scene's list
    int m_CurrentPodiumIndex = 0;
    bool m_BatchWonReward = false;
    int m_RewardsWon = 0;                               // rewards won in this payoff
    std::shared_ptr<RewardDefinition> m_CurrentReward;  // the reward of the podium shown
    std::vector<RewardData> m_LoadedRewards;            // every reward loaded here, in order
    int m_NextGarageReward = 0;                         // the next loaded reward to park in the garage
    int m_NextGarageSlot = 0;
    int m_NextPropSlot = 0;
    bool m_SpokeChallengeCleared = false;
    bool m_Subscribed = false;
    bool m_Closed = false;
    Engine::Tweening::Tween m_CameraShake;
    Engine::Tweening::Sequence m_WheelsWonSequence;
    Engine::Tweening::Sequence m_HandHintSequence;
    Engine::Tweening::Sequence m_WheelsTapSequence;
    Engine::Tweening::Sequence m_WheelsToPodiumSequence;
    Engine::Tweening::Sequence m_MovePodiumSequence;
    Engine::Tweening::Sequence m_ShowGarageSequence;
    Engine::Tweening::Sequence m_ShowBannerSequence;
    Engine::Tweening::Sequence m_NoUnlocksSequence;
};

}  // namespace Tamsel::Racing
