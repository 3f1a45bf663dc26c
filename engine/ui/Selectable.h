// The base of the widgets that take input: interactable or not (its own flag
// and every canvas group above it), with a state (normal, highlighted,
// pressed, selected, disabled) that the pointer and the selection decide and
// that a transition shows on the target graphic: a colour tint (a colour per
// state times a multiplier, cross-faded over the fade duration), a sprite
// swap, or an animator trigger. Subclasses override the state-transition
// step and the event handlers, calling the base's. The direction keys move
// the selection to a neighbour as the navigation says.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/ui/AnimationTriggers.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/SpriteState.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Graphic;
class Image;
class Animator;

class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
#define ENGINE_SELECTABLE_TRANSITION(X) X(None, 0) X(ColorTint, 1) X(SpriteSwap, 2) X(Animation, 3)
    ENGINE_NESTED_ENUM(Transition, int, ENGINE_SELECTABLE_TRANSITION)
#define ENGINE_SELECTION_STATE(X) X(Normal, 0) X(Highlighted, 1) X(Pressed, 2) X(Selected, 3) X(Disabled, 4)
    ENGINE_NESTED_ENUM(SelectionState, int, ENGINE_SELECTION_STATE)

    /// The enabled selectables on active objects.
    static std::vector<Selectable*> allSelectablesArray();

    const Navigation& navigation() const { return m_Navigation; }
    void setNavigation(const Navigation& navigation) { m_Navigation = navigation; }
    Transition transition() const { return m_Transition; }
    void setTransition(Transition transition);
    const ColorBlock& colors() const { return m_Colors; }
    void setColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return m_SpriteState; }
    void setSpriteState(const SpriteState& state);
    const AnimationTriggers& animationTriggers() const { return m_AnimationTriggers; }
    void setAnimationTriggers(const AnimationTriggers& triggers) { m_AnimationTriggers = triggers; }
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);
    /// The target graphic as an image (for sprite swaps), or null.
    Image* image() const;
    Animator* animator() const;

    bool interactable() const { return m_Interactable; }
    void setInteractable(bool interactable);
    /// Its own flag and every canvas group above it allow interaction.
    virtual bool IsInteractable() const;

    SelectionState currentSelectionState() const;
    bool IsHighlighted() const { return isPointerInside && !isPointerDown && !hasSelection; }
    bool IsPressed() const;

    /// Makes this the event system's selected object.
    virtual void Select();

    /// The selectable nearest in a world direction, or null.
    Selectable* FindSelectable(Vector3 dir) const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;

    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(FieldTable<Selectable>& f);

protected:
    /// Shows a state through the transition (at once when `instant`).
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Clears the pointer and selection flags and shows the state at once.
    virtual void InstantClearState();
    /// Works out the state and shows it when it changed.
    void EvaluateAndTransitionToSelectionState();
    /// The last state shown.
    SelectionState shownState() const { return m_ShownState; }
    /// Active, interactable and pressed with the primary button: a drag may move it.
    bool MayDrag(const PointerEventData& eventData) const;

    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;

private:
    void OnSetProperty();
    void Navigate(AxisEventData& eventData, Selectable* selectable);
    void StartColorTween(Color target, bool instant);
    void DoSpriteSwap(const std::shared_ptr<Sprite>& sprite);
    void TriggerAnimation(const std::string& trigger);

    Navigation m_Navigation;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    AnimationTriggers m_AnimationTriggers;
    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
    bool m_GroupsAllowInteraction = true;
    SelectionState m_ShownState = SelectionState::Normal;
};

}  // namespace Engine
