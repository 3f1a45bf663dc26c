// The scene side of one track card: its thumbnail, name, frame, character
// icon, like counter and buttons, and the looks a card takes by kind (an
// empty slot, the player's track, shared or disconnected, a world or season
// track with its pretend download). The card's data and its tap rules are
// MapInfo's; MapScrollDataItem binds the two.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "game/menus/Seasonal.h"

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
class TextMesh;
class Texture;
class Transform;
}  // namespace Engine
namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::UI {
class UIButton;
}
namespace Tamsel::UI::Components::Text {
class BoundedText;
}

namespace Tamsel::Racing {

class HintUIButtonEffect;
class LikeButton;
class RXSeasonalVisualsManager;
class UploadButton;

class MapVisual : public Engine::Behaviour {
public:
    static constexpr float MAP_BUTTON_DOWN_SCALE_MULTIPLIER = 0.85f;
    static constexpr std::string_view COLOR_SHADER_PROPERTY_KEY = "_Color";
    static constexpr float LIKEE_COUNT_UPDATED_ANIM_SCALE_MULTIPLIER = 1.5f;
    static constexpr float MINIMUM_LOADING_TIME = 0.25f;
    static constexpr float MAXIMUM_LOADING_TIME = 2.0f;
    static constexpr float DURATION_PER_FULL_ROTATION = 1.0f;
    static constexpr std::string_view SHARED_MAP_FRAME_SPRITE = "UI_TrackSharing_CardPersonalWorldwide";

    /// A decoration shown while its season's track is on the card.
    struct VisualPerSeason {
        RXMainMenu::SeasonalID m_SeasonalID = RXMainMenu::SeasonalID::NONE;
        Engine::Ref<Engine::GameObject> m_Visual;
        static void DescribeFields(Engine::FieldTable<VisualPerSeason>& f);
    };

    // Set in the card template.
    Engine::Ref<Engine::Transform> m_Visual;  // the card body, scaled while pressed
    Engine::Ref<UI::Components::Text::BoundedText> m_MapName;
    Engine::Ref<Engine::MeshRenderer> m_MapScreenshot;              // the thumbnail quad
    Engine::Ref<Engine::GameObject> m_DisconnectedTrack;            // overlay of a track whose start is not connected
    Engine::Ref<Sprites::TamselSprite> m_CreateNewTrackBackground;  // an empty slot's background
    Engine::Ref<Sprites::TamselSprite> m_MapFrame;
    std::vector<VisualPerSeason> m_VisualPerSeasons;
    Engine::Ref<UI::UIButton> m_MapButton;
    Engine::Ref<HintUIButtonEffect> m_MapHintUIButtonEffect;
    Engine::Ref<UploadButton> m_UploadButton;
    Engine::Ref<LikeButton> m_LikeButton;
    Engine::Ref<Engine::GameObject> m_LikeCounter;
    Engine::Ref<UI::Components::Text::BoundedText> m_LikeCounterText;
    Engine::Ref<Engine::TextMesh> m_LikeCounterTextMesh;
    Engine::Ref<Sprites::TamselSprite> m_LikeIcon;
    Engine::Ref<HintUIButtonEffect> m_LikeCounterHintUIButtonEffect;
    Engine::Ref<Engine::GameObject> m_LoadingBackground;
    Engine::Ref<Engine::Transform> m_LoadingIcon;  // the turning dots
    Engine::Ref<Engine::GameObject> m_LoadingText;
    bool m_DisableButtonWhenEmpty = false;  // an empty slot's button makes no sound and no press
    Engine::Ref<RXSeasonalVisualsManager> m_RxSeasonalVisualsManager;  // optional
    Engine::Ref<Sprites::TamselSprite> _characterIconTamselSprite;

    MapVisual();

    /// The characters whose icon a card can show, with the line each says, in this order.
    const std::vector<std::pair<std::string, std::string>>& CharactersAvailableForIcon() const {
        return _charactersAvailableForIcon;
    }

