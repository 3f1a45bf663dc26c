// The popup after a save ("GO_TO_SAVE_CAR_CUSTOMIZATION_POPUP"): it shows
// the snapshot named by "CustomCarSaveImage" and closes with "CLOSE" from
// its confirm button or its background.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Engine {
class Renderer;
}
namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class EliteUIPanel;

class CarCustomizationSavePopupView : public Flow::View {
public:
    static constexpr std::string_view CUSTOM_CAR_SAVE_IMAGE = "CustomCarSaveImage";
    static constexpr std::string_view CLOSE_ACTION = "CLOSE";

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;
    /// Puts the picture of that file on the snapshot's material; none when it is missing.
    void LoadCustomCarImage(const std::filesystem::path& directory, std::string_view fileName);
    void OnConfirmButtonFired();

    static void DescribeFields(Engine::FieldTable<CarCustomizationSavePopupView>& f);

    Engine::Ref<UI::UIButton> _confirmButton;
    Engine::Ref<UI::UIButton> _backgroundButton;
    Engine::Ref<EliteUIPanel> _panel;
    Engine::Ref<Engine::Renderer> _snapshotRenderer;

private:
    void SubscribeButtons(bool subscribe);
};

}  // namespace Tamsel::Racing
