// A car's saved status record: its JSON form as other tools read it, records
// in the older key form, and records that lack or garble a field.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "game/framework/definitions/VehicleStatus.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::eDateTimeKind;

std::string Shell(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return "<no pipe>";
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
    return output;
}

class VehicleStatusTest : public StatusTesting::StatusTest {};

TEST_F(VehicleStatusTest, SavedRecordIsPlainJsonWithAnIsoDateThatOtherToolsRead) {
    VehicleStatus status;
    status.m_Unlocked = true;
    status.m_UnlockedDateTime = DateTime(2024, 3, 10, 12, 30, 15, 250, eDateTimeKind::Utc);
    status.Save("Corvane3");
    const std::string text = Saves().Load("VehicleDataStatus_Corvane3", std::string_view());

    // One file per process: other test runs may share the temporary folder.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        std::string("rallux-vehicle-status-").append(std::to_string(getpid())).append(".json");
    std::ofstream(file) << text;
    EXPECT_EQ(Shell("jq -c 'keys_unsorted' '" + file.string() + "'"),
              "[\"Unlocked\",\"ShownInGarage\",\"UnlockedDateTime\"]\n");
    EXPECT_EQ(Shell("jq -r '[.Unlocked, .ShownInGarage] | map(tostring) | join(\" \")' '" + file.string() + "'"),
              "true false\n");
    EXPECT_EQ(
        Shell("python3 -c 'import json,sys,datetime; d=datetime.datetime.fromisoformat(json.load(open(sys.argv[1]))"
              "[\"UnlockedDateTime\"]); print(d.isoformat())' '" +
              file.string() + "'"),
        "2024-03-10T12:30:15.250000+00:00\n");
    std::filesystem::remove(file);

    const auto back = VehicleStatus::Load("Corvane3");
    EXPECT_TRUE(back->Unlocked());
    EXPECT_FALSE(back->ShownInGarage());
    EXPECT_EQ(back->UnlockedDateTime(), status.m_UnlockedDateTime);
    EXPECT_EQ(back->UnlockedDateTime().Kind(), eDateTimeKind::Utc);
}

TEST_F(VehicleStatusTest, OlderFormsAndDamagedRecordsRead) {
    struct Case {
        const char* text;
        bool unlocked;
        bool shown;
        DateTime date;
    };
    const DateTime when(2023, 7, 1, 8, 0, 0);
    const Case cases[] = {
        // The fields' names, as earlier saves wrote them.
        {R"({"m_Unlocked":true,"m_ShownInGarage":true,"m_UnlockedDateTime":"2023-07-01T08:00:00.0000000"})", true, true,
         when},
        // No date: the default one.
        {R"({"Unlocked":true,"ShownInGarage":false})", true, false, DateTime()},
        // Not a record, or a field of the wrong type: a new record.
        {"{not json", false, false, DateTime()},
        {R"({"Unlocked":"yes"})", false, false, DateTime()},
        {R"({"Unlocked":true,"UnlockedDateTime":"yesterday"})", false, false, DateTime()},
    };
    for (const Case& c : cases) {
        Saves().Save("VehicleDataStatus_Ambrak", std::string(c.text));
        const auto status = VehicleStatus::Load("Ambrak");
        EXPECT_EQ(status->Unlocked(), c.unlocked) << c.text;
        EXPECT_EQ(status->ShownInGarage(), c.shown) << c.text;
        EXPECT_EQ(status->UnlockedDateTime(), c.date) << c.text;
    }

    // Loading, changing one value and saving keeps the others; another id is another record.
    Saves().Save("VehicleDataStatus_Ambrak", std::string(cases[0].text));
    auto status = VehicleStatus::Load("Ambrak");
    status->m_ShownInGarage = false;
    VehicleStatus::Save("Ambrak", status);
    const auto again = VehicleStatus::Load("Ambrak");
    EXPECT_TRUE(again->Unlocked());
    EXPECT_FALSE(again->ShownInGarage());
    EXPECT_EQ(again->UnlockedDateTime(), when);
    EXPECT_FALSE(VehicleStatus::Load("Ambrak2")->Unlocked());
}

}  // namespace
