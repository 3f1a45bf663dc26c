/*
 * Runs one tab button of the tray: its selected look, its new-item badge, its repeating shine, and
 * its showing and hiding. Initialize connects the button and starts the shine; CleanUp disconnects
 * the callbacks and stops the shine again. A press travels from the UIButton through
 * OnButtonTrigger to the listeners of OnTrayTabTrigger, and the tab does not select itself.
 * SetSelected and UpdateIconVisualsToTheme each store their state and then call UpdateTabIcons,
 * which combines the two. The parts the tab refers to are mostly optional, and a missing one is
 * skipped.
 */
#include "game/builder/TrayTab.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/flow_ui/input/TouchHandler.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/utilities/DeviceInfo.h"

namespace Tamsel::Racing {

namespace {

// In seconds. The fade-in runs from 0 to 0.4 and the fade-out from 0.6 to 1.0, so the strip is
// fully visible in between and gone just as the sweep ends. A change to one value needs the others
// matched to it.
constexpr float kShineSweepDuration = 1.0f;
constexpr float kShineFadeDuration = 0.4f;
constexpr float kShineFadeOutStart = 0.6f;

void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& nodes, bool active) {
    for (const auto& node : nodes)
        if (Engine::GameObject* go = node.get()) go->SetActive(active);
}

}  // namespace

// --- Tab -------------------------------------------------------------------------------

TrayTab::TrayTab() = default;
TrayTab::~TrayTab() = default;

// Null without a button or without an icon on it; callers have to check.
Sprites::TamselSprite* TrayTab::IconSprite() const {
    const UI::UIButton* button = m_UIButton.get();
    return button != nullptr ? button->IconSprite.get() : nullptr;
}

void TrayTab::Initialize() {
    SetSelectedIconName();
    if (UI::UIButton* button = m_UIButton.get()) {
        // Removed before it is added, so that a second Initialize without a CleanUp does not make
        // one press fire twice.
        button->ButtonFiredResponse.Remove({this, &TrayTab::OnButtonTrigger});
        button->ButtonFiredResponse.Add({this, &TrayTab::OnButtonTrigger});
    }
    m_Initialized = true;
    if (m_PermaShineFX.get() != nullptr) {
        // Closes the shine's loop: DoPermaShineFX plays a sweep, OnPermaShineFXEnd starts the
        // timer, and the timer's OnDone plays the next sweep.
        m_PermaShineRepeatTimer.OnDone = [this] { DoPermaShineFX(); };
        DoPermaShineFX();
    }
}

// Undoes Initialize and also drops the handlers that a running ShowTab or HideTab left behind. The
// listeners of OnTrayTabTrigger are cleared too, so they must subscribe again before the tab is
// used again.
void TrayTab::CleanUp() {
    if (UI::UIButton* button = m_UIButton.get()) button->ButtonFiredResponse.Remove({this, &TrayTab::OnButtonTrigger});
    OnTrayTabTrigger.Clear();
    // The timer and the sequence start each other in turn, so both are stopped here; either one
    // left running would keep the loop going.
    m_PermaShineRepeatTimer.OnDone = nullptr;
    m_PermaShineRepeatTimer.Stop();
    m_PermaShineSequence.Kill();
    if (EliteUIPanel* panel = m_UIPanel.get()) panel->OnCompleteCallback.Remove({this, &TrayTab::OnHideComplete});
    if (Engine::Director* reveal = m_ShowTimeline.get())
        reveal->stopped.Remove({this, &TrayTab::OnShowTimelineStopped});
    m_Initialized = false;
}

// The repeat timer advances only through this call; without it the shine would play a single time.
void TrayTab::Update() { m_PermaShineRepeatTimer.Update(); }

void TrayTab::SetSelectedIconName() {
    // A filled selected name means that both names are set, either by the fields or by an earlier
    // call. Otherwise they are taken from the sprite shown now, so the first call has to come
    // while the icon still shows its unselected sprite.
    if (!m_SelectedIconSprite.empty()) return;
    const Sprites::TamselSprite* icon = IconSprite();
    if (icon == nullptr) return;
    m_SelectedIconSprite = std::string(icon->CurrentSprite()).append(SELECTED_ICON_SPRITE_SUFFIX);
    m_UnselectedIconSprite = icon->CurrentSprite();
}

