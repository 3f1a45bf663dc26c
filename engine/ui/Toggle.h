// A selectable that is on or off: a click or a submit flips it and raises
// `onValueChanged`; its graphic (the check mark) shows while it is on,
// fading in and out unless the transition is None. In a toggle group,
// turning one on turns the others off, and one that is on stays on when the
// group allows no switching off.
#pragma once

#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
#define ENGINE_TOGGLE_TRANSITION(X) X(None, 0) X(Fade, 1)
    ENGINE_NESTED_ENUM(ToggleTransition, int, ENGINE_TOGGLE_TRANSITION)

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Tamsel::Event<bool> onValueChanged;

    /// The graphic shown while on, or null.
    Graphic* graphic() const;
    void setGraphic(Graphic* graphic);
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);

    bool isOn() const { return m_IsOn; }
    void setIsOn(bool value) { Set(value, true); }
    /// Sets the value without raising `onValueChanged`.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void DescribeFields(FieldTable<Toggle>& f);

protected:
    /// Flips the value when active and interactable.
    virtual void InternalToggle();
    void PlayEffect(bool instant);

private:
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue);

    bool m_IsOn = false;
    Ref<Graphic> m_Graphic;
    Ref<ToggleGroup> m_Group;
};

}  // namespace Engine
