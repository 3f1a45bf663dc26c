// The naming payoff of a new track: a blimp flies in (with jets on capable
// devices), the map-name popup gives the name, then the blimp shows the
// name's three words in a title animation over the track. The save-map state
// loads it as "BuilderPayoff", initialises it, plays its arrival, hands it the
// chosen name and runs its per-frame update while it plays.
//
// Its two sequences call back through their signal markers:
// "OnBlimpTransitionDone" (the arrival's end), "OnPayoffDone" (the title's
// end), "OnJetFlyBy", "SetBlimpLight" and "TriggerVO". The title animation
// also writes the animated values m_TriggerVO and m_TriggerCameraShake.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "game/rendering/AssetLoader.h"

namespace Engine {
class Director;
class GameObject;
class Transform;
namespace Rig {
class VirtualCamera;
}
}  // namespace Engine

namespace Tamsel::Racing {

class BuilderModeContext;
class UnsupportedLanguagesSwapper;

class BuilderModePayoff : public Engine::Behaviour, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view MAP_NAME_POPUP_ACTION = "GO_TO_MAP_NAME_POPUP";
    static constexpr std::string_view JET_ASSET_KEY = "PayoffJet";
    static constexpr std::string_view BLIMP_ASSET_KEY = "Blimp";
    static constexpr std::string_view JET_BLENDED_FLAMES = "BoostFlamesBlended";
    static constexpr std::string_view JET_ADDITIVE_FLAMES = "BoostFlamesAdditive";
    static constexpr std::string_view BLIMP_TRANSITION_DONE_SIGNAL = "OnBlimpTransitionDone";
    static constexpr std::string_view PAYOFF_DONE_SIGNAL = "OnPayoffDone";
    static constexpr std::string_view JET_FLY_BY_SIGNAL = "OnJetFlyBy";
    static constexpr std::string_view BLIMP_LIGHT_SIGNAL = "SetBlimpLight";
    static constexpr std::string_view TRIGGER_VO_SIGNAL = "TriggerVO";
    static constexpr int ACTIVE_CAMERA_PRIORITY = 15;
    static constexpr int IDLE_CAMERA_PRIORITY = 10;
    static constexpr float CAMERA_SHAKE_DURATION = 0.5f;
    /// The in-game stage light's local angles while the blimp shows (degrees).
    static Engine::Vector3 BLIMP_LIGHT() { return {40.0f, 40.0f, 0.0f}; }

    /// Where a jet flies, and the colours of its two flame systems.
    struct PayoffJetAnchor {
        Engine::Ref<Engine::Transform> m_Anchor;
        Engine::Color m_AlphaBlendedColor{1.0f, 1.0f, 1.0f, 1.0f};
        Engine::Color m_AdditiveColor{1.0f, 1.0f, 1.0f, 1.0f};
        static void DescribeFields(Engine::FieldTable<PayoffJetAnchor>& f);
    };

    /// Keeps the done callback, lets the arrival camera follow the anchor and,
    /// on capable devices, loads the jets and the blimp.
    virtual void Initialize(std::function<void()> onPayoffDone, Engine::Transform* blimpTimelineAnchor);
    /// The blimp's arrival: played with its sound on capable devices (its end
    /// signal leads on), else jumped to its end and led on at once.
    virtual void PlayBlimpTransition();
    /// Refreshes the themes the track uses, opens the map-name popup (additive) and lets touches through again.
    virtual void OnBlimpTransitionDone();
    /// The map-name popup closed with that name: the light and the arrival camera go back.
    virtual void OnMapNamePopupDone(const std::string& mapName);
    /// The blimp moves to the title place and shows the saved name's three words.
    virtual void TriggerMapTitleAnimation();
    /// The title animation jumps to its end.
    virtual void OnMapTitleAnimationSkipped();
    /// While the title plays: a camera shake and a voice-over cue each time their animated values rise.
    virtual void UpdatePayoff();
    /// Runs the done callback.
    virtual void OnPayoffDone();
    void OnJetFlyBy();
    void SetBlimpLight();
    /// A cue of the title animation; no voice-over is played.
    void TriggerVO() {}
    /// Drops the context and the callback; unloads the jets and the blimp.
    virtual void CleanUp();

    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    bool IsTitleShowing() const;
    const std::string& FirstWord() const { return m_FirstWordText; }
    const std::string& MiddleWord() const { return m_MiddleWordText; }
    const std::string& LastWord() const { return m_LastWordText; }
    const std::vector<Engine::Ref<Engine::GameObject>>& Jets() const { return m_Jets; }
    Engine::GameObject* Blimp() const { return m_Blimp.get(); }
    int CameraShakesTriggered() const { return m_CameraShakesTriggered; }
    int CurrentVO() const { return m_CurrentVO; }

    static void DescribeFields(Engine::FieldTable<BuilderModePayoff>& fields);

    Engine::Ref<Engine::Director> m_MapTitleAnimation;
    float m_AnimationSpeed = 2.0f;
    Engine::Ref<UnsupportedLanguagesSwapper> m_FirstWord;
    Engine::Ref<UnsupportedLanguagesSwapper> m_MiddleWord;
    Engine::Ref<UnsupportedLanguagesSwapper> m_LastWord;
    Engine::Ref<Engine::Director> m_BlimpTransitionAnimation;
    Engine::Ref<Engine::Rig::VirtualCamera> m_BlimpTransitionCamera;
    Engine::Ref<Engine::Rig::VirtualCamera> m_MapTitleCameraWithFOV;
    Engine::Ref<Engine::GameObject> m_BlimpObject;
    Engine::Ref<Engine::Transform> m_MapTitlePayoffBlimpTargetPosition;
    std::vector<PayoffJetAnchor> m_JetAnchors;
    int m_TriggerVO = 0;
    float m_TriggerCameraShake = 0.0f;

private:
    void LoadHighEndAssets();
    void OnJetLoaded();
    void OnJetInstantiated(Engine::GameObject* jet);
    void OnBlimpInstantiated(Engine::GameObject* blimp);
    void HideStartAndFinishBillboards();

    float m_CurrentCameraShake = 0.0f;
    int m_CurrentVO = 0;
    BuilderModeContext* m_BuilderModeContext = nullptr;
    std::function<void()> m_OnPayoffDone;
    int m_InstantiatedJetIndex = -1;
    AssetLoader::HandlePtr m_JetLoader;
    AssetLoader::HandlePtr m_BlimpLoader;
    std::vector<Engine::Ref<Engine::GameObject>> m_Jets;
    Engine::Ref<Engine::GameObject> m_Blimp;
    std::string m_FirstWordText;
    std::string m_MiddleWordText;
    std::string m_LastWordText;
    int m_CameraShakesTriggered = 0;
    bool m_IsDone = false;
};

}  // namespace Tamsel::Racing
