// What the cross-promotion tests share: a fresh engine with a save manager,
// the validated clock set to a date of the test, hosts of the test's own,
// recorded telemetry and user properties.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/DataAsset.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/saving/SaveManagerTelemetry.h"
#include "framework/crosspromo/CrossPromoTypes.h"
#include "framework/crosspromo/network/TamselNetworkHosts.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "tests/support/EngineTestFixture.h"

namespace CrossPromoTesting {

using Tamsel::Platform::DateTime;

class CrossPromoTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Network::RegisterCrossPromoTypes();
        auto hosts = Engine::DataAsset::CreateInstance<Tamsel::Network::TamselNetworkHosts>();
        hosts->m_ContentHost = "cdn.test.example";
        hosts->m_StoreHost = "store.test.example";
        hosts->m_AttributionUrl = "https://attribution.test.example";
        hosts->m_TestProjectCode = "TST";
        Tamsel::Network::TamselNetworkHosts::SetCurrent(hosts);
        telemetry = Tamsel::Analytics::RecordingEventHandler::Install();
        SetToday(DateTime(2026, 3, 10, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));
    }

    static Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }
    /// Marks this run as a later launch of the install (not its first).
    static void LaterLaunch() {
        Saves().Save(Tamsel::Saving::Analytics::SaveManagerTelemetry::FirstLaunchEvent, false);
    }
    static void SetToday(const DateTime& utc) { Tamsel::Ntp::ValidatedTime::SetTrustedReference(utc); }

    static std::string Property(std::string_view key) {
        return Tamsel::Analytics::TelemetryServiceManager::GetUserProperty(key).value_or("(unset)");
    }
    std::vector<Tamsel::Analytics::TelemetryRecord> Events(const std::string& name) const {
        return telemetry->EventsNamed(name);
    }

    std::shared_ptr<Tamsel::Analytics::RecordingEventHandler> telemetry;
};

}  // namespace CrossPromoTesting
