// The filters of configuration documents: which entries hold, in which
// order the filter types run, how overrides land in the document, and the
// re-evaluation on demand.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/SystemInfo.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerClientLocale.h"
#include "framework/content/configurations/filtering/DateTimeFilter.h"
#include "framework/content/configurations/filtering/FilterStatusHandler.h"
#include "framework/content/configurations/filtering/OSVersionFilter.h"
#include "framework/content/configurations/filtering/RegionFilter.h"
#include "framework/content/configurations/filtering/SaveManagerFilter.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/telemetry/devices/IAuthenticationService.h"
#include "tests/framework/content/configurations/ConfigurationTestSupport.h"

namespace {

using ConfigurationTesting::TestConfiguration;
using Tamsel::Configurations::DataServerClient;
using namespace Tamsel::Configurations::Filtering;

// The text must be a JSON object, since callers dereference the result without a check.
Tamsel::Json::JsonObjectPtr FilterTestObject(const std::string& json) {
    return Tamsel::Json::TamselJson::JSONDecode(json).AsObject();
}

/// Whether the filter holds for the entry written as JSON.
bool FilterHolds(ConfigurationFilter& filter, const std::string& entry) {
    // The decoded object is a temporary that lives until this call returns, so a filter must not
    // keep a reference to it.
    return filter.AreRequirementsMet(*FilterTestObject(entry));
}

class FilterTestInternalDevice : public Tamsel::Authentication::Services::IAuthenticationService {
public:
    bool authenticated = false;
    bool IsAuthenticated() const override { return authenticated; }
    void Refresh() override {}
};

class ConfigurationFilterTest : public ConfigurationTesting::ConfigurationTest {
protected:
    void TearDown() override {
        // Removes the authentication service a test may have set, so that the next test does not
        // find its device.
        Tamsel::Core::CoreServices::Clear();
        ConfigurationTest::TearDown();
    }
    /// A configuration that adopted the document.
    std::shared_ptr<TestConfiguration> Adopt(const std::string& json) {
        auto configuration = MakeConfiguration("TestFiltered");
        // Loading also runs the filters, so services, locale and saved values that a filter reads
        // must be in place before this call.
        configuration->LoadFromJsonString(json);
        return configuration;
    }
    static std::string Text(const std::shared_ptr<TestConfiguration>& c, const char* key) {
        // Reads the document and not the member bound to it, so a test can tell whether an
        // override reached both. The marker keeps a missing value apart from an empty one.
        return c->Configuration->GetStringValue(key).value_or("(missing)");
    }
};

TEST_F(ConfigurationFilterTest, PrioritiesCollideDownwardAndTheHighestRunsLast) {
    struct Case {
        const char* name;
        const char* filters;
        const char* expected;
    };
    // Each filter writes over what ran before it, so the last one decides the name. In the first
    // case the date filter runs at 2 and writes "date", then the region filter runs at 3 and
    // writes "region". The two cases with the older form differ only in the order of their
    // members, so the order in the document has to survive parsing.
    const Case cases[] = {
        // Both want 3: the first keeps it and runs last; the second gets 2.
        {"two at priority 3",
         R"({"RegionFilter": {"Priority": 3, "Content": [{"Countries": ["*"], "Overrides": {"Name": "region"}}]},
             "DateTimeFilter": {"Priority": 3, "Content": [{"Overrides": {"Name": "date"}}]}})",
         "region"},
        // The older form wants 0 too; whichever comes first keeps 0, the other gets -1 and runs first.
        {"old form first",
         R"({"RegionFilter": [{"Countries": ["*"], "Overrides": {"Name": "old"}}],
             "DateTimeFilter": {"Priority": 0, "Content": [{"Overrides": {"Name": "current"}}]}})",
         "old"},
        {"current form first",
         R"({"DateTimeFilter": {"Priority": 0, "Content": [{"Overrides": {"Name": "current"}}]},
             "RegionFilter": [{"Countries": ["*"], "Overrides": {"Name": "old"}}]})",
         "current"},
        {"a later entry of one type wins",
         R"({"RegionFilter": {"Content": [{"Countries": ["*"], "Overrides": {"Name": "one"}},
                                          {"Countries": ["*"], "Overrides": {"Name": "two"}}]}})",
         "two"},
        {"no entry holds", R"({"RegionFilter": {"Content": [{"Countries": ["ZZ"], "Overrides": {"Name": "x"}}]}})",
         "base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every document starts with the name "base", which therefore remains exactly when no
        // entry holds.
        auto configuration = Adopt(std::string(R"({"Name": "base", "Filters": )") + c.filters + "}");
        EXPECT_EQ(configuration->Name, c.expected);
        EXPECT_EQ(Text(configuration, "Name"), c.expected) << "the override is written into the document";
    }
}

