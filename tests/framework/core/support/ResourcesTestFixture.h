// A fresh engine with a resources folder of the test's own, so each test
// writes exactly the data assets it needs; the core's types are registered,
// so its documents can name them.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "framework/core/CoreTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace CoreSpineTesting {

class ResourcesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
        Engine::Resources::SetRoot(m_Resources.path());
    }

    /// Writes a resource file (the path includes its extension).
    void WriteResource(std::string_view relativePath, std::string_view text) {
        const std::filesystem::path file = m_Resources.path() / std::filesystem::path(std::string(relativePath));
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    const std::filesystem::path& resourcesDir() const { return m_Resources.path(); }

private:
    EngineTesting::TempDir m_Resources;
};

}  // namespace CoreSpineTesting
