// The start-up contract of every framework package. Initialize checks that
// every dependency is initialized (a dependency is never started on demand:
// it must stand earlier in the module list), succeeds at once when the
// package is already up, fails when the package is disabled, and otherwise
// starts the package. A failure is logged (as an exception when it halts
// start-up, as a warning otherwise) and reported through OnFailure.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Content.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "framework/core/initialization/ScriptableInitializer.h"

namespace Tamsel::Initialization {

class ModuleInitializer : public ScriptableInitializer {
public:
    /// The modules that must be initialized first; entries may be null.
    std::vector<std::shared_ptr<ModuleInitializer>> Dependencies;

    /// Reported success and the package's service really exists.
    bool IsInitialized() const override;
    void Initialize() override;

    virtual bool IsEnabled() const { return true; }

    static void DescribeFields(Engine::FieldTable<ModuleInitializer>& f);

protected:
    /// Starts the package; must end in OnSuccess or OnFailure (now or later) or throw.
    virtual void InitializeModule() = 0;
    /// Whether the package's service exists.
    virtual bool IsModuleInitialized() const = 0;

    /// Throws the failure with its reason ("Type: reason").
    [[noreturn]] void Fail(const std::string& reason) const;
};

/// A module initializer with a settings asset of its own, looked up in the
/// framework settings each time the asset is enabled; when they have none,
/// the asset at OwnSettingsPath() (a package above the ones every program
/// loads keeps its settings there, so that a program without that package's
/// types reads the framework settings without an unknown type), else a
/// default one.
template <typename TSettings>
class ModuleInitializerT : public ModuleInitializer {
public:
    const std::shared_ptr<TSettings>& Settings() const { return m_Settings; }
    /// The settings' flag when there are settings, else true.
    bool IsEnabled() const override { return m_Settings ? m_Settings->IsEnabled() : true; }

protected:
    void OnEnable() override {
        ModuleInitializer::OnEnable();
        auto framework = FrameworkSettings::Instance();
        m_Settings = framework ? framework->template Get<TSettings>() : nullptr;
        if (!m_Settings && !OwnSettingsPath().empty())
            m_Settings = Engine::Content::LoadAsset<TSettings>(std::string(OwnSettingsPath()));
        if (!m_Settings) m_Settings = Engine::DataAsset::CreateInstance<TSettings>();
    }
    /// The settings asset's own resource path; none by default.
    virtual std::string_view OwnSettingsPath() const { return {}; }
    void OnDisable() override {
        ModuleInitializer::OnDisable();
        m_Settings.reset();
    }

private:
    std::shared_ptr<TSettings> m_Settings;
};

}  // namespace Tamsel::Initialization