TEST_F(ConfigurationFilterTest, OverridesReplaceWholeMembersAndUnknownTypesOnlyLog) {
    // Must exist before the document is loaded, because the unknown filter type is logged during
    // loading.
    Engine::ScopedLogCapture log;
    auto configuration = Adopt(R"({"Nested": {"a": 1, "b": 2}, "Flag": false, "Filters": {
        "NoSuchFilter": {"Priority": 5, "Content": [{"Overrides": {"Flag": false}}]},
        "RegionFilter": {"Content": [{"Countries": ["*"], "Overrides": {"Nested": {"c": 3}, "Flag": true, "": 1}}]}}})");
    // The unknown type has the higher priority and would set the flag back to false if its
    // overrides were applied, so true shows both that it was skipped and that it did not stop the
    // others.
    EXPECT_TRUE(configuration->Flag) << "the known filter still ran";
    const auto nested = configuration->Configuration->GetObjectValue("Nested").AsObject();
    // One member is left because the object was replaced as a whole; merging {"c": 3} into {"a":
    // 1, "b": 2} would give three.
    EXPECT_EQ(nested->Count(), 1u);
    EXPECT_TRUE(nested->ContainsKey("c"));
    // An override with an empty name is dropped instead of adding a nameless member.
    EXPECT_FALSE(configuration->Configuration->ContainsKey(""));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "The Filter Type 'NoSuchFilter' could not be found."));
}

TEST_F(ConfigurationFilterTest, RegionsMatchTheClientsCountryAndRegionExactly) {
    RegionFilter filter;
    struct Case {
        const char* country;
        const char* region;
        const char* entry;
        bool holds;
    };
    // An entry needs Countries as an array: without it, or with a plain string, it does not hold.
    // "*" matches even the unknown country XX, but XX in a list matches nothing. Regions narrow
    // the match only when the list is there and not empty, and both codes are compared with regard
    // to case.
    const Case cases[] = {
        {"XX", "XX", R"({"Countries": ["*"]})", true},
        {"XX", "XX", R"({"Countries": ["CA", "XX"]})", false},
        {"CA", "Quebec", R"({"Countries": ["CA"], "Regions": []})", true},
        {"CA", "Quebec", R"({"Countries": ["CA"]})", true},
        {"CA", "Quebec", R"({"Countries": ["CA"], "Regions": ["Quebec"]})", true},
        {"CA", "Ontario", R"({"Countries": ["CA"], "Regions": ["Quebec"]})", false},
        {"CA", "quebec", R"({"Countries": ["CA"], "Regions": ["Quebec"]})", false},
        {"CA", "Ontario", R"({"Countries": ["CA"], "Regions": ["*"]})", true},
        {"ca", "Quebec", R"({"Countries": ["CA"]})", false},
        {"CA", "Quebec", R"({"Regions": ["Quebec"]})", false},
        {"CA", "Quebec", R"({"Countries": "CA"})", false},
    };
    for (const Case& c : cases) {
        // The locale is shared by the whole client, so each case sets both codes and none depends
        // on the one before.
        DataServerClient::Locale().SetCountryCode(c.country);
        DataServerClient::Locale().SetRegionCode(c.region);
        EXPECT_EQ(FilterHolds(filter, c.entry), c.holds) << c.country << "/" << c.region << " " << c.entry;
    }
}

