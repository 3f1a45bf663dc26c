// The saved state of a run killed while it writes: a child process saves the
// preference store, the signed save file with its backup and a track file in
// a loop and is killed in the middle; the next start finds every file whole
// and removes what the killed writes left, and nothing else.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/saving/SignedSaveFile.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/framework/saving/SavedStatusRecord.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/FileSystemTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Racing::Utilities::FileSaveLoadHandler;
using Tamsel::Saving::SaveManager;

class SavedStateUnderKillTest : public EngineTesting::EngineTest {
protected:
    static SaveManager& Manager() { return *SaveManager::Instance(); }

    /// A megabyte of text that tells its writing apart by its first letter.
    static std::string Payload(int round) {
        std::string text(1 << 20, 'x');
        text[0] = static_cast<char>('a' + round % 26);
        return text;
    }

    static Tamsel::Json::JsonObject Track(int round) {
        Tamsel::Json::JsonObject track;
        track.Set("Name", Payload(round));
        return track;
    }

    /// The child's life: every writer in turn, for ever, telling the parent
    /// through the pipe before each write.
    [[noreturn]] static void WriteForEver(int progress) {
        const char tick = 1;
        for (int round = 0;; ++round) {
            if (::write(progress, &tick, 1) != 1) ::_exit(2);
            Engine::PlayerPrefs::SetString("blob", Payload(round));
            Engine::PlayerPrefs::Save();
            if (::write(progress, &tick, 1) != 1) ::_exit(2);
            Manager().Save("secret", std::string_view(Payload(round)), false);
            Manager().Save();
            if (::write(progress, &tick, 1) != 1) ::_exit(2);
            FileSaveLoadHandler::SaveFile("Track", Track(round));
        }
    }

    /// Ends this run without saving anything, as a kill would; the next use
    /// of each writer is the next start.
    static void ForgetTheRun() {
        Engine::Object::DestroyImmediate(Manager().gameObject());
        Engine::PlayerPrefs::Reset();
        FileSaveLoadHandler::ResetCachedPaths();
    }

    /// The next start: each writer of a folder loads, which clears its own
    /// folder of what killed writes left.
    static void Start() {
        (void)Engine::PlayerPrefs::HasKey("blob");
        Manager().AddEncryptedKey("secret");
        (void)FileSaveLoadHandler::DefaultDeviceSaveFilesPath();
    }

    fs::path SaveFolder() const { return dataDir() / "SaveFiles"; }
};

TEST_F(SavedStateUnderKillTest, AKilledWriteLeavesNothingBehindAfterTheNextStart) {
    // A first run writes everything once, so that each file has a good copy.
    Start();
    Engine::PlayerPrefs::SetString("blob", Payload(0));
    Manager().Save("secret", std::string_view(Payload(0)), false);
    Manager().Save();
    ASSERT_EQ(FileSaveLoadHandler::SaveFile("Track", Track(0)), Tamsel::Racing::Utilities::eFileSaveResult::OK);
    // Temporaries of other files, or of a process that still runs, are not
    // the writers' to remove.
    const fs::path notOwn = EngineTesting::TemporaryNameFor(dataDir() / "notes.txt", EngineTesting::kEndedProcessId);
    const fs::path running = EngineTesting::TemporaryNameFor(Engine::PlayerPrefs::FilePath(), 1);
    for (const fs::path& file : {notOwn, running}) ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(file, "partial"));

    int killedMidWrite = 0;
    constexpr int kRuns = 12;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            WriteForEver(pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Into the run by a few writes, then killed as soon as one of them
        // has its temporary on disk (or after a bounded wait).
        char tick = 0;
        for (int i = 0; i < 1 + run % 5; ++i) ASSERT_EQ(::read(pipeEnds[0], &tick, 1), 1) << "the child ended early";
        const std::size_t before = EngineTesting::StrayTemporaries(dataDir()).size();
        for (int poll = 0; poll < 200000 && EngineTesting::StrayTemporaries(dataDir()).size() == before; ++poll) {}
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (EngineTesting::StrayTemporaries(dataDir()).size() > before) ++killedMidWrite;

        ForgetTheRun();
        Engine::ScopedLogCapture log;
        Start();
        std::vector<fs::path> stray = EngineTesting::StrayTemporaries(dataDir());
        std::sort(stray.begin(), stray.end());
        EXPECT_EQ(stray, (std::vector<fs::path>{notOwn, running}))
            << "only what is not the writers' own, or not stale, is left";

        // Every file is whole: the old copy or the new one.
        EXPECT_EQ(Engine::PlayerPrefs::GetString("blob").size(), std::size_t{1} << 20);
        ASSERT_TRUE(Manager().SecureSaveFile());
        EXPECT_TRUE(Manager().SecureSaveFile()->IsTrusted());
        EXPECT_EQ(Manager().Load("secret", std::string_view()).size(), std::size_t{1} << 20);
        const Tamsel::Json::JsonObjectPtr track = FileSaveLoadHandler::LoadDataToHashtable("Track");
        ASSERT_TRUE(track);
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    }
    EXPECT_GT(killedMidWrite, 0) << "no kill landed while a temporary was on disk";
    for (const auto& entry : fs::recursive_directory_iterator(dataDir()))
        EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
}

TEST_F(SavedStateUnderKillTest, AChangeThatAskedForDiskSurvivesAKillAFrameLater) {
    // A run that wins a car (a status record) and ends a race (a plain record
    // and a secure one), lives one more frame and is killed without a pause
    // or a quit: the next start finds all three.
    Start();
    Manager().Save();
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        Tamsel::Racing::SavedStatusRecord::SaveText("CAR_Zoom.Status", R"({"m_Unlocked":true})");
        Manager().Save("Track.Results", std::string_view(R"({"m_RaceTime":12.5})"));
        Manager().Save("secret", std::string_view("won"), false);
        Manager().SaveSoon();
        Engine::Application::Tick(1.0f / 60.0f);
        const char tick = 1;
        if (::write(pipeEnds[1], &tick, 1) != 1) ::_exit(2);
        for (;;) ::pause();
    }
    ::close(pipeEnds[1]);
    char tick = 0;
    ASSERT_EQ(::read(pipeEnds[0], &tick, 1), 1) << "the child ended early";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    ForgetTheRun();
    Start();
    EXPECT_EQ(Tamsel::Racing::SavedStatusRecord::LoadText("CAR_Zoom.Status"), R"({"m_Unlocked":true})");
    EXPECT_EQ(Manager().Load("Track.Results", std::string_view()), R"({"m_RaceTime":12.5})");
    EXPECT_EQ(Manager().Load("secret", std::string_view()), "won");
}

}  // namespace
