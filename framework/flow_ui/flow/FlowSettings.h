// The screen-flow package's settings: the resources of the flow graph and of
// its overrides, the first view's key (per store platform), the loading
// screen and overlay templates, and whether cloud values are pushed after
// every screen change.
#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"
#include "framework/core/initialization/PlatformSpecific.h"
#include "framework/flow_ui/loading/LoadingScreen.h"

namespace Tamsel::Flow {

/// A platform-specific text as documents store it: one value per store platform.
struct PlatformSpecificStringRecord {
    std::string _amazon;
    std::string _apple;
    std::string _googlePlay;
    std::string _standalone;

    static PlatformSpecificStringRecord From(const Initialization::PlatformSpecificString& value);
    Initialization::PlatformSpecificString ToValue() const;

    static void DescribeFields(Engine::FieldTable<PlatformSpecificStringRecord>& f);
};

class FlowSettings : public Initialization::ModuleSettings {
public:
    static constexpr std::string_view DefaultFlowResourcePath = "XML/Flow";
    static constexpr std::string_view DefaultFlowOverridesResourcePath = "XML/FlowOverrides";
    static constexpr std::string_view DefaultInitialViewKey = "SPLASH";

    const std::string& FlowResourcePath() const { return _flowResourcePath; }
    const std::string& FlowOverridesResourcePath() const { return _flowOverridesResourcePath; }
    /// The first view's key for the running platform.
    const std::string& InitialViewKey() const { return _initialViewKey.Value(); }
    LoadingScreens::LoadingScreen* LoadingScreen() const { return _loadingScreen.get(); }
    Engine::GameObject* Overlay() const { return _overlay.get(); }
    bool IsCloudSyncOnSceneChangeEnabled() const { return _isCloudSyncOnSceneChangeEnabled; }

    void SetFlowResourcePath(std::string path) { _flowResourcePath = std::move(path); }
    void SetFlowOverridesResourcePath(std::string path) { _flowOverridesResourcePath = std::move(path); }
    void SetInitialViewKey(const std::string& key) { _initialViewKey = Initialization::PlatformSpecificString(key); }
    void SetLoadingScreen(LoadingScreens::LoadingScreen* screen) { _loadingScreen = screen; }
    void SetOverlay(Engine::GameObject* overlay) { _overlay = overlay; }
    void SetIsCloudSyncOnSceneChangeEnabled(bool value) { _isCloudSyncOnSceneChangeEnabled = value; }

    static void DescribeFields(Engine::FieldTable<FlowSettings>& f);

private:
    std::string _flowResourcePath{DefaultFlowResourcePath};
    std::string _flowOverridesResourcePath{DefaultFlowOverridesResourcePath};
    Initialization::PlatformSpecificString _initialViewKey{std::string(DefaultInitialViewKey)};
    Engine::Ref<LoadingScreens::LoadingScreen> _loadingScreen;  // a template
    Engine::Ref<Engine::GameObject> _overlay;                   // a template
    bool _isCloudSyncOnSceneChangeEnabled = true;
};

}  // namespace Tamsel::Flow