TEST_F(ConfigurationFilterTest, DateWindowsIncludeTheirEndsAndMissingBoundsMeanNow) {
    DateTimeFilter filter;
    struct Case {
        const char* entry;
        bool holds;
    };
    // A missing bound takes the current time. An end in 2001 alone therefore fails, as the start
    // is now and lies after it, while an empty entry runs from now to now and holds only because
    // both ends are included.
    const Case cases[] = {
        {R"({"EndTime": "01/01/2001 00:00:00"})", false},
        {R"({"StartTime": "01/01/2001 00:00:00"})", true},
        {R"({"StartTime": "12/01/2099 00:00:00"})", false},
        {R"({"StartTime": "01/01/2001 00:00:00", "EndTime": "12/31/2099 23:59:59"})", true},
        {R"({})", true},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterHolds(filter, c.entry), c.holds) << c.entry;

    Engine::ScopedLogCapture log;
    // The date is in the past but in the wrong format. Read correctly it would have closed the
    // window, as in the first case above; replaced by now, the entry holds and a warning is
    // logged.
    EXPECT_TRUE(FilterHolds(filter, R"({"EndTime": "2001-01-01 00:00:00"})")) << "an unreadable bound counts as now";
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Warning, "Unable to parse a date time to the format 'MM/dd/yyyy HH:mm:ss'"));
    // Each text breaks one rule: a one-digit month, a day February lacks, month 13, hour 24, a 'T'
    // in place of the space, and a trailing space.
    for (const char* text : {"1/01/2001 00:00:00", "02/30/2001 00:00:00", "13/01/2001 00:00:00", "01/01/2001 24:00:00",
                             "01/01/2001T00:00:00", "01/01/2001 00:00:00 "}) {
        EXPECT_FALSE(DateTimeFilter::ParseExact(text).has_value()) << text;
    }
    const auto parsed = DateTimeFilter::ParseExact("12/31/2024 23:59:59");
    ASSERT_TRUE(parsed.has_value());
    // The output shows that the month is read before the day, and that the time is taken as UTC.
    EXPECT_EQ(parsed->ToString(), "2024-12-31T23:59:59.0000000Z");
}

TEST_F(ConfigurationFilterTest, OsVersionsCompareWithAbsentComponentsFirst) {
    OSVersionFilter filter;
    struct Case {
        const char* os;
        const char* entry;
        bool holds;
    };
    // An absent component sorts before a present one, even before 0, so 8.1.0 is greater than
    // "8.1": GreaterThan holds and LessThan fails. All bounds given must hold together.
    // AnyOSVersion needs one equal entry, so an empty list never holds, while an entry without any
    // condition does. An empty bound makes the entry fail.
    const Case cases[] = {
        {"Android OS 8.1.0 / API-27 (OPM1)", R"({"GreaterThanOrEqual": "8"})", true},
        {"Android OS 8.1.0 / API-27 (OPM1)", R"({"LessThan": "8.1"})", false},
        {"Android OS 8.1.0 / API-27 (OPM1)", R"({"GreaterThan": "8.1"})", true},
        {"Android OS 8.1.0 / API-27 (OPM1)", R"({"LessThanOrEqual": "8.1.0", "GreaterThan": "7"})", true},
        {"Android OS 8.1.0 / API-27 (OPM1)", R"({"AnyOSVersion": ["9", "8.1.0"]})", true},
        {"Android OS 8.1.0 / API-27 (OPM1)", R"({"AnyOSVersion": []})", false},
        {"Android OS 8.1.0 / API-27 (OPM1)", R"({"GreaterThan": ""})", false},
        {"Android OS 10", R"({"GreaterThanOrEqual": "10"})", true},
        {"iOS 12.4", R"({"LessThan": "13"})", true},
        {"Android OS 8.1.0", R"({})", true},
    };
    for (const Case& c : cases) {
        // The filter reads the system's text anew at each check, so one filter object serves all
        // cases.
        Engine::SystemInfo::setOperatingSystem(c.os);
        EXPECT_EQ(FilterHolds(filter, c.entry), c.holds) << c.os << " " << c.entry;
    }
    Engine::ScopedLogCapture log;
    // An unreadable system version fails the entry even though the bound is low, and the log names
    // the full text.
    Engine::SystemInfo::setOperatingSystem("Linux 6.1.0-18-amd64 #1 SMP");
    EXPECT_FALSE(FilterHolds(filter, R"({"GreaterThan": "1"})"));
    EXPECT_TRUE(log->Contains("Unable to parse Hardware Manager OS version: Linux 6.1.0-18-amd64 #1 SMP"));
    // Goes back to a readable system version, so the failure below can only come from the target
    // "x.y".
    Engine::SystemInfo::setOperatingSystem("Android OS 8.1.0");
    EXPECT_FALSE(FilterHolds(filter, R"({"GreaterThan": "x.y"})"));
    EXPECT_TRUE(log->Contains("Unable to parse target OS version: x.y"));
}

