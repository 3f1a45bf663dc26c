// A styled button that acts only on a fresh physical press: a pointer-down
// counts only in the frame the primary button (the first finger) went down,
// and the up, exit and click of a press that did not count are ignored, so
// a press carried over from another screen or sent by code opens nothing.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/meta/ui/buttons/TUIButton.h"

namespace Tamsel::UI {

class TUIButtonAds : public TUIButton {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;

    static void DescribeFields(Engine::FieldTable<TUIButtonAds>& f);

private:
    bool _wasButtonPressed = false;
};

}  // namespace Tamsel::UI
