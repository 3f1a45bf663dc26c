// The close-up popup's panels and buttons: the fade in and out over the
// background, the track's screenshot (half see-through for a track whose start
// is not connected), its name in three words, the like count, the edit, race
// and back buttons, and the entry voice-overs by the saved counters. The
// scene set-up switches the screen front between the player's own tracks and
// the world tracks.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/motion/Tween.h"

namespace Engine {
// Forward declarations are enough for the references and pointers below; the .cpp includes the
// full types before it uses them.
class Animator;
class GameObject;
class Material;
class Renderer;
class Texture2D;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

namespace Grids {
class StageData;
}
class EliteUIPanel;
class HintUIButtonEffect;
class StadiumCloseUpPopupView;
class TrackDeletion;
class UnsupportedLanguagesSwapper;

// Holds the parts of the popup that differ between own and world tracks. It keeps no state of its
// own: the UI manager passes the choice in from Init.
class StadiumCloseUpPopupSceneSetup : public Engine::Behaviour {
public:
    static constexpr std::string_view SCREEN_FRONT_SPRITE = "ScreenFront";
    static constexpr std::string_view COMMUNITY_SCREEN_FRONT_SPRITE = "ScreenFront_CommunityTrack";
    // Channels are given as 0 to 255 values divided down to the 0 to 1 range, so 200 becomes about
    // 0.78 and the darker community red, 50, about 0.20.
    static constexpr Engine::Color DEFAULT_CORNER_COLOR{200.0f / 255.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color COMMUNITY_CORNER_COLOR{50.0f / 255.0f, 0.0f, 0.0f, 1.0f};

    Engine::Ref<Sprites::TamselSprite> m_ScreenFrontSprite;
    Engine::Ref<Sprites::TamselSprite> m_CornerSprite;
    Engine::Ref<Engine::GameObject> m_BestTimeObject;
    Engine::Ref<Engine::GameObject> m_LikesObject;

    void SetupScene(bool isWorldwideMap);

    static void DescribeFields(Engine::FieldTable<StadiumCloseUpPopupSceneSetup>& f);
};

// Driven by the popup view, which calls Init once it has the track's data. References may be
// unset, and the code checks each one before use.
class StadiumCloseUpPopupUIManager : public Engine::Behaviour {
public:
    static constexpr std::string_view POPUP_TRIGGER = "Popup";
    // These two texts are the keys in the player's save. Changing one makes the stored flag read
    // as false again, so the line it holds back could play once more.
    static constexpr std::string_view RED_GARBAGE_INTRO_SAVE = "RedGarbageButtonIntroPlayed";
    static constexpr std::string_view MULTIPLAYER_TAPPED_SAVE = "MultiplayerButtonTapped";
    static constexpr std::string_view COLOR_PROPERTY = "_Color";
    static constexpr float DISCONNECTED_COLOR_ALPHA = 0.5f;
    static constexpr float NOT_DISCONNECTED_COLOR_ALPHA = 1.0f;
    static constexpr float BACKGROUND_MAX_ALPHA = 1.0f;
    static constexpr float BACKGROUND_MIN_ALPHA = 0.0f;
    // Seconds-long timing shared by the background fade and the edit button's scaling, so the two
    // stay in step when it is changed.
    static constexpr float FADE_ANIMATION_DURATION = 0.5f;
    // Action names must match what the flow expects, since they are passed on as plain text.
    static constexpr std::string_view CLOSE_ACTION = "CLOSE";
    static constexpr std::string_view BUILDER_ACTION = "GO_TO_BUILDER_SCENE";
    static constexpr std::string_view SINGLE_PLAYER_ACTION = "GO_TO_CAR_SELECTION";
    static constexpr std::string_view MULTIPLAYER_ACTION = "GO_TO_CAR_SELECTION_MULTIPLAYER";
    static constexpr std::string_view CUSTOM_LOADING_SCREEN_PARAMETER = "CustomLoadingScreen";
    static constexpr std::string_view FIRST_ENTRY_VO = "ONBOARDING_TBZ_CUSTOMTRACK_BUTTONS_INTRO_1";
    static constexpr std::string_view DELETE_INTRO_VO = "ONBOARDING_TBZ_CUSTOMTRACK_BUTTONS_INTRO_2";
    static constexpr std::string_view MULTIPLAYER_UPSELL_VO = "ONBOARDING_TBZ_2P_UPSELL";
    static constexpr std::string_view EDIT_MAP_MENU_SEQUENCE = "ONLINE_ONBOARDING_EDITMAPMENU_SEQUENCE";

