/*
 * Stores preferences, resource files and a device id in real folders and checks what a later run
 * would find there. PlayerPrefs::Reset() plays the restart: it drops the values in memory, so the
 * next read has to come from the file. Without that call between a save and a read, a check would
 * pass from memory alone. Failing saves are provoked through the file system itself, and after
 * them the store must still hold the new values.
 */
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {
class PersistenceTest : public EngineTesting::EngineTest {};
}  // namespace

TEST_F(PersistenceTest, PreferencesSurviveARestart) {
    PlayerPrefs::SetInt("Count", 3);
    PlayerPrefs::SetFloat("Volume", 0.25f);
    PlayerPrefs::SetString("Name", "Big Loop \xE2\x9C\x93");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Big Loop \xE2\x9C\x93");
    EXPECT_EQ(PlayerPrefs::GetInt("Name", -1), -1) << "a key read as another type gives the default";
    EXPECT_FALSE(PlayerPrefs::HasKey("Missing"));
    // A deletion reaches the file only through a save; without the Save() below, the reset would
    // bring "Count" back from the old file.
    PlayerPrefs::DeleteKey("Count");
    PlayerPrefs::Save();
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("Count"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));
}

// A save that would write the bytes the file already holds (read at start
// or written last) leaves the file alone; one that changes them replaces it.
TEST_F(PersistenceTest, ASaveOfTheSameValuesLeavesTheFileAlone) {
    PlayerPrefs::SetInt("Count", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reset();  // as a restart: the file is read again
    // The inode number tells a replaced file from an untouched one. A save renames a finished
    // temporary file over the target, and as both exist until the rename, the new file cannot have
    // the old number.
    struct stat before {};
    ASSERT_EQ(::stat(PlayerPrefs::FilePath().c_str(), &before), 0);
    PlayerPrefs::SetInt("Count", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    struct stat same {};
    ASSERT_EQ(::stat(PlayerPrefs::FilePath().c_str(), &same), 0);
    EXPECT_EQ(same.st_ino, before.st_ino) << "written again with the same bytes";
    PlayerPrefs::SetInt("Count", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    struct stat changed {};
    ASSERT_EQ(::stat(PlayerPrefs::FilePath().c_str(), &changed), 0);
    EXPECT_NE(changed.st_ino, before.st_ino);
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 4);
}

TEST_F(PersistenceTest, UnsavedChangesAreSavedOnQuit) {
    PlayerPrefs::SetInt("Count", 7);
    // No Save() is called here, so the 7 read after the reset can only have been written by
    // Quit().
    Application::Quit();
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 7);
}

TEST_F(PersistenceTest, AFailedSaveSaysSoAndKeepsTheValues) {
    // A write that cannot finish, even for root: the target is a folder, so
    // the finished temporary file cannot be renamed over it.
    PlayerPrefs::SetInt("Count", 2);
    // Makes the preferences path itself a folder, along with any missing parents; the folder
    // inside keeps it from being empty.
    std::filesystem::create_directories(PlayerPrefs::FilePath() / "in-the-way");
    {
        ScopedLogCapture capture;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(capture->Contains(LogType::Error, "PlayerPrefs: save failed"));
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 2) << "the values stay in the store";
    const auto folder = PlayerPrefs::FilePath().parent_path();
    // The scan covers the parent folder, where the temporary file would lie beside its target. The
    // target's own name is listed too and must not be taken for a temporary one.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_FALSE(FileUtil::TemporaryTargetName(entry.path().filename().string()))
            << entry.path() << ": no temporary file is left behind";
    // Once the way is free the next save writes them.
    std::filesystem::remove_all(PlayerPrefs::FilePath());
    // Nothing is set again before this save, so it also shows that the failed one did not mark the
    // values as already written.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 2);
}

TEST_F(PersistenceTest, AWriteThatCannotStartLeavesTheOldFileIntact) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions; the test above covers root";
    PlayerPrefs::SetInt("Count", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const auto before = FileUtil::ReadAll(PlayerPrefs::FilePath());
    ASSERT_TRUE(before);
    // The target's folder turns read-only, so the temporary file cannot be made.
    const auto folder = PlayerPrefs::FilePath().parent_path();
    // Read and execute rights stay, so the old file can still be found and read; only making new
    // entries is barred.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    PlayerPrefs::SetInt("Count", 2);
    {
        ScopedLogCapture capture;
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    // The rights come back before the checks. Only EXPECT is used while the folder is read-only,
    // because a failing ASSERT would leave the test with the folder still locked.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // The file still holds the bytes saved for 1, while the store already answers 2.
    EXPECT_EQ(FileUtil::ReadAll(PlayerPrefs::FilePath()), before);
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 2);
}

TEST_F(PersistenceTest, CorruptPreferencesAreMovedAsideNotLost) {
    std::filesystem::create_directories(PlayerPrefs::FilePath().parent_path());
    // Written before the first access to a preference, so that the read below is what loads the
    // file and meets the broken text.
    std::ofstream(PlayerPrefs::FilePath()) << "{ not json";
    ScopedLogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("Count", 5), 5);
    EXPECT_TRUE(capture.log().Contains(LogType::Error, "PlayerPrefs"));
    auto aside = PlayerPrefs::FilePath();
    // Appends to the file name, where the / operator would name an entry inside it. The broken
    // bytes must be found there unchanged.
    aside += ".corrupt1";
    EXPECT_EQ(FileUtil::ReadAll(aside), std::string("{ not json"));
}

TEST_F(PersistenceTest, ResourcePathsStayInsideTheFolder) {
    EngineTesting::TempDir root;
    std::filesystem::create_directories(root.path() / "XML");
    std::ofstream(root.path() / "XML" / "Flow.xml") << "<flow/>";
    std::ofstream(root.path() / "XML" / "Flow.txt") << "text";
    std::ofstream(root.path() / "Data.json") << "{\"a\": 1}";
    std::ofstream(root.path() / "Bad.json") << "{";
    Resources::SetRoot(root.path());

    EXPECT_EQ(Resources::LoadText("XML/Flow"), std::string("text")) << ".txt ranks before .xml";
    EXPECT_EQ((*Resources::LoadJson("Data"))["a"], 1);
    ScopedLogCapture capture;
    EXPECT_FALSE(Resources::LoadJson("Bad"));
    // "XML/../Data" would end at the existing Data.json inside the root and is refused all the
    // same: a path is judged by its form, not by where it leads. Likewise "XML//Flow" fails
    // although "XML/Flow" exists.
    for (const char* bad : {"../etc/passwd", "XML/../Data", "/etc/passwd", "XML\\Flow", "", "XML//Flow"}) {
        EXPECT_FALSE(Resources::Exists(bad)) << bad;
    }
    EXPECT_TRUE(capture.log().Contains(LogType::Error, "refused"));
    // An empty path names no single resource above, but here it means the whole root. Flow.txt and
    // Flow.xml share one path without extension, so "XML/Flow" is listed once, and the paths come
    // sorted.
    EXPECT_EQ(Resources::LoadAllPaths(""), (std::vector<std::string>{"Bad", "Data", "XML/Flow"}));
    EXPECT_EQ(Resources::LoadAllPaths("XML"), (std::vector<std::string>{"XML/Flow"}));
}

TEST_F(PersistenceTest, DeviceIdIsMadeOnceAndKept) {
    const std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    Application::setPersistentDataPath(dataDir());  // forgets the cached id
    // With the cached id gone, an equal one has to come from storage.
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
}
