/*
 * Drives card selection, the first-use reveal and the shine with tween sequences and flags kept in
 * the save data. A tap travels from the button to OnUIButtonFired, through m_OnTapped to the
 * tray's OnCardTapped, which sets the highlights and has the builder context switch the tray's
 * items. While the first-use flag is unsaved, Init shrinks the first-use card out of sight and
 * remembers its parent and place, and TryFTUXForRecentCard relies on both to fly it back. The
 * stored callback _onFTUXDone doubles as the sign that the next tap ends the onboarding.
 */
#include "game/builder/ThemeTray.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/FTUXController.h"
#include "game/builder/ThemesAsset.h"
#include "game/framework/animation/BouncyScale.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/rendering/BuilderModeCameraController.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, ThemeTray::VO_INTRO_01, ThemeTray::VO_INTRO_02, ThemeTray::VO_INTRO_03,
                     ThemeTray::VO_INTRO_04);

namespace {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

const Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Without an FTUXController service nothing is skipped, and only the saved flag decides whether
// the reveal is still due.
bool SkipFtuxByConfiguration() {
    const auto* ftux = RacingServices::Get<FTUXController>();
    return ftux != nullptr && ftux->SkipFtuxConfigActive();
}

// A flag that was never saved and a missing save manager both read as false, so the badge counts
// as unseen and the reveal as pending.
bool LoadSavedFlag(std::string_view key) {
    auto* saves = Saving::SaveManager::Instance();
    return saves != nullptr && saves->Load(key, false);
}

// Flags are only ever raised here, never lowered. Without a save manager the write is dropped
// silently.
void SaveFlag(std::string_view key) {
    if (auto* saves = Saving::SaveManager::Instance()) saves->Save(key, true);
}

}  // namespace

// --- The shine ------------------------------------------------------------------------

void ShineSequence::Initialize() {
    _permaShineRepeatTimer.SetIsHandlingPauseManager(true);
    // The timer's end starts the next shine, and the shine's last callback starts the timer again,
    // so the two keep each other going while m_IsRunning holds.
    _permaShineRepeatTimer.OnDone = [this] { RunShine(); };
}

void ShineSequence::StartSequence() {
    // Raised before the shine is built, because the shine's end callback reads it to decide
    // whether to start the next wait.
    m_IsRunning = true;
    RunShine();
    // A wait left over from an earlier cycle would otherwise run out and cut into the shine just
    // started.
    _permaShineRepeatTimer.Stop();
}

// Plays one pass of 1 s, replacing a pass still under way. With the 3 s wait after it, a new pass
// begins about every 4 s.
void ShineSequence::RunShine() {
    _permaShineSequence.Kill();
    ++m_ShinesPlayed;
    std::shared_ptr<Engine::Material> material =
        _permaShineFX ? _permaShineFX->sharedMaterial() : std::shared_ptr<Engine::Material>();
    auto sequence = Tweens::NewSequence();
    if (material) {
        std::weak_ptr<Engine::Material> weak = material;
        // The offset runs from wherever the material stands to 1. After a finished pass that is a
        // sweep from -1 to 1.
        auto offset = Tweens::To<float>([weak] { return weak.lock() ? weak.lock()->mainTextureOffset().x : 0.0f; },
                                        [weak](float x) {
                                            if (auto m = weak.lock()) m->setMainTextureOffset({x, 0.0f});
                                        },
                                        1.0f, 1.0f);
        auto alpha = [weak](float to, float duration) {
            return Tweens::To<float>([weak] { return weak.lock() ? weak.lock()->color().a : 0.0f; },
                                     [weak](float a) {
                                         if (auto m = weak.lock()) m->setColor({1.0f, 1.0f, 1.0f, a});
                                     },
                                     to, duration);
        };
        sequence.Append(offset.SetEase(Ease::InOutSine));
        // The alpha rises from 0 to 0.4 s, holds, and falls from 0.6 to 1.0 s, so the fade-out
        // ends together with the 1 s sweep.
        sequence.Insert(0.0f, alpha(1.0f, 0.4f));
        sequence.Insert(0.6f, alpha(0.0f, 0.4f));
    } else {
        // With no renderer or material, an empty second keeps the rhythm, and the pass still
        // counts in m_ShinesPlayed.
        sequence.AppendInterval(1.0f);
    }
    // Leaves the material transparent and back at offset -1, ready for the next sweep, before the
    // wait begins.
    sequence.AppendCallback([this, material] {
        if (material) {
            material->setColor({1.0f, 1.0f, 1.0f, 0.0f});
            material->setMainTextureOffset({-1.0f, 0.0f});
        }
        if (m_IsRunning) _permaShineRepeatTimer.Start();
    });
    _permaShineSequence = sequence;
}

