/*
 * Hooks the section onto its toggle's change event while it is enabled. A change reaches the
 * private HandleToggleValueChanged, which passes it to the virtual OnToggleValueChanged, so a
 * subclass can replace the reaction without touching the hooking.
 */
#include "framework/meta/ui/controls/TUIExpandableSection.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/ui/controls/TUIExpandableLayoutElement.h"
#include "framework/meta/ui/graphics/SpriteSwapper.h"
#include "framework/meta/ui/toggles/TUIToggleButton.h"

namespace Tamsel::UI {

// Only stores the references. With a toggle swapped while enabled, OnDisable would look for the
// handler on the new one and leave it on the old.
void TUIExpandableSection::SetParts(TUIExpandableLayoutElement* expandable, TUIToggleButton* toggle) {
    _expandable = expandable;
    _toggle = toggle;
}

void TUIExpandableSection::OnEnable() {
    if (TUIToggleButton* toggle = _toggle.get())
        toggle->onValueChanged.Add({this, &TUIExpandableSection::HandleToggleValueChanged});
}

void TUIExpandableSection::OnDisable() {
    if (TUIToggleButton* toggle = _toggle.get())
        toggle->onValueChanged.Remove({this, &TUIExpandableSection::HandleToggleValueChanged});
}

void TUIExpandableSection::OnToggleValueChanged(bool isOn) {
    // Steps on from the present sprite without looking at isOn, and does so before the null check,
    // so it turns even without an element.
    if (SpriteSwapper* indicator = _stateIndicator.get()) indicator->Next();
    TUIExpandableLayoutElement* expandable = _expandable.get();
    if (expandable == nullptr) return;
    if (isOn)
        expandable->Open();
    else
        expandable->Close();
}

void TUIExpandableSection::DescribeFields(Engine::FieldTable<TUIExpandableSection>& f) {
    f.Field("_expandable", &TUIExpandableSection::_expandable);
    f.Field("_toggle", &TUIExpandableSection::_toggle);
    f.Field("_stateIndicator", &TUIExpandableSection::_stateIndicator);
}

}  // namespace Tamsel::UI
