/*
 * Draws one track card and switches it between its looks through flags passed in by the caller.
 * EnableCreateNewTrack stores whether the slot is empty, and the button and upload set-up read
 * that, so it has to run before them. SetMapThumbnail chooses the thumbnail's material, which
 * SetDarkOverlay may then darken. For a world track SetLoadingMap hides the card's parts and
 * starts a timer; Update advances it and ShowLoadedWorldwideMap brings the parts back. CleanUp
 * drops the button responses, tweens, materials and timer callback that refer to the card.
 */
#include "game/track_selection/MapVisual.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/audio/VOController.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/menus/RXSeasonalVisualsManager.h"
#include "game/track_selection/LikeButton.h"
#include "game/track_selection/TrackSharingButton.h"

namespace Tamsel::Racing {

// The same six keys that the constructor pairs with the characters; a change to one list needs the
// same change in the other.
RALLUX_CONTENT_NAMES(Voiceover, "RX_VO_SKY_VANE_THEME_42", "RX_VO_SKY_VANE_THEME_43", "RX_VO_SKY_VANE_THEME_44",
                     "RX_VO_SKY_VANE_THEME_45", "RX_VO_SKY_VANE_THEME_46", "RX_VO_SKY_VANE_THEME_47");

namespace {
/// Seconds a character's line guards itself against a second tap.
constexpr float kCharacterVoiceOverGuard = 0.5f;
/// Seconds of each half of the like counter's swell.
constexpr float kLikeCounterHalfDuration = 0.5f;
}  // namespace

// The card starts with a slot of its own holding a null material, so a default thumbnail works
// even if no scroller hands over a shared slot.
MapVisual::MapVisual()
    : _charactersAvailableForIcon{{"Dorvo", "RX_VO_SKY_VANE_THEME_42"}, {"Wembi", "RX_VO_SKY_VANE_THEME_43"},
                                  {"Ozzo", "RX_VO_SKY_VANE_THEME_44"},  {"Pellow", "RX_VO_SKY_VANE_THEME_45"},
                                  {"Rindo", "RX_VO_SKY_VANE_THEME_46"}, {"Jantz", "RX_VO_SKY_VANE_THEME_47"}},
      m_DefaultMapScreenshotMaterialSlot(std::make_shared<std::shared_ptr<Engine::Material>>()) {}

// Kept before any press can scale the body: MapButtonDown and MapButtonUp both work from this
// value, which stays at 1 in each axis when the template has no body.
void MapVisual::Awake() {
    if (Engine::Transform* body = m_Visual.get()) m_VisualOriginalScale = body->localScale();
}

// Moves the pretend download on; when the timer ends, its OnDone shows the track.
void MapVisual::Update() { m_LoadingTimer.Update(); }

void MapVisual::OnDestroy() { CleanUp(); }

// A null object is skipped, so callers can pass template references that may be unset without
// checking them.
void MapVisual::ShowObject(Engine::GameObject* go, bool show) const {
    if (go != nullptr) go->SetActive(show);
}

// Switches the whole game object that carries the component, not just the component.
void MapVisual::ShowComponentObject(const Engine::Component* component, bool show) const {
    if (component != nullptr) component->gameObject()->SetActive(show);
}

// Stores the shown form, so "Sky_Loop" is kept as "Sky Loop". ShowLoadedWorldwideMap passes
// m_MapNameText itself back in: the assignment then leaves the string as it is and no underscore
// remains to replace.
void MapVisual::SetMapName(const std::string& name) {
    m_MapNameText = name;
    std::replace(m_MapNameText.begin(), m_MapNameText.end(), '_', ' ');
    if (auto* text = m_MapName.get()) text->UpdateText(m_MapNameText);
}

// The material is settled first because the texture is written into it. On a default card that is
// the shared material, so the texture shows on each card drawing with it.
void MapVisual::SetMapThumbnail(const std::shared_ptr<Engine::Texture>& texture, bool isDefaultScreenshot) {
    DuplicateMapScreenshotMaterial(isDefaultScreenshot);
    if (m_CurrentThumbnailMaterial) m_CurrentThumbnailMaterial->setMainTexture(texture);
}

void MapVisual::DuplicateMapScreenshotMaterial(bool isDefaultScreenshot) {
    Engine::MeshRenderer* renderer = m_MapScreenshot.get();
    if (renderer == nullptr) return;
    // Every copy is taken from the template's material, so a card set up
    // again starts from the template's colour, never from its last look.
    if (!m_OriginalThumbnailMaterial) m_OriginalThumbnailMaterial = renderer->sharedMaterial();
    // Without a renderer or a template material nothing is replaced, and the card keeps whatever
    // current material it had.
    if (!m_OriginalThumbnailMaterial) return;
    if (isDefaultScreenshot) {
        if (!m_DefaultMapScreenshotMaterialSlot)
            m_DefaultMapScreenshotMaterialSlot = std::make_shared<std::shared_ptr<Engine::Material>>();
        // A reference into the slot: the first default card to arrive fills it for all cards
        // holding the same slot, and later ones find it filled and make no copy.
        std::shared_ptr<Engine::Material>& shared = *m_DefaultMapScreenshotMaterialSlot;
        if (!shared) shared = std::make_shared<Engine::Material>(*m_OriginalThumbnailMaterial);
        // With no copy of its own, a default card is also passed over by SetDarkOverlay.
        m_MapScreenshotMaterialCopy.reset();
        m_CurrentThumbnailMaterial = shared;
    } else {
        // A copy per card keeps this card's texture and darkening off the template's material and
        // off other cards.
        m_MapScreenshotMaterialCopy = std::make_shared<Engine::Material>(*m_OriginalThumbnailMaterial);
        m_CurrentThumbnailMaterial = m_MapScreenshotMaterialCopy;
    }
    renderer->setMaterial(m_CurrentThumbnailMaterial);
}

// Characters count from 1 and sprites from 0. With six sprites, character 6 picks sprite 5, while
// 0 and 7 both return without a change.
void MapVisual::TryEnableCharacterIcons(int character) {
    Sprites::TamselSprite* icon = _characterIconTamselSprite.get();
    if (icon == nullptr || character < 1 || !icon->AtlasData()) return;
    if (icon->AtlasData()->SpriteCount() < character) return;
    icon->SetSpriteId(character - 1);
    icon->gameObject()->SetActive(true);
}

// Swaps the empty slot's background against the parts of a real track. The upload button shown
// here is provisional: SetUploadVisualStatus decides on it later with more conditions.
void MapVisual::EnableCreateNewTrack(bool enable, bool isWorldwideMap) {
    m_IsNewMap = enable;
    ShowComponentObject(m_CreateNewTrackBackground.get(), enable);
    ShowComponentObject(m_MapScreenshot.get(), !enable);
    ShowComponentObject(m_UploadButton.get(), !enable);
    ShowComponentObject(m_MapName.get(), !enable);
    ShowComponentObject(m_MapFrame.get(), !enable);
    // The counter needs both a real track and a world track; the player's unshared tracks have
    // none.
    ShowObject(m_LikeCounter.get(), !enable && isWorldwideMap);
}

// Turning this off hides the overlay but does not lighten the thumbnail; the template's colour
// returns with the fresh copy that the next SetMapThumbnail makes.
void MapVisual::EnableDisconnectedTrack(bool enable) {
    m_IsDisconnectedTrack = enable;
    if (enable) SetDarkOverlay();
    ShowObject(m_DisconnectedTrack.get(), enable);
}

void MapVisual::SetDarkOverlay() {
    // Only the card's own copy darkens: the shared default material is left
    // alone, and the colour is halved from the template's, so a card set up
    // again is no darker than the first time.
    if (!m_MapScreenshotMaterialCopy || !m_OriginalThumbnailMaterial) return;
    // Each colour channel is halved, so 0.8 becomes 0.4, while alpha is forced to 1 whatever the
    // template has.
    Engine::Color colour = m_OriginalThumbnailMaterial->GetColor(COLOR_SHADER_PROPERTY_KEY);
    colour.r *= 0.5f;
    colour.g *= 0.5f;
    colour.b *= 0.5f;
    colour.a = 1.0f;
    m_MapScreenshotMaterialCopy->SetColor(COLOR_SHADER_PROPERTY_KEY, colour);
}

void MapVisual::AddButtonResponses(bool add) {
    UI::UIButton* button = m_MapButton.get();
    if (button == nullptr) return;
    const Tamsel::Delegate<void()> down(this, &MapVisual::MapButtonDown);
    const Tamsel::Delegate<void()> up(this, &MapVisual::MapButtonUp);
    const Tamsel::Delegate<void()> fired(this, &MapVisual::OnButtonFired);
    // Removed before any adding, so that setting a card up again does not register it twice and
    // run each response twice per tap. A call with `add` false stops after this.
    button->ButtonDownResponse.Remove(down);
    button->ButtonUpResponse.Remove(up);
    button->ButtonCancelResponse.Remove(up);
    button->ButtonFiredResponse.Remove(fired);
    if (!add) return;
    button->ButtonDownResponse.Add(down);
    button->ButtonUpResponse.Add(up);
    // A cancelled press ends like a released one; otherwise the card would stay scaled down.
    button->ButtonCancelResponse.Add(up);
    button->ButtonFiredResponse.Add(fired);
}

// Relies on EnableCreateNewTrack having stored m_IsNewMap for this record. On an empty slot with
// the button disabled, the responses stay off, so there is no press scaling and no character line.
void MapVisual::SetupMapButton() {
    AddButtonResponses(false);
    if (m_IsNewMap && m_DisableButtonWhenEmpty) {
        if (UI::UIButton* button = m_MapButton.get()) button->MuteSFX = true;
        return;
    }
    AddButtonResponses(true);
}

// Only a world track that is not one of the player's own goes through the pretend download; the
// others just have the loading parts hidden. The wish for a like button is stored here and acted
// on when the download ends.
void MapVisual::SetLoadingMap(bool isWorldwideMap, bool isUserCreatedMap, bool showLikeButton) {
    if (RXSeasonalVisualsManager* seasonal = m_RxSeasonalVisualsManager.get()) seasonal->Initialize();
    m_ShowLikeButton = showLikeButton && !isUserCreatedMap;
    if (!isWorldwideMap || isUserCreatedMap) {
        ShowObject(m_LoadingText.get(), false);
        ShowObject(m_LoadingBackground.get(), false);
    } else {
        // A world track "downloads" for a moment before it shows.
        EnableCreateNewTrack(false, true);
        EnableDisconnectedTrack(false);
        ShowObject(m_LoadingBackground.get(), true);
        ShowObject(m_LoadingText.get(), true);
        if (Engine::Transform* dots = m_LoadingIcon.get()) {
            // The turning never ends by itself, so an earlier one is stopped before a new one
            // starts on the same dots.
            m_DotsRotationTweener.Kill();
            // One full turn per second, added to the angle already reached. Linear easing with
            // incremental loops keeps the speed even, with no jump where one turn meets the next.
            m_DotsRotationTweener =
                Engine::Tweening::DOLocalRotate(dots, {0.0f, 0.0f, 360.0f}, DURATION_PER_FULL_ROTATION,
                                                Engine::Tweening::RotateMode::LocalAxisAdd)
                    .SetEase(Engine::Tweening::Ease::Linear)
                    .SetLoops(-1, Engine::Tweening::LoopType::Incremental);
        }
        // EnableCreateNewTrack above has just switched these parts on, so they can only be hidden
        // after it.
        ShowComponentObject(m_MapFrame.get(), false);
        ShowComponentObject(m_MapName.get(), false);
        ShowComponentObject(m_MapScreenshot.get(), false);
        ShowObject(m_LikeCounter.get(), false);
        m_LoadingTimer.SetIsHandlingPauseManager(true);
        // The callback holds a bare `this`, which is why CleanUp empties it.
        m_LoadingTimer.OnDone = [this] { ShowLoadedWorldwideMap(); };
        // A random wait between 0.25 and 2 seconds, drawn for each card, so cards set up together
        // need not appear together.
        m_LoadingTimer.Start(Engine::Random::Range(MINIMUM_LOADING_TIME, MAXIMUM_LOADING_TIME));
    }
    // Hidden on both paths; only ShowLoadedWorldwideMap turns it on.
    ShowComponentObject(m_LikeButton.get(), false);
}

// Undoes what SetLoadingMap hid. The like button is the one part that depends on a condition, the
// flag stored when loading began.
void MapVisual::ShowLoadedWorldwideMap() {
    ShowObject(m_LoadingBackground.get(), false);
    ShowObject(m_LoadingText.get(), false);
    ShowComponentObject(m_MapFrame.get(), true);
    ShowComponentObject(m_MapName.get(), true);
    ShowComponentObject(m_MapScreenshot.get(), true);
    if (m_ShowLikeButton) ShowComponentObject(m_LikeButton.get(), true);
    ShowObject(m_LikeCounter.get(), true);
    m_DotsRotationTweener.Kill();
    // Writes the name again now that its text object is active.
    SetMapName(m_MapNameText);
}

// Has to run after EnableCreateNewTrack, which shows the button on any card that is not empty, and
// narrows that down to tracks neither online nor disconnected.
void MapVisual::SetUploadVisualStatus(bool isUploadedOnline, bool isDisconnected) {
    ShowComponentObject(m_UploadButton.get(), !isUploadedOnline && !m_IsNewMap && !isDisconnected);
}

// The two flags together mean a track found online that is also among the player's saved ones;
// only that pairing takes the shared frame.
void MapVisual::SetSharedTrackStatus(bool isUserCreatedMap, bool isWorldwideMap) {
    if (!isUserCreatedMap || !isWorldwideMap) return;
    if (Sprites::TamselSprite* frame = m_MapFrame.get()) frame->SwitchSprite(SHARED_MAP_FRAME_SPRITE);
}

// Every entry is switched, on or off, so a decoration from the card's former track disappears when
// the season differs.
void MapVisual::SetSeasonalStatus(RXMainMenu::SeasonalID seasonalID) {
    for (const VisualPerSeason& visual : m_VisualPerSeasons)
        ShowObject(visual.m_Visual.get(), visual.m_SeasonalID == seasonalID);
}

void MapVisual::SetLikeCount(int count) {
    if (auto* text = m_LikeCounterText.get()) text->UpdateText(std::to_string(count));
}

bool MapVisual::IsLikeCounterAnimating() const { return m_LikeCounterUpdatedAnimSequence.IsActive(); }

void MapVisual::TriggerLikeCounterUpdatedAnimation() {
    m_LikeCounterUpdatedAnimSequence.Kill();
    Engine::GameObject* counter = m_LikeCounter.get();
    if (counter == nullptr) return;
    Engine::Transform* transform = counter->transform();
    const Engine::Vector3 scale = transform->localScale();
    if (HintUIButtonEffect* hint = m_LikeCounterHintUIButtonEffect.get()) hint->StartIdleHint();
    // Both halves are built from the scale read above: from 1 the counter grows to 1.5 in half a
    // second and takes another half to return to 1.
    m_LikeCounterUpdatedAnimSequence =
        Engine::Tweening::Tweens::NewSequence()
            .Append(Engine::Tweening::DOScale(transform, scale * LIKEE_COUNT_UPDATED_ANIM_SCALE_MULTIPLIER,
                                              kLikeCounterHalfDuration))
            .Append(Engine::Tweening::DOScale(transform, scale, kLikeCounterHalfDuration));
}

// Takes the frame and like counter off the card while the upload sequence has it, and puts both
// back afterwards.
void MapVisual::SetupForUploadSequence(bool enable) {
    ShowComponentObject(m_MapFrame.get(), !enable);
    ShowObject(m_LikeCounter.get(), !enable);
}

// A second press before the release is ignored. The scale is taken from the original and not from
// the current one, so presses cannot add up: a body of scale 1 goes to 0.85.
void MapVisual::MapButtonDown() {
    if (m_IsMapScreenScaledDown) return;
    m_IsMapScreenScaledDown = true;
    if (Engine::Transform* body = m_Visual.get())
        body->setLocalScale(m_VisualOriginalScale * MAP_BUTTON_DOWN_SCALE_MULTIPLIER);
}

// Also answers the button's cancel. It does not ask whether the card was pressed, since writing
// the original scale again changes nothing on a card at rest.
void MapVisual::MapButtonUp() {
    m_IsMapScreenScaledDown = false;
    if (Engine::Transform* body = m_Visual.get()) body->setLocalScale(m_VisualOriginalScale);
}

void MapVisual::OnButtonFired() {
    const Sprites::TamselSprite* icon = _characterIconTamselSprite.get();
    if (icon == nullptr || !icon->gameObject()->activeInHierarchy()) return;
    // The character is recognised by its name appearing anywhere in the current sprite's name,
    // with case counting. The first match plays its line and ends the search; a sprite matching no
    // name stays silent.
    for (const auto& [name, voiceOver] : _charactersAvailableForIcon) {
        if (icon->CurrentSprite().find(name) == std::string::npos) continue;
        VOController::PlayVoiceOver(voiceOver, {}, kCharacterVoiceOverGuard);
        return;
    }
}

void MapVisual::KillTweens() {
    m_LikeCounterUpdatedAnimSequence.Kill();
    m_DotsRotationTweener.Kill();
}

// Run by OnDestroy but also open to callers. The template material and the default slot are kept,
// so a later set-up can still build its thumbnail.
void MapVisual::CleanUp() {
    if (RXSeasonalVisualsManager* seasonal = m_RxSeasonalVisualsManager.get()) seasonal->CleanUp();
    AddButtonResponses(false);
    // The card's own material goes with it; the shared default one stays
    // with its owner, the scroller, while other cards still draw with it.
    m_MapScreenshotMaterialCopy.reset();
    // Lets go of this card's reference only; a shared material lives on through the slot.
    m_CurrentThumbnailMaterial.reset();
    KillTweens();
    // Without this the timer could still call back into a card that has been cleaned up.
    m_LoadingTimer.OnDone = nullptr;
}

void MapVisual::VisualPerSeason::DescribeFields(Engine::FieldTable<VisualPerSeason>& f) {
    f.Field("m_SeasonalID", &VisualPerSeason::m_SeasonalID);
    f.Field("m_Visual", &VisualPerSeason::m_Visual);
}

// Covers the references and the one switch set in the template. The materials, flags, tweens and
// timer are left out because the card builds them while it runs.
void MapVisual::DescribeFields(Engine::FieldTable<MapVisual>& f) {
    f.Field("m_Visual", &MapVisual::m_Visual);
    f.Field("m_MapName", &MapVisual::m_MapName);
    f.Field("m_MapScreenshot", &MapVisual::m_MapScreenshot);
    f.Field("m_DisconnectedTrack", &MapVisual::m_DisconnectedTrack);
    f.Field("m_CreateNewTrackBackground", &MapVisual::m_CreateNewTrackBackground);
    f.Field("m_MapFrame", &MapVisual::m_MapFrame);
    f.Field("m_VisualPerSeasons", &MapVisual::m_VisualPerSeasons);
    f.Field("m_MapButton", &MapVisual::m_MapButton);
    f.Field("m_MapHintUIButtonEffect", &MapVisual::m_MapHintUIButtonEffect);
    f.Field("m_UploadButton", &MapVisual::m_UploadButton);
    f.Field("m_LikeButton", &MapVisual::m_LikeButton);
    f.Field("m_LikeCounter", &MapVisual::m_LikeCounter);
    f.Field("m_LikeCounterText", &MapVisual::m_LikeCounterText);
    f.Field("m_LikeCounterTextMesh", &MapVisual::m_LikeCounterTextMesh);
    f.Field("m_LikeIcon", &MapVisual::m_LikeIcon);
    f.Field("m_LikeCounterHintUIButtonEffect", &MapVisual::m_LikeCounterHintUIButtonEffect);
    f.Field("m_LoadingBackground", &MapVisual::m_LoadingBackground);
    f.Field("m_LoadingIcon", &MapVisual::m_LoadingIcon);
    f.Field("m_LoadingText", &MapVisual::m_LoadingText);
    f.Field("m_DisableButtonWhenEmpty", &MapVisual::m_DisableButtonWhenEmpty);
    f.Field("m_RxSeasonalVisualsManager", &MapVisual::m_RxSeasonalVisualsManager);
    f.Field("_characterIconTamselSprite", &MapVisual::_characterIconTamselSprite);
}

}  // namespace Tamsel::Racing
