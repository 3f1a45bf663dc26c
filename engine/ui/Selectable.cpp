/*
 * Tracks whether a control is hovered, pressed, selected or disabled and shows that through a
 * tint, a sprite or an animator trigger, and finds the neighbour a directional move should select.
 * Event handlers set flags, currentSelectionState reduces them to one state, and DoStateTransition
 * picks that state's look and applies it by the chosen transition. Enabled controls register in a
 * shared list, which FindSelectable searches. OnEnable and OnDisable keep the list and the flags
 * in step with the object's life, so overrides need to call them.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAssets.h"

namespace Engine {

namespace {

// The list is built on first use, and each call first drops entries whose object is gone, so
// callers find live pointers in it. Since a call may erase, iterators from an earlier call must
// not be kept across it.
std::vector<Ref<Selectable>>& SelectableList() {
    static std::vector<Ref<Selectable>> list;
    std::erase_if(list, [](const Ref<Selectable>& ref) { return ref.get() == nullptr; });
    return list;
}

/// The point of the rectangle's edge in a local direction.
Vector3 PointOnRectEdge(const RectTransform* rect, Vector2 dir) {
    if (rect == nullptr) return Vector3::zero;
    // Dividing by the larger component stretches the direction until it meets the edge of a square
    // from -1 to 1, which is then scaled to the rectangle. For (0.6, 0.8) that is (0.75, 1), so a
    // 100 by 40 rectangle centred on 0 gives (37.5, 20). A zero direction gives the centre.
    const float largest = std::max(std::abs(dir.x), std::abs(dir.y));
    if (largest > 0.0f) dir = Vector2(dir.x / largest, dir.y / largest);
    const Rect r = rect->rect();
    const Vector2 p = r.center() + Vector2::Scale(r.size(), Vector2(dir.x * 0.5f, dir.y * 0.5f));
    return Vector3(p.x, p.y, 0.0f);
}

/// The centre of a selectable in world space.
Vector3 CentreOf(const Selectable& selectable) {
    const RectTransform* rect = selectable.rectTransform();
    // Without a rectangle the object's own origin serves as its centre.
    const Vector2 c = rect != nullptr ? rect->rect().center() : Vector2::zero;
    return selectable.transform()->TransformPoint(Vector3(c.x, c.y, 0.0f));
}

// Automatic counts as both horizontal and vertical; Explicit and None count as neither.
bool IsHorizontal(Navigation::Mode mode) {
    return mode == Navigation::Mode::Horizontal || mode == Navigation::Mode::Automatic;
}
bool IsVertical(Navigation::Mode mode) {
    return mode == Navigation::Mode::Vertical || mode == Navigation::Mode::Automatic;
}

}  // namespace

// Returns a copy, so a loop over it isn't upset when controls join or leave the list. The pointers
// are plain ones and shouldn't be kept beyond immediate use.
std::vector<Selectable*> Selectable::allSelectablesArray() {
    std::vector<Selectable*> out;
    for (const Ref<Selectable>& ref : SelectableList()) out.push_back(ref.get());
    return out;
}

void Selectable::setTransition(Transition transition) {
    if (m_Transition == transition) return;
    m_Transition = transition;
    OnSetProperty();
}

void Selectable::setColors(const ColorBlock& colors) {
    if (m_Colors == colors) return;
    m_Colors = colors;
    OnSetProperty();
}

void Selectable::setSpriteState(const SpriteState& state) {
    m_SpriteState = state;
    OnSetProperty();
}

Graphic* Selectable::targetGraphic() const { return m_TargetGraphic.get(); }

void Selectable::setTargetGraphic(Graphic* graphic) {
    if (m_TargetGraphic.get() == graphic) return;
    m_TargetGraphic = graphic;
    OnSetProperty();
}

// Null when the target graphic is of another kind, in which case a sprite swap has no effect.
Image* Selectable::image() const { return dynamic_cast<Image*>(m_TargetGraphic.get()); }

Animator* Selectable::animator() const { return gameObject() ? gameObject()->GetComponent<Animator>() : nullptr; }

void Selectable::setInteractable(bool interactable) {
    if (m_Interactable == interactable) return;
    // Set before the selection is cleared, so that a transition run by the deselection already
    // sees the control as disabled.
    m_Interactable = interactable;
    if (!m_Interactable && EventSystem::current() != nullptr &&
        EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    OnSetProperty();
}

// The control's own switch and the canvas groups around it must both allow interaction.
bool Selectable::IsInteractable() const { return m_Interactable && CanvasGroup::EffectiveInteractable(*this); }

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority. A control that is selected, hovered and held shows
    // Pressed; on release it shows Selected, and Highlighted appears once the selection has gone
    // elsewhere.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return IsActive() && IsInteractable() && isPointerDown; }

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // A request made while the event system is in the middle of a selection change is dropped,
    // which keeps changes from nesting.
    if (system == nullptr || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject());
}

Selectable* Selectable::FindSelectable(Vector3 dir) const {
    const float length = dir.magnitude();
    // Written as a negated test so that a NaN length is refused along with zero.
    if (!(length > 0.0f)) return nullptr;
    dir = dir / length;
    const Transform* t = transform();
    // The edge point is worked out in the rectangle's own axes, so the world direction is first
    // turned back by the object's rotation; distances are then measured from that edge in world
    // space.
    const Vector3 localDir = Quaternion::Inverse(t->rotation()) * dir;
    const Vector3 pos = t->TransformPoint(PointOnRectEdge(rectTransform(), Vector2(localDir.x, localDir.y)));
    float bestScore = -std::numeric_limits<float>::infinity();
    float farthest = std::numeric_limits<float>::infinity();
    Selectable* best = nullptr;
    Selectable* wrapped = nullptr;
    for (Selectable* sel : allSelectablesArray()) {
        // The list holds enabled controls, but those that refuse interaction or take no part in
        // navigation still have to be passed over.
        if (sel == this || !sel->IsInteractable() || sel->navigation().mode == Navigation::Mode::None) continue;
        const Vector3 vec = CentreOf(*sel) - pos;
        const float dot = Vector3::Dot(dir, vec);
        // Candidates level with the edge point or behind it can't be a normal target. This also
        // removes a zero vector, so the division below never has a zero divisor.
        if (dot <= 0.0f) {
            // Behind: the one farthest back is where a wrap lands.
            if (dot < farthest) {
                // Keeps the lowest dot product: of two candidates at -30 and -80, the one at -80
                // is the wrap target.
                farthest = dot;
                wrapped = sel;
            }
            continue;
        }
        // This equals the cosine of the angle divided by the distance, so it favours what is both
        // near and straight ahead. A control 10 units straight ahead scores 0.1; one 5 units away
        // at 45 degrees scores about 0.14 and wins.
        const float score = dot / vec.sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = sel;
        }
    }
    // Wrapping is a last resort, used when nothing lies ahead, and Automatic mode never wraps.
    if (best == nullptr && m_Navigation.wrapAround && m_Navigation.mode != Navigation::Mode::Automatic) return wrapped;
    return best;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    // Explicit mode returns the assigned neighbour even when it is null, with no search to fall
    // back on. The other modes search along the object's own left, turned with its rotation;
    // Vertical and None give null. The three methods below work alike.
    if (m_Navigation.mode == Navigation::Mode::Explicit) return m_Navigation.selectOnLeft.get();
    if (IsHorizontal(m_Navigation.mode)) return FindSelectable(transform()->rotation() * Vector3::left);
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (m_Navigation.mode == Navigation::Mode::Explicit) return m_Navigation.selectOnRight.get();
    if (IsHorizontal(m_Navigation.mode)) return FindSelectable(transform()->rotation() * Vector3::right);
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (m_Navigation.mode == Navigation::Mode::Explicit) return m_Navigation.selectOnUp.get();
    if (IsVertical(m_Navigation.mode)) return FindSelectable(transform()->rotation() * Vector3::up);
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (m_Navigation.mode == Navigation::Mode::Explicit) return m_Navigation.selectOnDown.get();
    if (IsVertical(m_Navigation.mode)) return FindSelectable(transform()->rotation() * Vector3::down);
    return nullptr;
}

// Also the gate for presses on a scrollbar, not just for drags.
bool Selectable::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* selectable) {
    // Explicit neighbours come here without the checks of FindSelectable, so an inactive one must
    // be refused. The event is then left unused.
    if (selectable == nullptr || !selectable->IsActive()) return;
    eventData.Use();
    selectable->Select();
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Right:
            Navigate(eventData, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(eventData, FindSelectableOnUp());
            break;
        case MoveDirection::Left:
            Navigate(eventData, FindSelectableOnLeft());
            break;
        case MoveDirection::Down:
            Navigate(eventData, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Selecting may run handlers that destroy this object. The Ref is a local variable, so it can
    // be tested afterwards without touching members that may be gone.
    Ref<Selectable> self(this);
    if (IsInteractable() && m_Navigation.mode != Navigation::Mode::None && eventData.eventSystem() != nullptr)
        eventData.eventSystem()->SetSelectedGameObject(gameObject(), &eventData);
    // Selecting may have switched it off.
    if (self.get() == nullptr || !IsActive()) return;
    isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Releasing another button must not end a press made with the left one.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    // A graphic that was assigned beforehand is kept; otherwise one on the same object is taken.
    if (m_TargetGraphic.get() == nullptr && gameObject() != nullptr)
        m_TargetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    auto& list = SelectableList();
    // The search keeps a control from being listed twice if it is enabled again while still
    // registered.
    if (std::find(list.begin(), list.end(), Ref<Selectable>(this)) == list.end()) list.emplace_back(this);
    const EventSystem* system = EventSystem::current();
    // Selection events may have passed while the control was disabled, so the flag is read afresh
    // from the event system.
    hasSelection = system != nullptr && system->currentSelectedGameObject() == gameObject();
    isPointerDown = false;
    // Gives Update its starting point; without it the first frame could take an old value for a
    // change.
    m_GroupsAllowInteraction = CanvasGroup::EffectiveInteractable(*this);
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    // Leaves the list first, so navigation can no longer land on a control that is switched off.
    std::erase(SelectableList(), Ref<Selectable>(this));
    InstantClearState();
}

// Removing an entry that OnDisable already took out does nothing.
void Selectable::OnDestroy() { std::erase(SelectableList(), Ref<Selectable>(this)); }

void Selectable::Update() {
    // Canvas groups above may have changed what is allowed.
    const bool allowed = CanvasGroup::EffectiveInteractable(*this);
    // The groups' verdict is polled each frame, but a transition starts only when it flips;
    // otherwise a tint fade would be restarted on every frame.
    if (allowed == m_GroupsAllowInteraction) return;
    m_GroupsAllowInteraction = allowed;
    OnSetProperty();
}

void Selectable::OnSetProperty() {
    // Changes made while inactive aren't shown at once; OnEnable applies the current state when
    // the control comes back.
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::InstantClearState() {
    isPointerInside = false;
    isPointerDown = false;
    hasSelection = false;
    // Drives the look directly because DoStateTransition applies nothing to an inactive control,
    // which this one may be by now. White rather than the normal colour leaves the graphic
    // untinted.
    switch (m_Transition) {
        case Transition::ColorTint:
            StartColorTween(Color::white, true);
            break;
        case Transition::SpriteSwap:
            DoSpriteSwap(nullptr);
            break;
        case Transition::Animation:
            TriggerAnimation(m_AnimationTriggers.normalTrigger);
            break;
        case Transition::None:
            break;
    }
    m_ShownState = SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // Recorded before the check below, so it is updated even when nothing is drawn.
    m_ShownState = state;
    if (!IsActive()) return;
    Color tint = Color::black;
    std::shared_ptr<Sprite> sprite;
    std::string trigger;
    switch (state) {
        // Normal leaves the sprite null, which takes away the override and brings back the image's
        // own sprite. All three looks are picked here, but the switch further down applies just
        // the one the transition calls for.
        case SelectionState::Normal:
            tint = m_Colors.normalColor;
            trigger = m_AnimationTriggers.normalTrigger;
            break;
        case SelectionState::Highlighted:
            tint = m_Colors.highlightedColor;
            sprite = m_SpriteState.highlightedSprite;
            trigger = m_AnimationTriggers.highlightedTrigger;
            break;
        case SelectionState::Pressed:
            tint = m_Colors.pressedColor;
            sprite = m_SpriteState.pressedSprite;
            trigger = m_AnimationTriggers.pressedTrigger;
            break;
        case SelectionState::Selected:
            tint = m_Colors.selectedColor;
            sprite = m_SpriteState.selectedSprite;
            trigger = m_AnimationTriggers.selectedTrigger;
            break;
        case SelectionState::Disabled:
            tint = m_Colors.disabledColor;
            sprite = m_SpriteState.disabledSprite;
            trigger = m_AnimationTriggers.disabledTrigger;
            break;
    }
    switch (m_Transition) {
        case Transition::ColorTint:
            // The multiplier can brighten a tint as well as dim it: a component of 0.5 with a
            // multiplier of 2 becomes 1.
            StartColorTween(tint * m_Colors.colorMultiplier, instant);
            break;
        case Transition::SpriteSwap:
            DoSpriteSwap(sprite);
            break;
        case Transition::Animation:
            TriggerAnimation(trigger);
            break;
        case Transition::None:
            break;
    }
}

void Selectable::StartColorTween(Color target, bool instant) {
    Graphic* graphic = m_TargetGraphic.get();
    if (graphic == nullptr) return;
    // A duration of 0 makes the change immediate, as needed on enabling and clearing, where a fade
    // would show the old state for a while.
    graphic->CrossFadeColor(target, instant ? 0.0f : m_Colors.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(const std::shared_ptr<Sprite>& sprite) {
    if (Image* target = image()) target->setOverrideSprite(sprite);
}

void Selectable::TriggerAnimation(const std::string& trigger) {
    Animator* a = animator();
    if (a == nullptr || !a->isActiveAndEnabled() || trigger.empty()) return;
    // A trigger stays set until a transition consumes it. One left over from a quick hover or
    // press could later pull the animator into an outdated state, so the named ones are reset
    // before the new one is set.
    for (const std::string* name : {&m_AnimationTriggers.normalTrigger, &m_AnimationTriggers.highlightedTrigger,
                                    &m_AnimationTriggers.pressedTrigger, &m_AnimationTriggers.selectedTrigger,
                                    &m_AnimationTriggers.disabledTrigger})
        if (!name->empty()) a->ResetTrigger(*name);
    a->SetTrigger(trigger);
}

// The quoted names identify the fields in the table and are independent of the member names, which
// lack the prefix; renaming a member must leave them as they are.
void ColorBlock::DescribeFields(FieldTable<ColorBlock>& f) {
    f.Field("m_NormalColor", &ColorBlock::normalColor);
    f.Field("m_HighlightedColor", &ColorBlock::highlightedColor);
    f.Field("m_PressedColor", &ColorBlock::pressedColor);
    f.Field("m_SelectedColor", &ColorBlock::selectedColor);
    f.Field("m_DisabledColor", &ColorBlock::disabledColor);
    f.Field("m_ColorMultiplier", &ColorBlock::colorMultiplier);
    f.Field("m_FadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::DescribeFields(FieldTable<SpriteState>& f) {
    f.Field("m_HighlightedSprite", &SpriteState::highlightedSprite);
    f.Field("m_PressedSprite", &SpriteState::pressedSprite);
    f.Field("m_SelectedSprite", &SpriteState::selectedSprite);
    f.Field("m_DisabledSprite", &SpriteState::disabledSprite);
}

void AnimationTriggers::DescribeFields(FieldTable<AnimationTriggers>& f) {
    f.Field("m_NormalTrigger", &AnimationTriggers::normalTrigger);
    f.Field("m_HighlightedTrigger", &AnimationTriggers::highlightedTrigger);
    f.Field("m_PressedTrigger", &AnimationTriggers::pressedTrigger);
    f.Field("m_SelectedTrigger", &AnimationTriggers::selectedTrigger);
    f.Field("m_DisabledTrigger", &AnimationTriggers::disabledTrigger);
}

// The four neighbours matter in Explicit mode alone; the other modes search for one instead.
void Navigation::DescribeFields(FieldTable<Navigation>& f) {
    f.Field("m_Mode", &Navigation::mode);
    f.Field("m_WrapAround", &Navigation::wrapAround);
    f.Field("m_SelectOnUp", &Navigation::selectOnUp);
    f.Field("m_SelectOnDown", &Navigation::selectOnDown);
    f.Field("m_SelectOnLeft", &Navigation::selectOnLeft);
    f.Field("m_SelectOnRight", &Navigation::selectOnRight);
}

// The hover, press and selection flags are left out, as they describe the running session rather
// than the control's setup.
void Selectable::DescribeFields(FieldTable<Selectable>& f) {
    f.Field("m_Navigation", &Selectable::m_Navigation);
    f.Field("m_Transition", &Selectable::m_Transition);
    f.Field("m_Colors", &Selectable::m_Colors);
    f.Field("m_SpriteState", &Selectable::m_SpriteState);
    f.Field("m_AnimationTriggers", &Selectable::m_AnimationTriggers);
    f.Field("m_Interactable", &Selectable::m_Interactable);
    f.Field("m_TargetGraphic", &Selectable::m_TargetGraphic);
}

}  // namespace Engine
