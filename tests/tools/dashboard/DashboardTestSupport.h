// What the dashboard's tests share: the engine with the dashboard's types and
// the asset catalog ready, a stand-in internal-device service, and tab types
// of their own whose saved index the test chooses.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/assets/Catalogs.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/debugging/SerializableTab.h"
#include "framework/debugging/TabRegistry.h"
#include "framework/telemetry/devices/IAuthenticationService.h"
#include "tests/support/EngineTestFixture.h"
#include "tools/dashboard/DashboardTypes.h"

namespace DashboardTesting {

class FakeAuthentication : public Tamsel::Authentication::Services::IAuthenticationService {
public:
    explicit FakeAuthentication(bool authenticated) : m_Authenticated(authenticated) {}
    bool IsAuthenticated() const override { return m_Authenticated; }
    void Refresh() override {}

private:
    bool m_Authenticated;
};

class DashboardTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Tabs = Tamsel::Debugging::Dashboard::TabRegistry::Entries();
        Tamsel::Debugging::Dashboard::RegisterDashboardTypes();
        Engine::AssetCatalog::Catalogs::InitializeAsync();
        Frame();
    }
    void TearDown() override {
        Tamsel::Core::CoreServices::Set<Tamsel::Authentication::Services::IAuthenticationService>(nullptr);
        EngineTest::TearDown();
        Tamsel::Debugging::Dashboard::TabRegistry::SetEntries(m_Tabs);
    }
    static void SetInternalDevice(bool authenticated) {
        Tamsel::Core::CoreServices::Set<Tamsel::Authentication::Services::IAuthenticationService>(
            std::make_shared<FakeAuthentication>(authenticated));
    }

private:
    std::vector<Tamsel::Debugging::Dashboard::TabRegistry::Entry> m_Tabs;
};

/// The saved index of each NumberedTab<N>, by N, as the test chooses it.
inline std::map<int, int>& SavedIndex() {
    static std::map<int, int> s_Saved;
    return s_Saved;
}

/// A tab without an interface whose saved index comes from SavedIndex().
template <int N>
class NumberedTab : public Tamsel::Debugging::Dashboard::SerializableTab {
public:
    std::string ContentName() const override { return "Numbered " + std::to_string(N); }
    void Load() override {
        auto it = SavedIndex().find(N);
        if (it != SavedIndex().end() && TabIndex() == -1) SetTabIndex(it->second);
    }
    void LoadElements(Engine::Transform*) override {}
    void UnloadElements() override {}
};

}  // namespace DashboardTesting
