// The dashboard's "DeviceSystemInfo" content: one block of text about the
// device (its name, model and system, the screen in pixels and its density,
// the main camera's aspect, the diagonal in inches, and the platform
// service's family and type when one is registered).
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/debugging/ContentTab.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine

namespace Tamsel::Debugging::Dashboard::DeviceSystemInfo {

class DeviceSystemInfoTabLayout : public Engine::Behaviour {
public:
    Engine::Transform* TextParent() const { return _textParent.get(); }
    void SetDeviceInfoLabel(const std::string& text);
    Engine::Text* DeviceInfoLabel() const { return _deviceInfoLabel.get(); }

    static void DescribeFields(Engine::FieldTable<DeviceSystemInfoTabLayout>& f);

private:
    Engine::Ref<Engine::Transform> _textParent;
    Engine::Ref<Engine::Text> _deviceInfoLabel;
};

class DeviceSystemInfoTab : public ContentTab {
public:
    static constexpr std::string_view TabName = "DeviceSystemInfo";
    static constexpr std::string_view ContentUri = "DashboardDeviceSystemInfoTab";

    std::string ContentName() const override { return std::string(TabName); }
    std::string ContentPrefabUri() const override { return std::string(ContentUri); }
    void OnContentInstantiated(Engine::GameObject* content) override;

    /// The text the tab shows for the device the app runs on.
    static std::string BuildDeviceInfo();
    /// The diagonal in inches of a screen of that size and density; 0 (with
    /// an error) for a density of 0 or below.
    static float GetScreenSize(int width, int height, float dpi);

private:
    Engine::Ref<DeviceSystemInfoTabLayout> _layout;
};

}  // namespace Tamsel::Debugging::Dashboard::DeviceSystemInfo
