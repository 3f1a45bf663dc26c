// The dashboard's "Home" content, opened first: the FPS readout's switches,
// the log console's switch and a popup.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "framework/debugging/ContentTab.h"

namespace Tamsel::Debugging::Dashboard {

class Dashboard;

class HomeTab : public ContentTab {
public:
    static constexpr std::string_view TabName = "Home";
    static constexpr std::string_view ContentUri = "DashboardHomeTab";
    static constexpr std::string_view LogTag = "HomeTab";

    std::string ContentName() const override { return std::string(TabName); }
    std::string ContentPrefabUri() const override { return std::string(ContentUri); }

    void LoadElements(Engine::Transform* parent) override;
    void OnContentInstantiated(Engine::GameObject* content) override;

private:
    Engine::Ref<Dashboard> _dashboard;
};

}  // namespace Tamsel::Debugging::Dashboard