TEST_F(ConfigurationFilterTest, SavedValuesMatchByTheirType) {
    auto* manager = Tamsel::Saving::SaveManager::Instance();
    // One value of each type that the filter can compare. 0.5 is exact in binary, so the float
    // stays equal to the number parsed from the JSON.
    manager->Save("Level", 3);
    manager->Save("Volume", 0.5f);
    manager->Save("Tutorial", true);
    manager->Save("Mode", "race");
    SaveManagerFilter filter;
    struct Case {
        const char* entry;
        bool holds;
    };
    // One match is enough in the Any list, while the All list needs every pair, and when both are
    // given both must hold: in the case with "Race" the level matches but the mode is saved as
    // "race". An entry without either list, or with an empty Any list, does not hold. A key never
    // saved does not match even an expected 0. ValueType may be a name or a number and may be left
    // out for an integer, and an element that is no object, like the 7, is passed over.
    const Case cases[] = {
        {R"({"AnyKeyValuePairs": []})", false},
        {R"({})", false},
        {R"({"AnyKeyValuePairs": [{"Key": "Level", "ValueType": "Int", "ExpectedValue": 3}]})", true},
        {R"({"AnyKeyValuePairs": [{"Key": "Level", "ExpectedValue": 4}, {"Key": "Mode", "ValueType": 3,
             "ExpectedValue": "race"}]})",
         true},
        {R"({"AllKeyValuePairs": [{"Key": "Volume", "ValueType": "Float", "ExpectedValue": 0.5},
                                  {"Key": "Tutorial", "ValueType": "Bool", "ExpectedValue": true}]})",
         true},
        {R"({"AllKeyValuePairs": [{"Key": "Volume", "ValueType": "Float", "ExpectedValue": 0.5},
                                  {"Key": "Tutorial", "ValueType": "Bool", "ExpectedValue": false}]})",
         false},
        {R"({"AnyKeyValuePairs": [{"Key": "Missing", "ValueType": "Int", "ExpectedValue": 0}]})", false},
        {R"({"AnyKeyValuePairs": [{"Key": "Level", "ExpectedValue": 3}],
             "AllKeyValuePairs": [{"Key": "Mode", "ValueType": "String", "ExpectedValue": "Race"}]})",
         false},
        {R"({"AllKeyValuePairs": [7, {"Key": "Level", "ExpectedValue": 3}]})", true},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterHolds(filter, c.entry), c.holds) << c.entry;
}

TEST_F(ConfigurationFilterTest, ReevaluationKeepsValuesOfEntriesThatStoppedHolding) {
    auto device = std::make_shared<FilterTestInternalDevice>();
    // Set before the document is adopted, since the filter asks for the state during loading.
    device->authenticated = true;
    Tamsel::Core::CoreServices::Set<Tamsel::Authentication::Services::IAuthenticationService>(device);
    auto configuration = Adopt(R"({"Flag": false, "Filters": {
        "InternalDeviceFilter": {"Content": [{"Overrides": {"Flag": true}}]}}})");
    EXPECT_TRUE(configuration->Flag);
    device->authenticated = false;
    // Runs the filters again over the same document. The entry no longer holds, but its override
    // has already replaced the original false, so there is no earlier value to go back to.
    FilterStatusHandler::UpdateFilterStatuses();
    EXPECT_TRUE(configuration->Flag) << "the override was written into the adopted document";
    // Brings its own false, and with the device no longer authenticated nothing overrides it.
    configuration->LoadFromJsonString(R"({"Flag": false, "Name": "fresh", "Filters": {
        "InternalDeviceFilter": {"Content": [{"Overrides": {"Flag": true}}]}}})");
    EXPECT_FALSE(configuration->Flag) << "a fresh document is filtered anew";
}

TEST_F(ConfigurationFilterTest, AChangedInternalDeviceStateLoadsTheConfigurationAgain) {
    auto device = std::make_shared<FilterTestInternalDevice>();
    Tamsel::Core::CoreServices::Set<Tamsel::Authentication::Services::IAuthenticationService>(device);
    // The resource has to exist before Load, which takes the document from it while the client is
    // offline. Loading again starts from this unfiltered text, unlike a mere second run of the
    // filters.
    WriteResource("Configs/TestFiltered.json", R"({"Flag": false, "Filters": {
        "InternalDeviceFilter": {"Content": [{"Overrides": {"Flag": true}}]}}})");
    DataServerClient::SetIsOffline(true);
    auto configuration = MakeConfiguration("TestFiltered");
    configuration->Load();
    EXPECT_FALSE(configuration->Flag);
    // Raises the event by hand while the state is still false, to show that the event alone does
    // not alter the configuration.
    device->Updated.Invoke(device.get());
    EXPECT_FALSE(configuration->Flag) << "an unchanged state reloads nothing";
    configuration->Load();
    // The state changes before the event is raised, because listeners read it from the device when
    // they are called. No frame is ticked afterwards, so the reload has to finish within the call.
    device->authenticated = true;
    device->Updated.Invoke(device.get());
    EXPECT_TRUE(configuration->Flag);
}

}  // namespace