void ShineSequence::StopSequence() {
    // Lowered before the completing kill, so that the end callback resets the material without
    // starting another wait.
    m_IsRunning = false;
    _permaShineSequence.Kill(true);
    _permaShineRepeatTimer.Stop();
}

void ShineSequence::Dispose() {
    m_IsRunning = false;
    _permaShineRepeatTimer.Stop();
    // Drops the callback that captures this. Initialize has to run again before the timer can
    // trigger another shine.
    _permaShineRepeatTimer.OnDone = nullptr;
    _permaShineSequence.Kill();
}

void ShineSequence::Update() { _permaShineRepeatTimer.Update(); }

void ShineSequence::DescribeFields(Engine::FieldTable<ShineSequence>& f) {
    f.Field("_permaShineFX", &ShineSequence::_permaShineFX);
}

// --- A card ---------------------------------------------------------------------------

void ThemeTrayCard::SetParts(const std::shared_ptr<ThemesAsset>& themes, UI::UIButton* button,
                             Sprites::TamselSprite* background, Engine::GameObject* newIcon, ShineSequence* shine) {
    m_ThemesAsset = themes;
    m_Button = button;
    m_ButtonBackground = background;
    m_NewIcon = newIcon;
    _shineSequence = shine;
}

// Sets the starting highlight, then the badge and the shine. Only the card of the latest theme
// gets past the early return below; the others just have their badge hidden.
void ThemeTrayCard::Init(eTrayTheme highlight) {
    // m_Wired keeps a repeated Init from subscribing twice, which would handle each tap twice.
    // CleanUp clears it, so the card can be wired again.
    if (UI::UIButton* button = m_Button.get(); button != nullptr && !m_Wired) {
        m_Wired = true;
        button->ButtonFiredResponse.Add({this, &ThemeTrayCard::OnUIButtonFired});
    }
    if (m_Theme == highlight)
        Select();
    else
        UnSelect();
    Engine::GameObject* badge = m_NewIcon.get();
    if (m_Theme != ThemesAsset::GetLatestTheme()) {
        if (badge != nullptr) badge->SetActive(false);
        return;
    }
    if (!LoadSavedFlag(ThemesAsset::GetThemeSaveKey())) {
        if (badge != nullptr) badge->SetActive(true);
        if (BouncyScale* bounce = m_NewIconBouncy.get()) bounce->Initialize(true);
    } else if (badge != nullptr) {
        badge->SetActive(false);
    }
    if (ShineSequence* shine = _shineSequence.get()) {
        shine->Initialize();
        shine->StartSequence();
    }
}

void ThemeTrayCard::CleanUp() {
    m_OnTapped = nullptr;
    if (UI::UIButton* button = m_Button.get(); button != nullptr && m_Wired)
        button->ButtonFiredResponse.Remove({this, &ThemeTrayCard::OnUIButtonFired});
    m_Wired = false;
    if (ShineSequence* shine = _shineSequence.get()) shine->Dispose();
}

void ThemeTrayCard::Select() {
    m_IsSelected = true;
    // With an empty sprite key the background keeps its current sprite, while m_IsSelected changes
    // all the same. UnSelect follows the same rule.
    if (Sprites::TamselSprite* background = m_ButtonBackground.get())
        if (!m_ButtonBackground_HighlightKey.empty()) background->SetCurrentSprite(m_ButtonBackground_HighlightKey);
}

void ThemeTrayCard::UnSelect() {
    m_IsSelected = false;
    if (Sprites::TamselSprite* background = m_ButtonBackground.get())
        if (!m_ButtonBackground_Key.empty()) background->SetCurrentSprite(m_ButtonBackground_Key);
}

bool ThemeTrayCard::IsNewIconShown() const {
    const Engine::GameObject* badge = m_NewIcon.get();
    return badge != nullptr && badge->activeSelf();
}

