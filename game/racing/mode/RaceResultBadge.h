// The end-of-race badge a race camera shows over its finishing car: the
// place (a first, second or third place badge, or a text such as "4th"),
// and in a one-player race the player's time beside the best time saved for
// the track at this lap count, with the new-record banners and laurels. The
// camera advances its keyframed sequence, whose signals play the banners'
// sounds.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/SequenceAsset.h"
#include "game/framework/enums/GameEnums.h"
#include "game/rendering/IRaceResultBadge.h"

namespace Engine {
class Director;
class GameObject;
class MeshRenderer;
class TextMesh;
class Transform;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class LocalizedTextTimeline;
class RacingModeContext;
class TamselSpriteTimeline;
class UnsupportedLanguagesSwapper;

class RaceResultBadge : public Engine::Behaviour, public IRaceResultBadge, public Engine::INotificationReceiver {
public:
    static constexpr std::string_view FIRST_PLACE_BADGE_SPRITE_NAME = "UI_FirstPlaceBadge";
    static constexpr std::string_view SECOND_PLACE_BADGE_SPRITE_NAME = "UI_SecondPlaceBadge";
    static constexpr std::string_view THIRD_PLACE_BADGE_SPRITE_NAME = "UI_ThirdPlaceBadge";
    static constexpr std::string_view YOUR_TIME_KEY = "RACE_TIME_BANNER_YOUR_TIME";
    static constexpr std::string_view NEW_RECORD_KEY = "RACE_TIME_BANNER_NEW_RECORD";
    static constexpr std::string_view BEST_TIME_KEY = "RACE_TIME_BANNER_BEST_TIME";
    static constexpr std::string_view PREVIOUS_RECORD_KEY = "RACE_TIME_BANNER_PREVIOUS_RECORD";
    static constexpr Engine::Vector3 NEW_TIME_LOCAL_POSITION{0.0f, -50.0f, 0.0f};

    // Set in the badge's template, in this order.
    Engine::Ref<Engine::Director> m_Timeline;
    Engine::Ref<Sprites::TamselSprite> m_RaceResultSprite;
    Engine::Ref<Engine::TextMesh> m_RaceResultText;
    Engine::Ref<Engine::MeshRenderer> m_Glow;
    std::vector<Engine::Ref<TamselSpriteTimeline>> m_TamselSprites;
    std::vector<Engine::Ref<LocalizedTextTimeline>> m_TextColours;
    Engine::Ref<Engine::GameObject> m_BestTimeParent;
    Engine::Ref<Engine::Transform> m_YourTimeParent;
    Engine::Ref<UnsupportedLanguagesSwapper> m_YourTimeHeader;
    std::vector<Engine::Ref<UnsupportedLanguagesSwapper>> m_YourTimes;
    Engine::Ref<Engine::GameObject> m_YourLaurel;
    Engine::Ref<UnsupportedLanguagesSwapper> m_SavedTimeHeader;
    Engine::Ref<UnsupportedLanguagesSwapper> m_SavedTime;
    Engine::Ref<Engine::GameObject> m_SavedLaurel;

    /// The place of the car's player, the times, then the sequence plays.
    void ShowBadge(Engine::Component* vehicle) override;
    /// The player's time and the saved best time of this lap count, with their banners.
    void SetBestTimes(RacingModeContext* context, GameEnums::ePlayerID playerID);
    bool UpdateResultBadge(float deltaTime) override;
    void CleanUp() override;
    float Duration() const override;

    // The sequence's signals.
    void OnTimeShow();
    void OnTimeHide();
    void OnPositionOut();
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    static void DescribeFields(Engine::FieldTable<RaceResultBadge>& f);
};

}  // namespace Tamsel::Racing
