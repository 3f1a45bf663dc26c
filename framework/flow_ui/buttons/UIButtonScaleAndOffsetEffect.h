// A scale effect that also moves the target by a local offset while the
// button is pressed. Its starting position is captured when it is created,
// when it starts, or one frame after it starts (so layout code that places
// the node in its first frame has done so), as its setup timing says.
#pragma once

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/buttons/UIButtonScaleEffect.h"

namespace Tamsel::UI {

#define TAMSEL_BUTTON_EFFECT_SETUP_TIMINGS(X) X(OnAwake, 0) X(OnStart, 1) X(OneFrameAfterStart, 2)
/// When a scale-and-offset effect captures its starting position.
ENGINE_ENUM(SetupTiming, int, TAMSEL_BUTTON_EFFECT_SETUP_TIMINGS)

class UIButtonScaleAndOffsetEffect : public UIButtonScaleEffect {
public:
    void Awake() override;
    void Start() override;

    void OnButtonCancel() override { OnButtonUp(); }
    void OnButtonDown() override;
    void OnButtonFire() override { OnButtonUp(); }
    void OnButtonUp() override;

    static void DescribeFields(Engine::FieldTable<UIButtonScaleAndOffsetEffect>& f);

    Engine::Vector3 _offset;                          // local offset while pressed
    SetupTiming _setupTiming = SetupTiming::OnAwake;  // when _initialPosition is captured
    Engine::Vector3 _initialPosition;                 // the target's starting local position

private:
    void CaptureInitialPosition();
};

}  // namespace Tamsel::UI
