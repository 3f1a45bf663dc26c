// Resource paths found through the folders' listings (while a
// ResourceListing is alive) name the same files as paths found by reading
// the folders, at the top and in nested folders, and a new root is listed anew.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ResourceListing.h"
#include "engine/Resources.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;

class ResourceListingTest : public EngineTesting::EngineTest {
protected:
    static void Write(const fs::path& path, std::string_view text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(ResourceListingTest, ListedFoldersNameTheFilesTheFoldersHold) {
    EngineTesting::TempDir first;
    Write(first.path() / "Top.json", "{}");
    Write(first.path() / "Maps" / "Loop.json", "{}");
    Write(first.path() / "Maps" / "Loop.txt", "loop");
    Write(first.path() / "Maps" / "Notes.txt", "notes");
    Write(first.path() / "Maps" / "Deep" / "Hill.xml", "<hill/>");
    // Names of one rank (the first name wins), a name without an extension,
    // a name of dots, links to a file and to a folder.
    Write(first.path() / "Maps" / "Two.bin", "b");
    Write(first.path() / "Maps" / "Two.asset", "a");
    Write(first.path() / "Maps" / "Plain", "plain");
    Write(first.path() / "Maps" / "Arch.v2.json", "{}");
    fs::create_symlink(first.path() / "Maps" / "Notes.txt", first.path() / "Maps" / "Linked.txt");
    fs::create_directory_symlink(first.path() / "Maps" / "Deep", first.path() / "Maps" / "Folder.json");
    EngineTesting::TempDir second;
    Write(second.path() / "Maps" / "Ramp.json", "{}");

    const char* paths[] = {"Top",          "Maps/Loop",    "Maps/Notes", "Maps/Deep/Hill", "Maps/Deep",
                           "Maps/Missing", "Nowhere/Loop", "Maps/Loop",  "Maps/Ramp",      "Maps/Two",
                           "Maps/Plain",   "Maps/Arch.v2", "Maps/Arch",  "Maps/Linked",    "Maps/Folder"};
    for (const fs::path& root : {first.path(), second.path()}) {
        Engine::Resources::SetRoot(root);
        std::vector<std::optional<fs::path>> read;
        for (const char* path : paths) read.push_back(Engine::Resources::Resolve(path));
        const Engine::ResourceListing listing;
        for (std::size_t i = 0; i < std::size(paths); ++i)
            EXPECT_EQ(Engine::Resources::Resolve(paths[i]), read[i]) << root << ": " << paths[i];
    }
    Engine::Resources::SetRoot(first.path());
    EXPECT_EQ(Engine::Resources::Resolve("Maps/Two"), first.path() / "Maps" / "Two.asset");
    EXPECT_EQ(Engine::Resources::Resolve("Maps/Linked"), first.path() / "Maps" / "Linked.txt");
    EXPECT_FALSE(Engine::Resources::Resolve("Maps/Plain"));
    EXPECT_FALSE(Engine::Resources::Resolve("Maps/Folder")) << "a link to a folder names no file";
    // A root changed while the listing lives is listed anew.
    const Engine::ResourceListing listing;
    Engine::Resources::SetRoot(first.path());
    EXPECT_EQ(Engine::Resources::Resolve("Maps/Loop"), first.path() / "Maps" / "Loop.json");
    EXPECT_FALSE(Engine::Resources::Resolve("Maps/Ramp"));
    Engine::Resources::SetRoot(second.path());
    EXPECT_EQ(Engine::Resources::Resolve("Maps/Ramp"), second.path() / "Maps" / "Ramp.json");
    EXPECT_FALSE(Engine::Resources::Resolve("Maps/Loop"));
}

}  // namespace
