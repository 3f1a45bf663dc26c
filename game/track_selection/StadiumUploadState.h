// The two halves of the share sequence. In the stadium of the player's own
// tracks (state UPLOAD, StadiumGoToUploadState) the shared card flies to the
// centre and the world-track stadium opens with the track's id; there
// (StadiumUploadMapState) the card burns into the row of shared tracks and
// settles in place. Touch input is off from the card's flight to the end of
// its settling, and is always given back: a dropped screen change, a card
// that is not in the shared row, or a burn that never reports its end (the
// watchdog) each hand it back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/track_selection/StadiumState.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class AnimatorStateMachineBehavior;
class MapVisual;

/// The shared card's flight to the centre, then "GO_TO_COMMUNITY_TRACKS".
class StadiumGoToUploadState : public StadiumState {
public:
    static constexpr std::string_view UPLOADING_TRACK_ID_PARAMETER = "UPLOADING_TRACK_ID_PARAMETER";
    static constexpr std::string_view COMMUNITY_TRACKS_ACTION = "GO_TO_COMMUNITY_TRACKS";
    static constexpr float UPLOADED_MAP_DEPTH = -5.0f;
    static constexpr float MOVE_DURATION = 0.5f;

    void StartState() override;
    void CleanUp() override;
    /// The card, when the flight started (null otherwise).
    MapVisual* MovingCard() const { return m_Card.get(); }
    static void DescribeFields(Engine::FieldTable<StadiumGoToUploadState>& /*f*/) {}

private:
    void OnMoveCompleted();
    Engine::Tweening::Tween m_MoveTween;
    Engine::Ref<MapVisual> m_Card;
    Engine::Vector3 m_StartPosition;
};

/// The world-track stadium's half: the card burns in, a line is spoken and
/// the card tweens back into its row.
class StadiumUploadMapState : public StadiumState {
public:
    static constexpr std::string_view CARD_BURN_TRIGGER = "CardBurnTransition";
    static constexpr std::string_view FIRST_TIME_TRACK_SHARED_KEY = "FIRST_TIME_TRACK_SHARED";
    static constexpr std::string_view FIRST_SHARE_VO = "WORLD_TRACKS_ONBOARDING_FIRSTTRACK_SHARED";
    static constexpr std::string_view LATER_SHARE_VO = "WORLD_TRACKS_YOU_SHARE_TRACK_RANDOM";
    static constexpr float UPLOADED_MAP_DEPTH = -5.0f;
    static constexpr float RETURN_DURATION = 0.5f;
    /// Seconds after the burn's trigger at which the sequence goes on without
    /// the animator's report.
    static constexpr float BURN_WATCHDOG_SECONDS = 5.0f;

    Engine::Ref<Engine::Animator> m_CardTransitionAnimator;  // its object inactive outside the sequence
    Engine::Ref<Engine::Transform> m_CardTransitionMapAnchor;

    void InitializeWithFlowParameters(const ParameterDictionary& parameters) override;
    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    /// IDLE after a sequence; the configured next state otherwise.
    MachineState* GetNextState() override;
    void CleanUp() override;

    /// The animator reached a state of the burn: the line, then the return.
    void OnCardAnimationDone();
    bool IsRunningSequence() const { return m_IsRunning; }
    const std::string& MapId() const { return m_MapId; }
    MapVisual* Card() const { return m_MapVisual.get(); }

    static void DescribeFields(Engine::FieldTable<StadiumUploadMapState>& f);

private:
    void ApplyAlpha(float alpha);
    void PlayReturn();
    void OnReturnCompleted();
    void ClearSequence();
    static void SetTouches(bool handling);

    bool m_HasSequence = false;  // the screen was opened with a track to share
    bool m_IsRunning = false;    // touches held off until the card has settled
    bool m_AnimationDone = false;
    float m_Watchdog = 0.0f;
    std::string m_MapId;
    Engine::Ref<MapVisual> m_MapVisual;
    Engine::Vector3 m_InitialPosition;
    Engine::Ref<Engine::Transform> m_InitialParent;
    float m_Alpha = 1.0f;
    std::vector<Engine::Ref<AnimatorStateMachineBehavior>> m_Behaviours;
    Engine::Tweening::Tween m_ReturnSequence;
};

}  // namespace Tamsel::Racing
