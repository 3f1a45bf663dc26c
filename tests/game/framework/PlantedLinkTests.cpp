// Links planted inside the resources and data folders, against the readers
// and writers that reach those folders: the built-in maps read through the
// resources, and the preference store, the signed save file and the save
// folder's files, which replace a planted link rather than write through it.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/framework/saving/NativeMemoryWarning.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Racing::Utilities::eFileSaveResult;
using Tamsel::Racing::Utilities::FileSaveLoadHandler;

// Supplies a second temporary folder as the target of the planted links, so that a read or write
// that follows one can be noticed.
class PlantedLinkTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed figure for free space keeps the saves independent of the disk the tests run on.
        Tamsel::Racing::NativeMemoryWarning::SetFreeSpaceSource([] { return std::int64_t{1000}; });
    }
    static void Write(const fs::path& path, std::string_view text) {
        // The stream does not create folders itself. It is a temporary, so it closes at the end of
        // its statement and the text can be read back at once.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path) { return Engine::FileUtil::ReadAll(path).value_or("<missing>"); }

    EngineTesting::TempDir m_Outside;
};

TEST_F(PlantedLinkTest, BuiltInMapsAreNotReadThroughALinkOutOfTheResources) {
    EngineTesting::TempDir root;
    // The outside file holds well-formed JSON, so a refusal comes from where it lies and not from
    // what it contains.
    Write(m_Outside.path() / "Stolen.json", R"({"Name": "stolen"})");
    Write(root.path() / "ChallengeMode" / "Jsons" / "Puzzles" / "Puzzle1.json", R"({"Name": "puzzle"})");
    fs::create_symlink(m_Outside.path() / "Stolen.json",
                       root.path() / "ChallengeMode" / "Jsons" / "Puzzles" / "P2.json");
    Engine::Resources::SetRoot(root.path());

    const fs::path folder = FileSaveLoadHandler::InternalPuzzleSaveFilePathForLoading;
    // An ordinary file in the same folder loads, which shows that the folder is found and that the
    // link alone makes the next read fail.
    EXPECT_TRUE(FileSaveLoadHandler::LoadDataToHashtable("Puzzle1", folder, true));
    Engine::ScopedLogCapture log;
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToText("P2", folder, true), "");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "leads outside the resources folder"));
    // The listing leaves the link out as well, and names its entries relative to the root without
    // an extension.
    EXPECT_EQ(Engine::Resources::LoadAllPaths(std::string(FileSaveLoadHandler::InternalPuzzleSaveFilePathForLoading)),
              std::vector<std::string>{"ChallengeMode/Jsons/Puzzles/Puzzle1"});
}

TEST_F(PlantedLinkTest, WritersOfTheDataFolderReplaceAPlantedLinkInsteadOfWritingThroughIt) {
    const fs::path victim = m_Outside.path() / "victim.txt";
    Write(victim, "keep me");
    const fs::path saveFile = Tamsel::Saving::SaveManager::GetSignedSaveFilePath();
    const fs::path links[] = {Engine::PlayerPrefs::FilePath(), saveFile, dataDir() / "SaveFiles" / "Track.json"};
    // The links must be in place before the stores write, so that the first write of each meets
    // one.
    for (const fs::path& link : links) {
        fs::create_directories(link.parent_path());
        fs::create_symlink(victim, link);
    }

    Engine::ScopedLogCapture log;
    Tamsel::Saving::SaveManager& manager = *Tamsel::Saving::SaveManager::Instance();
    // Registering the key as encrypted sends its value to the signed file rather than to the plain
    // preferences.
    manager.AddEncryptedKey("gems");
    manager.Save("gems", 5);
    Engine::PlayerPrefs::SetInt("plain", 1);
    manager.Save();
    Tamsel::Json::JsonObject track;
    track.Set("Name", "mine");
    EXPECT_EQ(FileSaveLoadHandler::SaveFile("Track", track), eFileSaveResult::INVALID_NAME)
        << "the save folder refuses a name that a link leads out of it";

    EXPECT_EQ(Read(victim), "keep me");
    // The third link is left out because its save was refused, so no file took its place.
    for (const fs::path& link : {links[0], links[1]}) {
        SCOPED_TRACE(link.string());
        EXPECT_FALSE(fs::is_symlink(link)) << "the link is replaced by the store's own file";
    }
    // Destroying the manager and resetting the preferences drops the state held in memory; the
    // values checked below must therefore come from the files that replaced the links.
    Engine::Object::DestroyImmediate(manager.gameObject());
    Engine::PlayerPrefs::Reset();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("plain"), 1);
    Tamsel::Saving::SaveManager& next = *Tamsel::Saving::SaveManager::Instance();
    // The new manager has to be told again which keys are encrypted before it can load them.
    next.AddEncryptedKey("gems");
    EXPECT_EQ(next.Load("gems", 0), 5);
}

}  // namespace