    /// Every "_" shown as a space.
    void SetMapName(const std::string& name);
    /// The card's thumbnail material (a copy of its own, or the shared
    /// default one for a card without a screenshot) showing `texture`.
    void SetMapThumbnail(const std::shared_ptr<Engine::Texture>& texture, bool isDefaultScreenshot);
    void DuplicateMapScreenshotMaterial(bool isDefaultScreenshot);
    /// Picks icon `character` - 1 of the icon's atlas and shows it; a
    /// character outside the atlas leaves the icon as the template has it.
    void TryEnableCharacterIcons(int character);
    void EnableCreateNewTrack(bool enable, bool isWorldwideMap);
    void EnableDisconnectedTrack(bool enable);
    /// The card's own thumbnail at half the template's colour, opaque.
    void SetDarkOverlay();
    void SetupMapButton();
    /// The world-track look: the pretend download, then the track (see ShowLoadedWorldwideMap).
    void SetLoadingMap(bool isWorldwideMap, bool isUserCreatedMap, bool showLikeButton);
    void ShowLoadedWorldwideMap();
    /// The share button: only for a track not shared yet, not an empty slot
    /// and not disconnected (the track being set up).
    void SetUploadVisualStatus(bool isUploadedOnline, bool isDisconnected);
    void SetSharedTrackStatus(bool isUserCreatedMap, bool isWorldwideMap);
    void SetSeasonalStatus(RXMainMenu::SeasonalID seasonalID);
    void SetLikeCount(int count);
    /// The like counter swells to 1.5 times its size and back, with its hint.
    void TriggerLikeCounterUpdatedAnimation();
    void SetupForUploadSequence(bool enable);
    void MapButtonDown();
    void MapButtonUp();
    /// The character's line when the card shows a character icon.
    void OnButtonFired();
    void CleanUp();

    /// The shared material of the cards without a screenshot: its owner is
    /// the scroller that holds the card (the card only uses it).
    void SetDefaultMapScreenshotMaterial(std::shared_ptr<std::shared_ptr<Engine::Material>> slot) {
        m_DefaultMapScreenshotMaterialSlot = std::move(slot);
    }

    UI::UIButton* MapButton() const { return m_MapButton.get(); }
    HintUIButtonEffect* MapHintUIButtonEffect() const { return m_MapHintUIButtonEffect.get(); }
    Racing::UploadButton* GetUploadButton() const { return m_UploadButton.get(); }
    Racing::LikeButton* GetLikeButton() const { return m_LikeButton.get(); }
    Sprites::TamselSprite* LikeIcon() const { return m_LikeIcon.get(); }
    Engine::TextMesh* LikeText() const { return m_LikeCounterTextMesh.get(); }
    /// The material the thumbnail draws with now (null before a set-up).
    const std::shared_ptr<Engine::Material>& CurrentThumbnailMaterial() const { return m_CurrentThumbnailMaterial; }
    bool IsNewMap() const { return m_IsNewMap; }
    bool IsDisconnectedTrack() const { return m_IsDisconnectedTrack; }
    bool ShowLikeButton() const { return m_ShowLikeButton; }
    const std::string& MapNameText() const { return m_MapNameText; }
    Tamsel::Utilities::Timer& LoadingTimer() { return m_LoadingTimer; }
    /// The like counter animation runs.
    bool IsLikeCounterAnimating() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<MapVisual>& f);

private:
    void ShowObject(Engine::GameObject* go, bool show) const;
    void ShowComponentObject(const Engine::Component* component, bool show) const;
    void AddButtonResponses(bool add);
    void KillTweens();

    std::vector<std::pair<std::string, std::string>> _charactersAvailableForIcon;  // name, voice-over key
    std::shared_ptr<Engine::Material> m_OriginalThumbnailMaterial;                 // the template's, as first seen
    std::shared_ptr<Engine::Material> m_MapScreenshotMaterialCopy;                 // the card's own thumbnail material
    std::shared_ptr<Engine::Material> m_CurrentThumbnailMaterial;                  // the one the thumbnail draws with
    // Where the shared default material lives (the scroller's); a card
    // outside a scroller keeps its own slot.
    std::shared_ptr<std::shared_ptr<Engine::Material>> m_DefaultMapScreenshotMaterialSlot;
    bool m_IsNewMap = false;
    bool m_IsMapScreenScaledDown = false;  // the card body is pressed
    bool m_ShowLikeButton = false;         // shown when the pretend download ends
    bool m_IsDisconnectedTrack = false;
    Engine::Tweening::Tween m_LikeCounterUpdatedAnimSequence;
    Engine::Tweening::Tween m_DotsRotationTweener;
    Tamsel::Utilities::Timer m_LoadingTimer;
    std::string m_MapNameText;
    Engine::Vector3 m_VisualOriginalScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Tamsel::Racing
