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

/// Writes a file under a resources folder (the path includes its extension).
inline void WriteResourceFile(const std::filesystem::path& root, std::string_view relativePath, std::string_view text) {
    const std::filesystem::path file = root / std::filesystem::path(std::string(relativePath));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// A copy of the shipped resources in a folder of the test's own, so that a
/// test runs the shipped content with single documents replaced (the shipped
/// game initializer names the app's type, which the layers under test lack).
class ShippedResourcesCopy {
public:
    ShippedResourcesCopy() {
        std::filesystem::copy(EngineTesting::ResourcesDir(), m_Dir.path(), std::filesystem::copy_options::recursive);
    }
    void Write(std::string_view relativePath, std::string_view text) {
        WriteResourceFile(m_Dir.path(), relativePath, text);
    }
    /// The folder, for Engine::Resources::SetRoot.
    std::string root() const { return m_Dir.path().string(); }

private:
    EngineTesting::TempDir m_Dir;
};

class ResourcesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
        Engine::Resources::SetRoot(m_Resources.path());
    }

    /// Writes a resource file (the path includes its extension).
    void WriteResource(std::string_view relativePath, std::string_view text) {
        WriteResourceFile(m_Resources.path(), relativePath, text);
    }

    const std::filesystem::path& resourcesDir() const { return m_Resources.path(); }

private:
    EngineTesting::TempDir m_Resources;
};

}  // namespace CoreSpineTesting
