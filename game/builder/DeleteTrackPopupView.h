// The popup that asks whether a saved track is to be deleted: yes closes
// with "DeleteConfirmed" = true, no closes without an answer.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

class DeleteTrackPopupView : public Flow::View {
public:
    static constexpr std::string_view DELETE_CONFIRMED_KEY = "DeleteConfirmed";

    /// Wires the yes and no buttons.
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    /// Unwires them.
    void OnViewClosed() override;

    /// Closes with "DeleteConfirmed" = true.
    void OnYesButtonFired();
    /// Closes without an answer.
    void OnNoButtonFired();

    static void DescribeFields(Engine::FieldTable<DeleteTrackPopupView>& fields);

private:
    Engine::Ref<UI::UIButton> m_YesButton;
    Engine::Ref<UI::UIButton> m_NoButton;
};

}  // namespace Tamsel::Racing
