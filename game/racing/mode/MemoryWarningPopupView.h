// The notice shown when the device lacks free storage: its confirm button
// closes it, or quits the app when the change that opened it asked so
// ("QUIT_APPLICATION_ON_CONFIRM").
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class MemoryWarningPopupView : public Flow::View {
public:
    static constexpr std::string_view QUIT_APPLICATION_ON_CONFIRM_KEY = "QUIT_APPLICATION_ON_CONFIRM";

    /// Reads "QUIT_APPLICATION_ON_CONFIRM" (a bool) when present and hears the confirm button.
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnDestroy() override;
    /// Quits when asked, else "CLOSE".
    void OnConfirm();
    bool QuitsOnConfirm() const { return m_QuitApplicationOnpopupClosed; }

    static void DescribeFields(Engine::FieldTable<MemoryWarningPopupView>& fields);

private:
    Engine::Ref<UI::UIButton> m_ConfirmButton;
    bool m_QuitApplicationOnpopupClosed = false;
};

}  // namespace Tamsel::Racing
