// A resource root of the test's own that holds the shipped locale reference
// tables and entity table, so locales complete their records while the test
// writes its own string files.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/content/localization/Locale.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"
#include "tests/support/TestPaths.h"

namespace LocalizationTesting {

inline Tamsel::Localization::Locale L(std::string_view text) { return *Tamsel::Localization::Locale::Parse(text); }

inline std::vector<std::string> Ids(const std::vector<Tamsel::Localization::Locale>& locales) {
    std::vector<std::string> ids;
    for (const auto& locale : locales) ids.push_back(locale.ID);
    return ids;
}

class LocalizationTest : public CoreSpineTesting::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        for (const char* table : {"ISO-639", "ISO-3166", "ISO-15924", "UN-M49", "HtmlEntities"}) {
            const std::string path = std::string("Configs/Localization/") + table + ".json";
            std::ifstream in(std::filesystem::path(EngineTesting::ResourcesDir()) / path, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            WriteResource(path, text.str());
        }
    }
};

}  // namespace LocalizationTesting