// Shares one effect component with SetPulsingEffectActive, so each of them sets the repeat flag
// before starting the hint.
void ThemeTrayCard::PulseOnce() {
    if (PulsingSpriteUIButtonEffects* pulse = m_PulsingEffect.get()) {
        pulse->SetRepeating(false);
        pulse->StartIdleHint();
    }
}

// The bounce and the shine are touched only while the badge is visible, so a caller that also
// hides the badge must turn the effect off first. Switching off stops the pulse and the bounce but
// not the shine.
void ThemeTrayCard::SetPulsingEffectActive(bool isActive) {
    PulsingSpriteUIButtonEffects* pulse = m_PulsingEffect.get();
    BouncyScale* bounce = m_NewIconBouncy.get();
    if (isActive) {
        if (pulse != nullptr) {
            pulse->SetRepeating(true);
            pulse->StartIdleHint();
        }
        if (IsNewIconShown()) {
            if (bounce != nullptr) bounce->StartBounce([bounce] { bounce->StartBounce(4.0f); });
            if (ShineSequence* shine = _shineSequence.get()) shine->StartSequence();
        }
    } else {
        if (pulse != nullptr) pulse->StopIdleHint();
        if (IsNewIconShown() && bounce != nullptr) bounce->StopBounce(true);
    }
}

// A toggle, not a setter: it has to be called in pairs to bring the card back. The colour follows
// the present tint, while the enabled flag is simply inverted.
void ThemeTrayCard::ChangeToGrayscale() {
    if (Sprites::TamselSprite* background = m_ButtonBackground.get()) {
        const Engine::Color c = background->Color();
        // Squared distance from white, with a tiny tolerance for float error. White gives 0 and
        // turns grey; grey (0.5, 0.5, 0.5, 1) gives 3 x 0.25 = 0.75 and turns white, as does any
        // other tint.
        const float d = (c.r - kWhite.r) * (c.r - kWhite.r) + (c.g - kWhite.g) * (c.g - kWhite.g) +
                        (c.b - kWhite.b) * (c.b - kWhite.b) + (c.a - kWhite.a) * (c.a - kWhite.a);
        background->SetColor(d < 1e-10f ? kGrey : kWhite);
    }
    if (UI::UIButton* button = m_Button.get()) button->SetEnabled(!button->IsEnabled);
}

void ThemeTrayCard::OnUIButtonFired() {
    if (const ThemesAsset* themes = m_ThemesAsset.get())
        if (const auto* data = themes->GetDataForTheme(m_Theme); data != nullptr && !data->m_SFX.empty())
            if (auto* audio = ::Tamsel::Audio::AudioManager::Instance()) audio->PlaySFX(data->m_SFX, false, 0.0f, 1.0f);
    // The tray hears of the tap before the badge is hidden. OnCardTapped may call
    // SetPulsingEffectActive(false), which stops the badge's bounce only while the badge is still
    // active.
    if (m_OnTapped) m_OnTapped(m_Theme);
    if (IsNewIconShown()) {
        m_NewIcon->SetActive(false);
        // Remembers that the badge was seen, so the next Init hides it. The key is the same one
        // Init reads.
        SaveFlag(ThemesAsset::GetThemeSaveKey());
        if (ShineSequence* shine = _shineSequence.get()) shine->StopSequence();
    }
}

void ThemeTrayCard::DescribeFields(Engine::FieldTable<ThemeTrayCard>& f) {
    f.Field("m_Theme", &ThemeTrayCard::m_Theme);
    f.Field("m_ThemesAsset", &ThemeTrayCard::m_ThemesAsset);
    f.Field("m_Button", &ThemeTrayCard::m_Button);
    f.Field("m_PulsingEffect", &ThemeTrayCard::m_PulsingEffect);
    f.Field("_shineSequence", &ThemeTrayCard::_shineSequence);
    f.Field("m_ButtonBackground", &ThemeTrayCard::m_ButtonBackground);
    f.Field("m_ButtonBackground_Key", &ThemeTrayCard::m_ButtonBackground_Key);
    f.Field("m_ButtonBackground_HighlightKey", &ThemeTrayCard::m_ButtonBackground_HighlightKey);
    f.Field("m_NewIcon", &ThemeTrayCard::m_NewIcon);
    f.Field("m_NewIconBouncy", &ThemeTrayCard::m_NewIconBouncy);
}