void TrayTab::DoPermaShineFX() {
    // Ends a sweep that is still running, so that two sequences never drive the same material.
    m_PermaShineSequence.Kill();
    Engine::MeshRenderer* strip = m_PermaShineFX.get();
    if (strip == nullptr) return;
    const std::shared_ptr<Engine::Material> material = strip->material();
    if (material == nullptr) return;
    Engine::Material* shine = material.get();
    m_PermaShineSequence = Engine::Tweening::Tweens::NewSequence().SetTarget(static_cast<const Engine::Object*>(this));
    m_PermaShineSequence.Append(Engine::Tweening::DOOffset(shine, Engine::Vector2(1.0f, 0.0f), kShineSweepDuration)
                                    .SetEase(Engine::Tweening::Ease::InOutSine));
    // Insert places the fades at fixed times beside the sweep; with Append they would play after
    // it and the sequence would last longer.
    m_PermaShineSequence.Insert(
        0.0f, Engine::Tweening::DOColor(shine, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), kShineFadeDuration));
    m_PermaShineSequence.Insert(
        kShineFadeOutStart,
        Engine::Tweening::DOColor(shine, Engine::Color(1.0f, 1.0f, 1.0f, 0.0f), kShineFadeDuration));
    m_PermaShineSequence.OnComplete([this] { OnPermaShineFXEnd(); });
}

// Makes the strip transparent and moves it back to offset -1, so the next sweep crosses from -1 to
// 1. The timer starts even when the strip is gone; DoPermaShineFX then returns early and the loop
// ends there.
void TrayTab::OnPermaShineFXEnd() {
    if (Engine::MeshRenderer* strip = m_PermaShineFX.get())
        if (const std::shared_ptr<Engine::Material> material = strip->material()) {
            material->setColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
            material->setMainTextureOffset(Engine::Vector2(-1.0f, 0.0f));
        }
    m_PermaShineRepeatTimer.Start();
}

void TrayTab::SetSelected(bool selected) {
    // Set before the rest because UpdateTabIcons, called last, reads it.
    m_IsSelected = selected;
    // The strip shows only on a tab that is not selected; the loop itself is not stopped here.
    if (Engine::MeshRenderer* strip = m_PermaShineFX.get()) strip->gameObject()->SetActive(!selected);
    SetIconSelected(selected);
    SetAllActive(m_ShowOnSelectionGO, selected);
    SetAllActive(m_HideOnSelectionGO, !selected);
    if (m_MoveTabOnSelected)
        if (Engine::Transform* body = m_ButtonVisual.get())
            body->setLocalPosition(selected ? m_SelectedLocalPosition : m_UnselectedLocalPosition);
    if (m_ScaleTabIconOnSelected)
        if (Engine::Transform* icon = m_ButtonIcon.get()) {
            const float scale = selected ? m_IconSelectedScale : m_IconUnselectedScale;
            icon->setLocalScale(Engine::Vector3(scale, scale, scale));
        }
    UpdateTabIcons();
}

void TrayTab::SetIconSelected(bool selected) {
    // Makes sure the unselected name is recorded before the first switch, even if SetSelected
    // comes before Initialize. After the switch the original sprite name could no longer be read
    // from the icon.
    SetSelectedIconName();
    Sprites::TamselSprite* icon = IconSprite();
    if (icon == nullptr) return;
    icon->SwitchSprite(selected ? m_SelectedIconSprite : m_UnselectedIconSprite);
    icon->SetAlpha(selected ? SELECTED_ON_ICON_ALPHA : SELECTED_OFF_ICON_ALPHA);
}

// Places the icon by selection and theme. A selected tab hides the character icon and uses the
// selected position; an unselected one uses the unselected position, shifted sideways when the
// character icon is shown. The character icon is switched even if the tab icon is not set to move.
void TrayTab::UpdateTabIcons() {
    if (Engine::Transform* character = m_ButtonCharacterIcon.get())
        character->gameObject()->SetActive(m_ShowCharacterIcon && !m_IsSelected);
    if (!m_MoveTabIconOnSelected) return;
    Engine::Transform* icon = m_ButtonIcon.get();
    if (icon == nullptr) return;
    if (m_IsSelected) {
        icon->setLocalPosition(m_IconSelectedLocalPosition);
    } else if (m_ShowCharacterIcon) {
        // Works on a copy, so only x is replaced: y and z still come from the field, and the field
        // keeps its value for themes without the character icon.
        Engine::Vector3 position = m_IconUnselectedLocalPosition;
        position.x = DeviceInfo::DeviceType() == DeviceInfo::eDeviceType::IPAD ? CHARACTER_ICON_OFFSET_X_TABLET
                                                                               : CHARACTER_ICON_OFFSET_X_PHONE;
        icon->setLocalPosition(position);
    } else {
        icon->setLocalPosition(m_IconUnselectedLocalPosition);
    }
}

