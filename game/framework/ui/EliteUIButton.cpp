/*
 * Switches the icon sprite and the extra nodes around the base button's handling of a press. Each
 * handler runs the base class first and holds a weak life token across that call, because a
 * listener may destroy the button; members are touched afterwards only if the token has not
 * expired. Up, fire and cancel end in ShowUpLook, and the held variant then puts its pressed
 * sprites and icon offset back on top.
 */
#include "game/framework/ui/EliteUIButton.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kEliteButtonLogTag = "EliteUIButton";

// Returns void, so a caller can log and leave in a single return statement.
void LogMissingButtonPart(const UI::UIButton* button, std::string_view part) {
    Debugging::Detamsel::LogErrorFormat(kEliteButtonLogTag, button, "[{0}] {1} has no {2}.", kEliteButtonLogTag,
                                        button->gameObject()->name(), part);
}

}  // namespace

void EliteUIButton::SetAdditionalVisualStatus(bool isButtonUp) {
    if (Engine::GameObject* up = m_ButtonUpAdditionalVisual.get()) up->SetActive(isButtonUp);
    if (Engine::GameObject* down = m_ButtonDownAdditionalVisual.get()) down->SetActive(!isButtonUp);
}

void EliteUIButton::SetIconToDownPosition() {
    Engine::Transform* icon = IconObject.get();
    if (icon == nullptr) return LogMissingButtonPart(this, "icon node");
    // Computed from the initial position, not the current one, so repeated calls do not add up:
    // initial y 10 with offset -4 gives 6 each time.
    icon->setLocalPosition(IconObjectInitialPosition + IconObjectDownOffset);
}

void EliteUIButton::RefreshIconPosition() {
    Engine::Transform* icon = IconObject.get();
    if (icon == nullptr) return LogMissingButtonPart(this, "icon node");
    icon->setLocalPosition(IconObjectInitialPosition);
}

void EliteUIButton::ShowUpLook() {
    // A listener may have disabled or deactivated the button during the base call; its icon and
    // nodes are then left as they are.
    if (!IsActive() || !IsEnabled) return;
    SwitchIconSprite(m_IconUpSpriteName);
    SetAdditionalVisualStatus(true);
}

void EliteUIButton::RefreshVisualStartState() {
    SwitchIconSprite(m_IconUpSpriteName);
    // A non-empty enabled or disabled icon name replaces the up icon.
    UIButton::RefreshVisualStartState();
    // Set without the active and enabled test of ShowUpLook, so a disabled button also starts with
    // its up node.
    SetAdditionalVisualStatus(true);
}

bool EliteUIButton::OnButtonDown() {
    const std::weak_ptr<const int> alive = LifeToken();
    const bool accepted = UIButton::OnButtonDown();
    if (alive.expired()) return accepted;
    // Tested after the base call, so the state that its listeners leave behind decides the look.
    if (IsActive() && IsEnabled) {
        SwitchIconSprite(m_IconDownSpriteName);
        SetAdditionalVisualStatus(false);
    }
    return accepted;
}

void EliteUIButton::OnButtonUp() {
    const std::weak_ptr<const int> alive = LifeToken();
    UIButton::OnButtonUp();
    if (!alive.expired()) ShowUpLook();
}

void EliteUIButton::OnButtonFire() {
    const std::weak_ptr<const int> alive = LifeToken();
    ActionUIButton::OnButtonFire();
    if (!alive.expired()) ShowUpLook();
}

void EliteUIButton::OnButtonCancel() {
    const std::weak_ptr<const int> alive = LifeToken();
    UIButton::OnButtonCancel();
    if (!alive.expired()) ShowUpLook();
}

void EliteUIButton::DescribeFields(Engine::FieldTable<EliteUIButton>& f) {
    f.Field("m_IconUpSpriteName", &EliteUIButton::m_IconUpSpriteName);
    f.Field("m_IconDownSpriteName", &EliteUIButton::m_IconDownSpriteName);
    f.Field("m_ButtonDownAdditionalVisual", &EliteUIButton::m_ButtonDownAdditionalVisual);
    f.Field("m_ButtonUpAdditionalVisual", &EliteUIButton::m_ButtonUpAdditionalVisual);
}

void HeldStateUIButton::OnButtonFire() {
    const std::weak_ptr<const int> alive = LifeToken();
    // The base call ends by restoring the up look, so the pressed look has to be applied after it.
    EliteUIButton::OnButtonFire();
    if (alive.expired()) return;
    // Set by the property, so even an empty name is applied.
    if (Sprites::TamselSprite* face = Sprite.get())
        face->SetCurrentSprite(ButtonDownSpriteName);
    else
        LogMissingButtonPart(this, "face sprite");
    if (Sprites::TamselSprite* icon = IconSprite.get())
        icon->SetCurrentSprite(m_IconDownSpriteName);
    else
        LogMissingButtonPart(this, "icon sprite");
    SetIconToDownPosition();
}

}  // namespace Tamsel::Racing