// --- The tray -------------------------------------------------------------------------

BuilderModeContext* ThemeTray::Context() const { return m_ContextRef.get(); }

void ThemeTray::SetContext(BuilderModeContext* context) { m_ContextRef = context; }

bool ThemeTray::IsFTUXDone() const { return LoadSavedFlag(THEME_TRAY_FTUX_KEY) || SkipFtuxByConfiguration(); }

// With the reveal pending, Init(DINO) highlights the DINO card but first asks the context for
// DEFAULT. The sequence built by SetTrayForFTUX then calls OnCardTapped(DINO), which switches the
// items. With the reveal done, DINO is requested directly, with the last argument true.
void ThemeTray::Init(eTrayTheme highlight) {
    for (const auto& entry : _cards)
        if (ThemeTrayCard* card = entry.get()) {
            card->Init(highlight);
            card->m_OnTapped = [this](eTrayTheme theme) { OnCardTapped(theme); };
        }
    if (!IsFTUXDone()) {
        SetTrayForFTUX(highlight);
        highlight = eTrayTheme::DEFAULT;
    }
    if (BuilderModeContext* context = Context()) {
        context->SetThemeTabTelemetry(0, Engine::EnumToString(highlight));
        context->SwitchThemeTrayItems(highlight, false, highlight != eTrayTheme::DEFAULT);
    }
}

// Takes the first-use card out of the row until the reveal.
void ThemeTray::SetTrayForFTUX(eTrayTheme highlight) {
    m_CardSequence.Kill(true);
    ThemeTrayCard* card = m_FtuxCard.get();
    if (card == nullptr) return;
    Engine::Transform* cardTransform = card->transform();
    // Parent and local position are read before the card moves to the anchor, since the reveal
    // returns it to exactly these. Running this again before the fly-back would record the anchor
    // as the card's home.
    m_CardLocalPosition = cardTransform->localPosition();
    m_CardParent = cardTransform->parent();
    auto sequence = Tweens::NewSequence();
    if (Engine::Transform* anchor = m_CardAnchor.get()) {
        cardTransform->SetParent(anchor, true);
        // Zero-length tweens put the card at the anchor with no size as soon as the sequence runs.
        // Without an anchor the card stays in place and is only scaled to 0.
        sequence.Append(Engine::Tweening::DOScale(cardTransform, 0.0f, 0.0f));
        sequence.Join(Engine::Tweening::DOMove(cardTransform, anchor->position(), 0.0f));
    } else {
        cardTransform->setLocalScale({0.0f, 0.0f, 0.0f});
    }
    if (highlight != eTrayTheme::DEFAULT) sequence.AppendCallback([this, highlight] { OnCardTapped(highlight); });
    m_CardSequence = sequence;
}

// Also called from code, by the sequence of SetTrayForFTUX, and not just by a finger. A theme that
// no card carries leaves every card unselected.
void ThemeTray::OnCardTapped(eTrayTheme theme) {
    for (const auto& entry : _cards)
        if (ThemeTrayCard* card = entry.get()) {
            if (card->Theme() == theme)
                card->Select();
            else
                card->UnSelect();
        }
    ThemeTrayCard* ftuxCard = m_FtuxCard.get();
    if (ftuxCard != nullptr && ftuxCard->Theme() == theme) {
        ftuxCard->SetPulsingEffectActive(false);
        // Set by EnableFtuxCardCallToAction, so these two lines follow only a tap that comes after
        // the call to action, and only on the first-use card.
        if (m_PlayVOOnTap) {
            VOController::PlayVoiceOverQueuedOnce(VO_INTRO_03);
            VOController::PlayVoiceOverQueuedOnce(VO_INTRO_04);
            m_PlayVOOnTap = false;
        }
    }
    if (BuilderModeContext* context = Context()) context->SwitchThemeTrayItems(theme, true, false);
    // A stored callback means the reveal is waiting for its tap. The second ToggleOtherCardsGrey
    // undoes the one made at the end of the reveal.
    if (_onFTUXDone) {
        SaveFlag(THEME_TRAY_FTUX_KEY);
        ToggleOtherCardsGrey();
        // Moved out and cleared before the call, so the callback runs once even if it leads back
        // into OnCardTapped, and one that it stores is not wiped afterwards.
        auto done = std::move(_onFTUXDone);
        _onFTUXDone = nullptr;
        done();
    }
}

