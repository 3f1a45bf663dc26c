// A fresh engine for each test: a temporary data folder, the engine reset
// before and after, the type registry put back as the test found it, and
// helpers to run frames.
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "tests/support/TestPaths.h"

namespace EngineTesting {

/// A temporary folder removed when the object goes.
class TempDir {
public:
    TempDir() {
        std::random_device device;
        m_Path = std::filesystem::temp_directory_path() /
                 ("rallux-test-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(m_Path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Types = Engine::TypeRegistry::TakeSnapshot();
        Engine::Application::Reset();
        Engine::Application::setPersistentDataPath(m_DataDir.path());
        Engine::Resources::SetRoot(EngineTesting::ResourcesDir());
        Engine::Application::Options options;
        options.seed = 1;
        Engine::Application::Initialize(options);
        // Tests run as a development build in every build type, so the
        // development-only paths are covered in Release too; a test of the
        // release behaviour clears the flag itself.
        Engine::Application::setIsDevelopmentBuild(true);
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::TypeRegistry::Restore(m_Types);
    }

    /// Runs frames of the given length.
    static void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Engine::Application::Tick(seconds);
    }
    static void Frame(float seconds = 1.0f / 60.0f) { Frames(1, seconds); }

    const std::filesystem::path& dataDir() const { return m_DataDir.path(); }

private:
    TempDir m_DataDir;
    Engine::TypeRegistry::Snapshot m_Types;
};

}  // namespace EngineTesting
