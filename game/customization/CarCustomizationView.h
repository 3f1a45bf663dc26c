// The customisation editor's screen ("GO_TO_CAR_CUSTOMIZATION"): it starts
// the step machine when loaded, and leaves when it regains focus from the
// save popup.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

class CarCustomizationContext;

class CarCustomizationView : public Flow::View {
public:
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnFocusGain() override;
    void OnViewClosed() override;

    static void DescribeFields(Engine::FieldTable<CarCustomizationView>& f);

    Engine::Ref<CarCustomizationContext> _carCustomizationContext;
};

}  // namespace Tamsel::Racing