void ThemeTray::ToggleOtherCardsGrey() {
    for (const auto& entry : _cards)
        if (ThemeTrayCard* card = entry.get(); card != nullptr && card != m_FtuxCard.get()) card->ChangeToGrayscale();
}

void ThemeTray::EnableFtuxCardCallToAction() {
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    if (ThemeTrayCard* card = m_FtuxCard.get()) card->SetPulsingEffectActive(true);
    VOController::PlayVoiceOverQueuedOnce(VO_INTRO_01);
    VOController::PlayVoiceOverQueuedOnce(VO_INTRO_02);
    m_PlayVOOnTap = true;
}

// Returns early when the onboarding is done or skipped, or when there is no first-use card; the
// callback is then neither stored nor run. With a delay of 0.5 s the card grows from 0.5 to 1.5 s,
// the panel returns at 3.5 s, and the card flies home from 4.3 to 4.7 s.
void ThemeTray::TryFTUXForRecentCard(EliteUIPanel* themeTrayPanel, float delay, std::function<void()> callback) {
    if (IsFTUXDone() || SkipFtuxByConfiguration()) return;
    ThemeTrayCard* card = m_FtuxCard.get();
    if (card == nullptr) return;
    if (themeTrayPanel != nullptr) themeTrayPanel->HideImmediate(true);
    if (!Input::TouchManager::IsInstanceNull()) {
        // Ends the touches in progress, then blocks new ones for the whole reveal.
        // EnableFtuxCardCallToAction, in the sequence's last callback, lets them in again.
        Input::TouchManager::Instance()->CancelAllTouches();
        Input::TouchManager::Instance()->SetIsHandlingTouches(false);
    }
    m_CardSequence.Kill(true);
    Engine::Transform* cardTransform = card->transform();
    // Only the first particle system decides where the card appears, 1 unit lower in z than the
    // rays. All of them are played and stopped below.
    if (!m_FtuxGodraysParticles.empty())
        if (const Engine::ParticleSystem* rays = m_FtuxGodraysParticles.front().get()) {
            const Engine::Vector3 at = rays->transform()->position();
            cardTransform->setPosition({at.x, at.y, at.z - 1.0f});
        }
    cardTransform->setLocalScale({0.0f, 0.0f, 0.0f});
    auto sequence = Tweens::NewSequence();
    if (delay > 0.0f) sequence.AppendInterval(delay);
    sequence.AppendCallback([this, card] {
        card->Select();
        for (const auto& rays : m_FtuxGodraysParticles)
            if (Engine::ParticleSystem* system = rays.get()) system->Play();
    });
    sequence.Append(Engine::Tweening::DOScale(cardTransform, 3.0f, 1.0f).SetEase(Ease::OutBounce));
    // Insert times count from the start of the sequence, so the delay is added: 0.5 s gives 0.8 s,
    // which is 0.3 s into the growth. A negative delay adds no interval above and therefore counts
    // as 0 here.
    if (_playSfxOnFtux && !_ftuxSfx.empty())
        sequence.InsertCallback(std::max(delay, 0.0f) + 0.3f, [this] {
            if (auto* audio = ::Tamsel::Audio::AudioManager::Instance()) audio->PlaySFX(_ftuxSfx, false, 0.0f, 1.0f);
        });
    sequence.AppendCallback([this] {
        for (const auto& rays : m_FtuxGodraysParticles)
            if (Engine::ParticleSystem* system = rays.get()) system->Stop();
    });
    sequence.AppendInterval(2.0f);
    sequence.AppendCallback([card, themeTrayPanel] {
        card->UnSelect();
        if (themeTrayPanel != nullptr) themeTrayPanel->Show(0.3f, false, true);
    });
    sequence.AppendInterval(0.8f);
    // The old parent has to be back before the move, because m_CardLocalPosition is measured in
    // that parent's space.
    sequence.AppendCallback([this, cardTransform] {
        if (Engine::Transform* parent = m_CardParent.get()) cardTransform->SetParent(parent, true);
    });
    sequence.Append(Engine::Tweening::DOLocalMove(cardTransform, m_CardLocalPosition, 0.4f));
    sequence.Join(Engine::Tweening::DOScale(cardTransform, 1.0f, 0.4f));
    sequence.AppendCallback([this] {
        ToggleOtherCardsGrey();
        EnableFtuxCardCallToAction();
        if (BuilderModeContext* context = Context())
            if (BuilderModeCameraController* camera = context->GetBuilderModeCameraController())
                camera->TriggerCameraShake({m_CameraShakeStrength, m_CameraShakeStrength, m_CameraShakeStrength},
                                           m_CameraShakeDuration);
    });
    // Stored only after the earlier sequence was completed above. A theme selection still pending
    // in that sequence would otherwise pass for the tap that ends the onboarding.
    if (callback) _onFTUXDone = std::move(callback);
    m_CardSequence = sequence;
}

