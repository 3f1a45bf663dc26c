// A button's press feedback that gives the target another local scale while
// pressed (set, or its starting scale times a factor) and its starting scale
// otherwise. It follows the finger on and off the button, since the button
// raises its down response on every move over it and its up response on
// every move off it, and ends up released on fire or cancel.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/buttons/UIButtonEffect.h"

namespace Tamsel::UI {

class UIButtonScaleEffect : public UIButtonEffect {
public:
    void Awake() override;

    void OnButtonCancel() override { OnButtonUp(); }
    void OnButtonDown() override;
    void OnButtonFire() override { OnButtonUp(); }
    void OnButtonUp() override;
    /// Back to the starting scale.
    void ResetSize() { OnButtonUp(); }

    static void DescribeFields(Engine::FieldTable<UIButtonScaleEffect>& f);

    Engine::Vector3 _downScale = Engine::Vector3::one;     // local scale while pressed
    bool _useScaleByFactor = false;                        // _downScale = the starting scale x _scaleByFactor
    float _scaleByFactor = 1.0f;                           // the factor of _useScaleByFactor
    Engine::Vector3 _initialScale = Engine::Vector3::one;  // the target's starting local scale
};

}  // namespace Tamsel::UI
