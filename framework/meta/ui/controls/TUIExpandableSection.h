// A section that opens and closes an expandable element from a toggle
// button: each change of the toggle steps the state indicator to its next
// sprite, then opens the element when the toggle went on and closes it
// when it went off.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::UI {

class SpriteSwapper;
class TUIExpandableLayoutElement;
class TUIToggleButton;

class TUIExpandableSection : public Engine::Behaviour {
public:
    TUIExpandableLayoutElement* Expandable() const { return _expandable.get(); }
    TUIToggleButton* Toggle() const { return _toggle.get(); }
    /// For code that builds a section: its element and toggle (before it is enabled).
    void SetParts(TUIExpandableLayoutElement* expandable, TUIToggleButton* toggle);

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<TUIExpandableSection>& f);

protected:
    virtual void OnToggleValueChanged(bool isOn);

private:
    void HandleToggleValueChanged(bool isOn) { OnToggleValueChanged(isOn); }

    Engine::Ref<TUIExpandableLayoutElement> _expandable;
    Engine::Ref<TUIToggleButton> _toggle;
    Engine::Ref<SpriteSwapper> _stateIndicator;
};

}  // namespace Tamsel::UI