    Engine::Ref<EliteUIPanel> m_PlayButtonsPanel;
    Engine::Ref<EliteUIPanel> m_BestTimeBannerPanel;
    Engine::Ref<EliteUIPanel> m_DeleteButtonPanel;
    Engine::Ref<EliteUIPanel> m_EditButtonPanel;
    Engine::Ref<EliteUIPanel> m_BackButtonPanel;
    Engine::Ref<EliteUIPanel> m_ScreenPanel;
    Engine::Ref<UI::UIButton> m_EditButton;
    Engine::Ref<UI::UIButton> m_SinglePlayerRaceButton;
    Engine::Ref<UI::UIButton> m_MultiplayerRaceButton;
    Engine::Ref<UI::UIButton> m_BackButton;
    Engine::Ref<HintUIButtonEffect> m_MultiplayerButtonHint;
    Engine::Ref<Engine::Renderer> m_ScreenshotRenderer;
    Engine::Ref<Engine::Renderer> m_BackgroundRenderer;
    Engine::Ref<Engine::GameObject> m_DisconnectedTrackObject;
    Engine::Ref<Engine::Animator> m_DisconnectedTrackAnimator;
    Engine::Ref<TrackDeletion> m_TrackDeletion;
    Engine::Ref<UnsupportedLanguagesSwapper> m_FirstNameText;
    Engine::Ref<UnsupportedLanguagesSwapper> m_MiddleNameText;
    Engine::Ref<UnsupportedLanguagesSwapper> m_LastNameText;
    Engine::Ref<UnsupportedLanguagesSwapper> m_LikeCounterText;
    Engine::Ref<StadiumCloseUpPopupSceneSetup> m_SceneSetup;

    // Sets every flag below and adds the button handlers, so CleanUp should come before the popup
    // is given up.
    void Init(const std::shared_ptr<Grids::StageData>& stageData, std::shared_ptr<Engine::Texture2D> screenshot);
    void BackButtonFired();
    void EditButtonFired();
    void SinglePlayerRaceButtonFired();
    void MultiplayerRaceButtonFired();
    // Scales to the given x, y and z; meant for one button at a time, as a new call ends the
    // previous animation.
    void TriggerButtonScaleAnimation(UI::UIButton* button, float x, float y, float z);
    /// Sequence signal: the edit-menu line, then the entry voice-overs.
    void OnOnlineOnboardingEditMapMenuIntroDone();
    void CleanUp();

    bool IsFromWorldScroller() const { return m_FromWorldScroller; }
    // Null until Init has made the copy, and null again after CleanUp.
    const std::shared_ptr<Engine::Material>& ScreenshotMaterial() const { return m_ScreenshotMaterial; }
    // Null before the first fade in and again once a fade out has finished.
    const std::shared_ptr<Engine::Material>& BackgroundMaterial() const { return m_BackgroundMaterial; }

    void OnDestroy() override;
    static void DescribeFields(Engine::FieldTable<StadiumCloseUpPopupUIManager>& f);

private:
    void FadeIn();
    void FadeOut();
    void SetupName();
    void PlayCustomTrackButtonIntroVO();
    void Listen(bool listen);
    void SelectStage();
    StadiumCloseUpPopupView* PopupView() const;

    // Copied from the stage data, so it can be handed to the game status without going through
    // m_StageData; both are emptied in CleanUp.
    std::string m_SelectedStageId;
    std::shared_ptr<Grids::StageData> m_StageData;
    bool m_IsDisconnected = false;
    // True also when the track's origin can't be looked up, so edit and delete are offered only
    // for a track known to be the player's.
    bool m_FromWorldScroller = false;
    // Mirrors the saved flag, but is loaded only after the first-entry check; at entry count 1 it
    // keeps its earlier value.
    bool m_MultiplayerButtonTapped = false;
    // The opposite of m_IsDisconnected, kept apart because Listen uses it to decide on the race
    // handlers.
    bool m_RaceHandlers = false;
    std::shared_ptr<Engine::Material> m_ScreenshotSource;  // the scene's materials, put back at clean-up
    // Goes back on its renderer in the callback that ends FadeOut.
    std::shared_ptr<Engine::Material> m_BackgroundSource;
    // Private copies, made when first needed; the alpha and texture are written to these and not
    // to the sources.
    std::shared_ptr<Engine::Material> m_ScreenshotMaterial;
    std::shared_ptr<Engine::Material> m_BackgroundMaterial;
    // Used for both directions of the fade, so a new fade always replaces the old one.
    Engine::Tweening::Tween m_FadeTween;
    Engine::Tweening::Tween m_EditScaleTween;
};

}  // namespace Tamsel::Racing
