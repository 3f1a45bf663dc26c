/*
 * Keeps an on/off value, its graphic and the rule of its group in step. Clicks, submits and the
 * public setters all end in Toggle::Set, which stores the value, lets the group turn the others
 * off or keep this one on, then fades the graphic and raises the event. The group calls back into
 * Set on its other toggles, so the two classes recurse into each other and rely on the value being
 * stored first. A toggle is registered only while active, and the order of registration decides
 * which one counts as first.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

namespace {
constexpr float kFadeDuration = 0.1f;
}

Graphic* Toggle::graphic() const { return m_Graphic.get(); }

void Toggle::setGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    PlayEffect(true);
}

ToggleGroup* Toggle::group() const { return m_Group.get(); }

void Toggle::setGroup(ToggleGroup* group) {
    SetToggleGroup(group, true);
    PlayEffect(true);
}

// With setMemberValue false only the registration changes and m_Group stays, which lets a disabled
// toggle rejoin its group later. An inactive toggle is not registered here; OnEnable does that.
void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue) {
    if (ToggleGroup* old = m_Group.get()) old->UnregisterToggle(this);
    if (setMemberValue) m_Group = newGroup;
    if (newGroup != nullptr && IsActive()) {
        newGroup->RegisterToggle(this);
        // A toggle that joins while on wins. If A is disabled while on and B is then turned on,
        // enabling A again turns B off.
        if (m_IsOn) newGroup->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (m_IsOn == value) return;
    const bool before = m_IsOn;
    // Stored before the group is asked, because AnyTogglesOn reads it. When B goes on, A's nested
    // Set finds B on and lets A go off. When the only one on is clicked, none is found on and it
    // is set back to true.
    m_IsOn = value;
    ToggleGroup* g = m_Group.get();
    if (g != nullptr && g->IsActive() && IsActive()) {
        if (m_IsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            m_IsOn = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    // The group kept the last toggle on: nothing changed.
    if (m_IsOn == before) return;
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(m_IsOn);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = m_Graphic.get();
    if (g == nullptr) return;
    g->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : kFadeDuration, true);
}

void Toggle::InternalToggle() {
    // Only user input is held back here; setIsOn works on an inactive or non-interactable toggle
    // too.
    if (!IsActive() || !IsInteractable()) return;
    setIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(m_Group.get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

void Toggle::DescribeFields(FieldTable<Toggle>& f) {
    f.Field("toggleTransition", &Toggle::toggleTransition);
    f.Field("graphic", &Toggle::m_Graphic);
    f.Field("m_Group", &Toggle::m_Group);
    f.Field("m_IsOn", &Toggle::m_IsOn);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (!ContainsToggle(toggle)) return;
    // Works on a copy, since a value-change listener may register or unregister toggles during the
    // loop.
    const std::vector<Ref<Toggle>> toggles = m_Toggles;
    for (const Ref<Toggle>& ref : toggles) {
        Toggle* other = ref.get();
        if (other == nullptr || other == toggle) continue;
        if (sendCallback)
            other->setIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!ContainsToggle(toggle)) m_Toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(m_Toggles, Ref<Toggle>(toggle)); }

bool ToggleGroup::ContainsToggle(const Toggle* toggle) const {
    for (const Ref<Toggle>& ref : m_Toggles)
        if (ref.get() == toggle && toggle != nullptr) return true;
    return false;
}

void ToggleGroup::EnsureValidState() {
    // Drops references whose toggle is gone, so front() below yields a live one.
    std::erase_if(m_Toggles, [](const Ref<Toggle>& ref) { return ref.get() == nullptr; });
    if (!allowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty()) {
        Toggle* first = m_Toggles.front().get();
        first->setIsOn(true);
        // Set notifies the group only when both it and the toggle are active; this call clears the
        // others in the remaining cases.
        NotifyToggleOn(first);
    }
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        // The earliest registered wins: with A off and B and C on, B stays and C goes off.
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* toggle : on)
            if (toggle != first) toggle->setIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& ref : m_Toggles)
        if (Toggle* t = ref.get(); t != nullptr && t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool oldAllowSwitchOff = allowSwitchOff;
    // Lifted for the loop, because Set would otherwise turn the last toggle back on.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> toggles = m_Toggles;
    for (const Ref<Toggle>& ref : toggles) {
        Toggle* t = ref.get();
        if (t == nullptr) continue;
        if (sendCallback)
            t->setIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = oldAllowSwitchOff;
}

void ToggleGroup::OnEnable() { EnsureValidState(); }
// Checks again for toggles that registered after OnEnable ran.
void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::DescribeFields(FieldTable<ToggleGroup>& f) {
    f.Field("m_AllowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace Engine
