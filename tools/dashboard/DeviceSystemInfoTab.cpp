/*
 * Fills the tab's single label with a text built once, when the content is instantiated. The tab
 * finds its layout component on the new content, builds the whole block in a static function and
 * hands it to the layout, which owns the label. Nothing here refreshes the text later, so a resize
 * or a change of main camera does not show in it.
 */
#include "tools/dashboard/DeviceSystemInfoTab.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SystemInfo.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/platforms/IPlatformService.h"

namespace Tamsel::Debugging::Dashboard::DeviceSystemInfo {

RALLUX_CONTENT_NAMES(CatalogKey, DeviceSystemInfoTab::ContentUri);

// A layout without a label ignores the text, so callers need no check of their own.
void DeviceSystemInfoTabLayout::SetDeviceInfoLabel(const std::string& text) {
    if (Engine::Text* label = _deviceInfoLabel.get()) label->setText(text);
}

void DeviceSystemInfoTabLayout::DescribeFields(Engine::FieldTable<DeviceSystemInfoTabLayout>& f) {
    f.Field("_textParent", &DeviceSystemInfoTabLayout::_textParent);
    f.Field("_deviceInfoLabel", &DeviceSystemInfoTabLayout::_deviceInfoLabel);
}

float DeviceSystemInfoTab::GetScreenSize(int width, int height, float dpi) {
    // Each product is taken in double because the cast applies before the multiplication, so large
    // pixel counts cannot overflow int.
    const double diagonal = std::sqrt(static_cast<double>(height) * height + static_cast<double>(width) * width);
    // A density of 0, below 0 or NaN fails the comparison and becomes NaN, which the next check
    // reports. For 1920 x 1080 at 480 dpi the diagonal is about 2202.9 pixels, giving about 4.59
    // inches.
    const double inches = dpi > 0.0f ? diagonal / dpi : std::nan("");
    if (!std::isfinite(inches)) {
        Detamsel::LogError("Failed to compute screen size");
        return 0.0f;
    }
    return static_cast<float>(inches);
}

std::string DeviceSystemInfoTab::BuildDeviceInfo() {
    // A number in its shortest form ("480", "1.7777778").
    auto number = [](float value) { return fmt::format("{}", value); };
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    const float dpi = Engine::Screen::dpi();
    const Engine::Camera* camera = Engine::Camera::main();
    std::string text = "SystemInfo:";
    text += "\n DeviceName: " + Engine::SystemInfo::deviceName();
    text += "\n DeviceMode: " + Engine::SystemInfo::deviceModel();
    text += "\n OSGeneration: " + Engine::SystemInfo::operatingSystem();
    text += "\n ScreenHeight: " + std::to_string(height);
    text += "\n ScreenWidth: " + std::to_string(width);
    text += "\n ScreenDPI: " + number(dpi);
    // Without a main camera the ratio reads 0.
    text += "\n AspectRatio: " + number(camera != nullptr ? camera->aspect() : 0.0f);
    text += "\n ScreenSize: " + number(GetScreenSize(width, height, dpi));
    if (auto platform = Core::CoreServices::Get<Platform::IPlatformService>()) {
        text += "\n DEVICE_FAMILY: " + platform->GetDeviceFamily();
        text += "\n DEVICE_TYPE: " + platform->GetDeviceType();
    }
    return text;
}

void DeviceSystemInfoTab::OnContentInstantiated(Engine::GameObject* content) {
    ContentTab::OnContentInstantiated(content);
    auto* layout = content != nullptr ? content->GetComponent<DeviceSystemInfoTabLayout>() : nullptr;
    // Covers both null content and content that lacks the layout component; the tab then stays
    // without text.
    if (layout == nullptr) {
        Engine::Debug::Log("Could not get device system info layout");
        return;
    }
    _layout = layout;
    layout->SetDeviceInfoLabel(BuildDeviceInfo());
}

}  // namespace Tamsel::Debugging::Dashboard::DeviceSystemInfo