void ThemeTray::PulseAllThemeCards() {
    for (const auto& entry : _cards)
        if (ThemeTrayCard* card = entry.get()) card->PulseOnce();
}

// Only forwards to the context; the cards' highlights stay as they are, unlike in OnCardTapped.
void ThemeTray::OnThemeTrayUpdated(eTrayTheme theme, bool useCallback, bool setTrayToSpecial) {
    if (BuilderModeContext* context = Context()) context->SwitchThemeTrayItems(theme, useCallback, setTrayToSpecial);
}

void ThemeTray::CleanUp() {
    for (const auto& entry : _cards)
        if (ThemeTrayCard* card = entry.get()) card->CleanUp();
    // Completes the sequence instead of dropping it, since the reveal's last step turns touch
    // handling back on.
    m_CardSequence.Kill(true);
    m_CardSequence = {};
    // Discarded without being run or saving the flag, so a reveal that was never tapped stays
    // pending for the next Init.
    _onFTUXDone = nullptr;
}

void ThemeTray::DescribeFields(Engine::FieldTable<ThemeTray>& f) {
    // The one entry here whose content name differs from its member, so renaming either side must
    // leave the string alone. Sequences, the remembered parent and position, and the callback are
    // runtime state and are not listed.
    f.Field("m_Context", &ThemeTray::m_ContextRef);
    f.Field("_cards", &ThemeTray::_cards);
    f.Field("m_FtuxCard", &ThemeTray::m_FtuxCard);
    f.Field("m_CardAnchor", &ThemeTray::m_CardAnchor);
    f.Field("m_FtuxGodraysParticles", &ThemeTray::m_FtuxGodraysParticles);
    f.Field("m_CameraShakeStrength", &ThemeTray::m_CameraShakeStrength);
    f.Field("m_CameraShakeDuration", &ThemeTray::m_CameraShakeDuration);
    f.Field("_playSfxOnFtux", &ThemeTray::_playSfxOnFtux);
    f.Field("_ftuxSfx", &ThemeTray::_ftuxSfx);
}

// --- The tray's scroll list -------------------------------------------------------------

void ThemeTrayScrollItemController::GetScrollDataItemColliderInfo(const UI::Scrollers::ScrollDataItem* dataItem,
                                                                  const Engine::GameObject* displayed,
                                                                  Engine::Vector3& size,
                                                                  Engine::Vector3& center) const {
    // The base fills in both results first. The code below replaces only the width and height, so
    // the depth and the centre stay the base's, as does everything for an item with no box or not
    // shown in the tray.
    ScrollItemController::GetScrollDataItemColliderInfo(dataItem, displayed, size, center);
    // The card's own box times the card's own scale: the reveal's growing and
    // shrinking counts once, whatever scale the list's parents carry.
    const auto* box =
        dataItem != nullptr ? dynamic_cast<const Engine::BoxCollider*>(dataItem->ItemCollider.get()) : nullptr;
    if (box == nullptr || !dataItem->ShowInTray) return;
    const Engine::Vector3 scale = dataItem->transform()->localScale();
    // A box 2 wide and 3 high at the reveal's full scale of 3 takes up 6 by 9; at scale 0 it takes
    // up no room.
    size.x = box->size().x * scale.x;
    size.y = box->size().y * scale.y;
}

void ThemeTrayScrollItemController::InitBehaviour() {
    // The base runs first, so the flag is set on the behaviour that is current once its setup is
    // done.
    ScrollItemController::InitBehaviour();
    if (UI::Scrollers::Behaviours::ScrollBehaviour* behaviour = CurrentScrollBehaviour())
        behaviour->SetIsScrollable(true);
}

}  // namespace Tamsel::Racing
