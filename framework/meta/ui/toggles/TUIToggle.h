// The styled toggle: the engine's toggle raising the styled button's four
// events (Pressed on a pointer-down, Released on a pointer-up over it that
// is not a drag and on a submit, Selected, Deselected) plus ValueChanged,
// each only while it is interactable. It takes a style and resolves its
// style mask per platform at every style change.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/Toggle.h"
#include "framework/meta/ui/buttons/TUIButtonEvents.h"
#include "framework/meta/ui/styles/ITUIStylable.h"
#include "framework/meta/ui/styles/PlatformStyleMaskDictionary.h"
#include "framework/meta/ui/styles/TUIStyleMask.h"

namespace Tamsel::UI {

class TUIStyleResource;

class TUIToggle : public Engine::Toggle, public TUIButtonEvents, public ITUIStylable {
public:
    TUIStyleMask DefaultStyleMask = TUIStyleMask::Default;
    PlatformStyleMaskDictionary PlatformSpecificStyleMasks;
    TUIStyleMask ActiveStyleMask = TUIStyleMask::Default;

    Tamsel::Event<bool> ValueChanged;

    const std::shared_ptr<TUIStyleResource>& Style() const { return _style; }
    /// Through SetStyle.
    void SetStyleProperty(const std::shared_ptr<TUIStyleResource>& style) { SetStyle(style); }
    /// Stores the style and recomputes the active mask.
    void SetStyle(const std::shared_ptr<TUIStyleResource>& style) override;

    bool IsPointerInside() const { return _isPointerInside; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;

    static void DescribeFields(Engine::FieldTable<TUIToggle>& f);

protected:
    /// Raises ValueChanged.
    virtual void OnValueChanged(bool value);
    /// Raises the event while interactable, while the toggle stays alive and
    /// enabled; false when it is gone or disabled afterwards.
    bool RaiseIfInteractable(ButtonEvent& event);
    void RecomputeStyleMask();

    std::shared_ptr<TUIStyleResource> _style;
    bool _isPointerInside = false;

private:
    void HandleValueChanged(bool value) { OnValueChanged(value); }
};

}  // namespace Tamsel::UI