// Can come before or after SetSelected, since both end in UpdateTabIcons with the state stored so
// far.
void TrayTab::UpdateIconVisualsToTheme(ThemeTray::eTrayTheme theme) {
    m_ShowCharacterIcon = theme == ThemeTray::eTrayTheme::SKYVANE;
    UpdateTabIcons();
}

// A count below one is stored as 0 and turns the badge off: -3 gives 0. A count of 4 is stored but
// does not turn the badge on; that takes a call to EnableNewItemIcon.
void TrayTab::SetNewItemCount(int count) {
    m_NewItemCount = std::max(count, 0);
    if (count < 1) EnableNewItemIcon(false);
}

void TrayTab::EnableNewItemIcon(bool enable) {
    if (Engine::GameObject* badge = m_NewItemIcon.get()) badge->SetActive(enable);
    if (PulsingSpriteUIButtonEffects* pulse = m_PulsingEffects.get()) {
        if (enable)
            pulse->StartIdleHint();
        else
            pulse->StopIdleHint();
    }
}

void TrayTab::SetTabEnabled(bool enabled) { gameObject()->SetActive(enabled); }

// A tab without a button counts as not touchable, and SetIsTouchEnabled has no effect on it.
bool TrayTab::IsTouchEnabled() const {
    const UI::UIButton* button = m_UIButton.get();
    return button != nullptr && button->IsEnabled;
}

void TrayTab::SetIsTouchEnabled(bool enabled) {
    if (UI::UIButton* button = m_UIButton.get()) button->SetEnabled(enabled);
}

void TrayTab::ShowTab(bool snap) {
    gameObject()->SetActive(true);
    if (EliteUIPanel* panel = m_UIPanel.get()) {
        // A hide may still be running. Its handler is removed before the panel shows, so that its
        // late completion cannot switch the tab off again.
        panel->OnCompleteCallback.Remove({this, &TrayTab::OnHideComplete});
        panel->Show(0.0f, false, true);
    }
    // A snapped show plays no reveal and leaves the button's touch state as it was.
    if (snap) return;
    const Sprites::TamselSprite* icon = IconSprite();
    if (Sprites::TamselSprite* fake = m_FakeUIButton.get()) fake->SetColor(m_FakeUIButtonColor);
    if (Sprites::TamselSprite* fakeIcon = m_FakeUIButtonIcon.get()) {
        if (icon != nullptr) fakeIcon->SwitchSprite(icon->CurrentSprite());
        fakeIcon->SetColor(m_FakeUIButtonColor);
    }
    if (Sprites::TamselSprite* effect = m_EffectIcon.get()) effect->SwitchSprite(m_EffectIconSpriteName);
    // Without a reveal to wait for, the button takes presses at once.
    Engine::Director* reveal = m_ShowTimeline.get();
    if (reveal == nullptr) return;
    // Presses are off from here until the reveal's stopped event turns them on again through
    // OnShowTimelineStopped.
    SetIsTouchEnabled(false);
    reveal->stopped.Remove({this, &TrayTab::OnShowTimelineStopped});
    // Subscribed before Play, so that a stop reported at once is not missed; the Remove above
    // keeps it to one subscription when the tab is shown again.
    reveal->stopped.Add({this, &TrayTab::OnShowTimelineStopped});
    reveal->Play();
}

// Unsubscribes itself, so it answers one reveal only; the next ShowTab adds it again.
void TrayTab::OnShowTimelineStopped(Engine::Director* reveal) {
    if (reveal != nullptr) reveal->stopped.Remove({this, &TrayTab::OnShowTimelineStopped});
    OnShowTabTimelineDone();
}

void TrayTab::OnShowTabTimelineDone() { SetIsTouchEnabled(true); }

void TrayTab::HideTab(bool snap) {
    EliteUIPanel* panel = m_UIPanel.get();
    // Without an animation to wait for, the object is switched off at once. Otherwise it stays
    // active while the panel hides, and OnHideComplete switches it off.
    if (snap || panel == nullptr) {
        if (panel != nullptr) panel->Hide(0.0f, false, true);
        gameObject()->SetActive(false);
        return;
    }
    // Added before Hide, so that a panel that completes at once still reaches the handler.
    panel->OnCompleteCallback.Add({this, &TrayTab::OnHideComplete});
    panel->Hide(false, true);
}

