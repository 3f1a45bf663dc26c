// The race payoff screen's buttons: edit the track, race again (through car
// selection), go home, share the player's own track or like a world track.
// Which of them show, and where, follows the track: the player's own track
// not shared, the player's own track shared worldwide, or a world track.
// Once the payoff interface is shown the house ad may play; after it, a
// voice-over suggests what to do next.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/SequenceAsset.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
namespace Components::Text {
class BoundedText;
}
}  // namespace Tamsel::UI

namespace Tamsel::Racing {

namespace Grids {
class StageData;
}

class RacePayoffUIManager : public Engine::Behaviour, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view UPLOADING_TRACK_ID_PARAMETER = "UPLOADING_TRACK_ID_PARAMETER";

    // Set in the scene, in this order.
    Engine::Ref<UI::UIButton> m_EditTrackButton;
    Engine::Ref<UI::UIButton> m_RestartRaceButton;
    Engine::Ref<UI::UIButton> m_HomeButton;
    Engine::Ref<Engine::Transform> m_MyTrackHomeButtonAnchor;
    Engine::Ref<Engine::Transform> m_MyTrackRestartButtonAnchor;
    Engine::Ref<Engine::Transform> m_WorldwideHomeButtonAnchor;
    Engine::Ref<Engine::Transform> m_WorldwideRestartButtonAnchor;
    Engine::Ref<UI::UIButton> m_UploadButton;  // shares the player's track
    Engine::Ref<Engine::GameObject> m_ShareYourTrackText;
    Engine::Ref<UI::UIButton> m_LikeButton;  // likes a world track
    Engine::Ref<UI::Components::Text::BoundedText> m_LikeCounterText;
    Engine::Ref<Engine::Transform> m_YourLikesCounterAnchor;
    Engine::Ref<Engine::Transform> m_LeaveALikeCounterSideAnchor;
    Engine::Ref<Engine::Transform> m_LeaveALikeCounterMiddleAnchor;
    Engine::Ref<Engine::Transform> m_LikeCounterTransform;
    Engine::Ref<Engine::GameObject> m_BackgroundMyTrack;
    Engine::Ref<Engine::GameObject> m_BackgroundWorldwideTrack;
    Engine::Ref<Engine::GameObject> m_Environment;

    RacePayoffUIManager();

    /// Finds the track's records and lays the buttons out for it.
    void Initialize();
    /// Forgets the records and removes the button handlers.
    void CleanUp();

    const std::string& BackButtonAction() const { return m_BackButtonAction; }
    void SetBackButtonAction(std::string action) { m_BackButtonAction = std::move(action); }

    // The buttons.
    void EditFired();
    void CarChooseFired();
    void RestartFired();
    void HomeFired();
    void UploadButtonFired();
    void LikeButtonFired();
    /// The payoff interface is on screen: the house ad, then the next-step voice-over.
    void OnRacePayoffUIShown();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    /// The track is the player's own, shared worldwide.
    bool IsUploadedOnlineByUser() const { return m_IsUploadedOnlineByUser; }
    /// The track is a world track.
    bool IsWorldwideMap() const { return m_IsWorldwideMap; }

    static void DescribeFields(Engine::FieldTable<RacePayoffUIManager>& f);

private:
    void OnAdCompleted();
    void SetupLikeCounter();
    static void TriggerAction(std::string_view action);

    std::string m_BackButtonAction;                    // what home leads to
    bool m_IsUploadedOnlineByUser = false;             // the player's own track, shared worldwide
    bool m_IsWorldwideMap = false;                     // a world (or seasonal) track
    Grids::StageData* m_StageData = nullptr;           // the player's saved track of this stage id
    Grids::StageData* m_WorldwideStageData = nullptr;  // the world track of this stage id
};

}  // namespace Tamsel::Racing
