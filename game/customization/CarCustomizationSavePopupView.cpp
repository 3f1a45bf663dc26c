/*
 * Shows the saved car's picture while the popup is open and turns a press on either button into
 * the close action. Loading the view reads the picture's path from the parameters, puts the
 * texture on the renderer's material and subscribes the buttons, and closing the view unsubscribes
 * them.
 */
#include "game/customization/CarCustomizationSavePopupView.h"

#include <any>
#include <filesystem>
#include <string>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "framework/device/images/ImageManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

namespace {
const std::string* StringParameter(const Flow::ParameterDictionary& parameters, std::string_view key) {
    const auto found = parameters.find(key);
    if (found == parameters.end()) return nullptr;
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // a parameter stored as a string_view or char pointer counts as absent.
    return std::any_cast<std::string>(&found->second);
}
}  // namespace

void CarCustomizationSavePopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    // Without a path the picture is skipped, but the buttons are still subscribed so the popup can
    // be closed.
    if (const std::string* path = StringParameter(parameters, CUSTOM_CAR_SAVE_IMAGE)) {
        const std::filesystem::path file(*path);
        LoadCustomCarImage(file.parent_path(), file.filename().string());
    }
    SubscribeButtons(true);
}

void CarCustomizationSavePopupView::LoadCustomCarImage(const std::filesystem::path& directory,
                                                       std::string_view fileName) {
    Engine::Renderer* renderer = _snapshotRenderer.get();
    if (renderer == nullptr) return;
    const auto material = renderer->material();
    if (material) material->setMainTexture(Device::ImageManager::LoadTextureFromDisk(directory, fileName));
}

void CarCustomizationSavePopupView::OnConfirmButtonFired() {
    if (Flow::FlowManager* flow = Flow::FlowManager::Instance()) flow->TriggerAction(CLOSE_ACTION);
}

void CarCustomizationSavePopupView::SubscribeButtons(bool subscribe) {
    const Tamsel::Delegate<void()> handler(this, &CarCustomizationSavePopupView::OnConfirmButtonFired);
    for (UI::UIButton* button : {_confirmButton.get(), _backgroundButton.get()}) {
        if (button == nullptr) continue;
        // Removing first keeps a single subscription if the view is loaded twice without closing,
        // so one press triggers one close. With subscribe false, only the removal happens.
        button->ButtonFiredResponse.Remove(handler);
        if (subscribe) button->ButtonFiredResponse.Add(handler);
    }
}

void CarCustomizationSavePopupView::OnViewClosed() {
    View::OnViewClosed();
    SubscribeButtons(false);
}

void CarCustomizationSavePopupView::DescribeFields(Engine::FieldTable<CarCustomizationSavePopupView>& f) {
    using V = CarCustomizationSavePopupView;
    f.Field("_confirmButton", &V::_confirmButton);
    f.Field("_backgroundButton", &V::_backgroundButton);
    f.Field("_panel", &V::_panel);
    f.Field("_snapshotRenderer", &V::_snapshotRenderer);
}

}  // namespace Tamsel::Racing