void TrayTab::OnHideComplete(bool isHidden, EliteUIPanel* panel) {
    // The callback also reports completions that did not end hidden; the tab then stays active and
    // keeps waiting.
    if (!isHidden) return;
    if (panel != nullptr) panel->OnCompleteCallback.Remove({this, &TrayTab::OnHideComplete});
    gameObject()->SetActive(false);
}

void TrayTab::AddToAllowableTouches() {
    // The manager instance may not exist, for example during shutdown, so it is tested before
    // Instance is used.
    if (Input::TouchManager::IsInstanceNull() || m_UIButton.get() == nullptr) return;
    if (Input::TouchHandler* handler = m_UIButton->TouchHandler())
        Input::TouchManager::Instance()->AddToAllowableTouches(handler);
}

// Counterpart of AddToAllowableTouches: it takes the same handler from the button, so the button
// must not be exchanged between the two calls.
void TrayTab::RemoveFromAllowableTouches() {
    if (Input::TouchManager::IsInstanceNull() || m_UIButton.get() == nullptr) return;
    if (Input::TouchHandler* handler = m_UIButton->TouchHandler())
        Input::TouchManager::Instance()->RemoveFromAllowableTouches(handler);
}

// Passes the tab itself, so one listener can serve several tabs and tell them apart.
void TrayTab::OnButtonTrigger() { OnTrayTabTrigger.Invoke(this); }

// Registers the tab's references and look. The selection, the new-item count and the theme's
// character icon flag are not registered; they are set by calls at run time.
void TrayTab::DescribeFields(Engine::FieldTable<TrayTab>& f) {
    f.Field("m_UIButton", &TrayTab::m_UIButton);
    f.Field("m_UIPanel", &TrayTab::m_UIPanel);
    f.Field("m_ButtonVisual", &TrayTab::m_ButtonVisual);
    f.Field("m_ButtonIcon", &TrayTab::m_ButtonIcon);
    f.Field("m_ButtonCharacterIcon", &TrayTab::m_ButtonCharacterIcon);
    f.Field("m_ButtonContainer", &TrayTab::m_ButtonContainer);
    f.Field("m_ShowOnSelectionGO", &TrayTab::m_ShowOnSelectionGO);
    f.Field("m_HideOnSelectionGO", &TrayTab::m_HideOnSelectionGO);
    f.Field("m_TrayType", &TrayTab::m_TrayType);
    f.Field("m_MoveTabOnSelected", &TrayTab::m_MoveTabOnSelected);
    f.Field("m_SelectedLocalPosition", &TrayTab::m_SelectedLocalPosition);
    f.Field("m_UnselectedLocalPosition", &TrayTab::m_UnselectedLocalPosition);
    f.Field("m_MoveTabIconOnSelected", &TrayTab::m_MoveTabIconOnSelected);
    f.Field("m_IconSelectedLocalPosition", &TrayTab::m_IconSelectedLocalPosition);
    f.Field("m_IconUnselectedLocalPosition", &TrayTab::m_IconUnselectedLocalPosition);
    f.Field("m_ScaleTabIconOnSelected", &TrayTab::m_ScaleTabIconOnSelected);
    f.Field("m_IconSelectedScale", &TrayTab::m_IconSelectedScale);
    f.Field("m_IconUnselectedScale", &TrayTab::m_IconUnselectedScale);
    f.Field("m_PermaShineFX", &TrayTab::m_PermaShineFX);
    f.Field("m_ShowTimeline", &TrayTab::m_ShowTimeline);
    f.Field("m_FakeUIButton", &TrayTab::m_FakeUIButton);
    f.Field("m_FakeUIButtonColor", &TrayTab::m_FakeUIButtonColor);
    f.Field("m_FakeUIButtonIcon", &TrayTab::m_FakeUIButtonIcon);
    f.Field("m_EffectIcon", &TrayTab::m_EffectIcon);
    f.Field("m_EffectIconSpriteName", &TrayTab::m_EffectIconSpriteName);
    f.Field("m_NewItemIcon", &TrayTab::m_NewItemIcon);
    f.Field("m_PulsingEffects", &TrayTab::m_PulsingEffects);
    f.Field("m_SelectedSprite", &TrayTab::m_SelectedSprite);
    f.Field("m_UnselectedSprite", &TrayTab::m_UnselectedSprite);
    f.Field("m_SelectedIconSprite", &TrayTab::m_SelectedIconSprite);
    f.Field("m_UnselectedIconSprite", &TrayTab::m_UnselectedIconSprite);
}

}  // namespace Tamsel::Racing
