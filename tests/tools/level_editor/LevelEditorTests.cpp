// The level editors' parts that need no builder on screen: map names and the
// editors' folder (a link or a folder planted where a map goes is refused,
// a failed save leaves the old file whole), the data panel's file name, the
// grid-bounds and top-down camera arithmetic, the pointer ray on the grid
// plane, and the tutorial anchor's choice of path pieces.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/FileUtil.h"
#include "engine/math/Ray.h"
#include "tools/level_editor/BaseEditorCurrentDataPanel.h"
#include "tools/level_editor/BaseLevelEditorUIController.h"
#include "tools/level_editor/GridBoundsEditMode.h"
#include "tools/level_editor/LevelEditorFiles.h"
#include "tools/level_editor/TopDownCameraMode.h"
#include "tools/level_editor/TutorialSelectionMode.h"

namespace LevelEditorTesting {

namespace fs = std::filesystem;
using namespace Tamsel::Racing::LevelEditor;

// Points the editors' static folder at a temporary one of the test's own, so no real map is read
// or written.
class LevelEditorFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, which keeps tests apart. Whatever an earlier
        // run left under the same name is removed before the folder is made.
        folder = fs::temp_directory_path() /
                 ("level-editor-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        LevelEditorFiles::SetFolder(folder);
    }
    void TearDown() override {
        // The static setting is reset first, so it no longer names the folder about to be removed.
        // The error code keeps a failed removal from throwing out of the teardown.
        LevelEditorFiles::SetFolder({});
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Spells out where a map should lie without asking MapPath, so the tests check the real place
    // on disk.
    fs::path MapFile(const std::string& name) const {
        return folder / std::string(LevelEditorFiles::PUZZLES_FOLDER) / (name + ".json");
    }
    fs::path folder;
};

TEST_F(LevelEditorFilesTest, OnlyPlainNamesBecomeFilesInsideTheFolder) {
    struct Case {
        const char* name;
        bool safe;
    };
    // The accepted names use letters, digits, hyphen and underscore. The refused ones are empty or
    // hold a dot, a slash, a backslash or a space; "map.json" fails because the extension is added
    // by the code, not the caller.
    for (const Case& c : {Case{"CHAPTER03_07", true}, Case{"my-puzzle_2", true}, Case{"", false}, Case{"..", false},
                          Case{"../escape", false}, Case{"a/b", false}, Case{"a\\b", false}, Case{"map.json", false},
                          Case{"/etc/passwd", false}, Case{"name with space", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelEditorFiles::IsSafeMapName(c.name), c.safe);
        // MapPath must agree with the name check for each case and return no path at all for a
        // refused name.
        const std::optional<fs::path> path = LevelEditorFiles::MapPath(LevelEditorFiles::PUZZLES_FOLDER, c.name);
        EXPECT_EQ(path.has_value(), c.safe);
        if (path) {
            EXPECT_TRUE(Engine::FileUtil::IsReallyInside(*path, folder));
        }
    }
    // One character above the limit, built from a letter that is fine in itself, so only the
    // length can cause the refusal.
    EXPECT_FALSE(LevelEditorFiles::IsSafeMapName(std::string(LevelEditorFiles::MAX_NAME_LENGTH + 1, 'a')));
}

TEST_F(LevelEditorFilesTest, AMapIsWrittenWholeReadBackAndDeleted) {
    ASSERT_TRUE(LevelEditorFiles::WriteMap(LevelEditorFiles::PUZZLES_FOLDER, "CHAPTER01_02", R"({"GridID":"x"})"));
    EXPECT_EQ(LevelEditorFiles::ReadMap(LevelEditorFiles::PUZZLES_FOLDER, "CHAPTER01_02"), R"({"GridID":"x"})");
    // The second text is 2 characters against 14 before, so any tail left over from the first
    // write would show when it is read back.
    ASSERT_TRUE(LevelEditorFiles::WriteMap(LevelEditorFiles::PUZZLES_FOLDER, "CHAPTER01_02", "{}"));
    EXPECT_EQ(LevelEditorFiles::ReadMap(LevelEditorFiles::PUZZLES_FOLDER, "CHAPTER01_02"), "{}");
    // A map that does not exist reads as no value, which callers can tell from an empty text.
    EXPECT_EQ(LevelEditorFiles::ReadMap(LevelEditorFiles::PUZZLES_FOLDER, "CHAPTER09_09"), std::nullopt);
    EXPECT_TRUE(LevelEditorFiles::DeleteMap(LevelEditorFiles::PUZZLES_FOLDER, "CHAPTER01_02"));
    EXPECT_FALSE(fs::exists(MapFile("CHAPTER01_02")));
    // Deleting again returns false, because the first call already removed the file.
    EXPECT_FALSE(LevelEditorFiles::DeleteMap(LevelEditorFiles::PUZZLES_FOLDER, "CHAPTER01_02"));
}

TEST_F(LevelEditorFilesTest, APlantedLinkOrFolderIsRefusedAndWhatItLeadsToIsUntouched) {
    // The link's target lies in the editors' folder, next to the puzzles folder, so the refusal
    // must not depend on the link leading out of the editors' folder.
    const fs::path outside = folder / "outside.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // link is made.
    std::ofstream(outside) << "precious";
    // No map has been written yet, so the puzzles folder must be made by hand; "x" only serves to
    // get its parent path.
    fs::create_directories(MapFile("x").parent_path());
    fs::create_symlink(outside, MapFile("CHAPTER01_01"));
    EXPECT_FALSE(LevelEditorFiles::WriteMap(LevelEditorFiles::PUZZLES_FOLDER, "CHAPTER01_01", "{}"));
    EXPECT_EQ(LevelEditorFiles::ReadMap(LevelEditorFiles::PUZZLES_FOLDER, "CHAPTER01_01"), std::nullopt);
    EXPECT_FALSE(LevelEditorFiles::DeleteMap(LevelEditorFiles::PUZZLES_FOLDER, "CHAPTER01_01"));
    // The link itself must survive as well: replacing it with a plain file would leave the target
    // whole but still count as a write.
    EXPECT_TRUE(fs::is_symlink(MapFile("CHAPTER01_01")));
    EXPECT_EQ(Engine::FileUtil::ReadAll(outside), "precious");

    fs::create_directories(MapFile("CHAPTER01_03"));
    EXPECT_FALSE(LevelEditorFiles::WriteMap(LevelEditorFiles::PUZZLES_FOLDER, "CHAPTER01_03", "{}"));
    EXPECT_TRUE(fs::is_directory(MapFile("CHAPTER01_03")));
}

TEST(LevelEditorDataPanelTest, FieldsNameTheFileOnlyWhileBothHoldIntegers) {
    // Each number is padded to at least two digits, so 3 becomes 03, while 105 keeps its three.
    EXPECT_EQ(BaseEditorCurrentDataPanel::FileNameFor(3, 7), "CHAPTER03_07");
    EXPECT_EQ(BaseEditorCurrentDataPanel::FileNameFor(12, 105), "CHAPTER12_105");
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Spaces around a number and a leading sign are accepted. Text with anything else beside the
    // digits gives no value, as does 99999999999, which does not fit a 32-bit int.
    for (const Case& c : {Case{"3", 3}, Case{" 4 ", 4}, Case{"+5", 5}, Case{"-2", -2}, Case{"", std::nullopt},
                          Case{" ", std::nullopt}, Case{"x", std::nullopt}, Case{"3x", std::nullopt},
                          Case{"1.5", std::nullopt}, Case{"99999999999", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BaseEditorCurrentDataPanel::ParseInteger(c.text), c.value);
    }
}

TEST(GridBoundsEditModeTest, TheLeftMarkerIsTheOneFurtherLeftWhicheverItIs) {
    // Left column, right column and the width counting both ends: 9 - 2 + 1 = 8.
    const GridBounds expected{2, 9, 8};
    EXPECT_EQ(GridBoundsEditMode::BoundsFromMarkers(20.0f, 2, 90.0f, 9), expected);
    // The marker's position decides which column is left, not the order of the arguments, so 20
    // still pairs with column 2.
    EXPECT_EQ(GridBoundsEditMode::BoundsFromMarkers(90.0f, 9, 20.0f, 2), expected) << "swapped markers";
    EXPECT_EQ(GridBoundsEditMode::BoundsFromMarkers(40.0f, 4, 40.0f, 4), (GridBounds{4, 4, 1})) << "one column";
}

// The expected widths fit ten units a column plus one extra column: 20 gives 21 * 10 = 210, while
// 8 and -1 are raised to 14 and give 15 * 10 = 150.
TEST(TopDownCameraModeTest, FramesThePlayableWidthWithAMinimumOfFourteenColumns) {
    EXPECT_FLOAT_EQ(TopDownCameraMode::CameraWidthAtMinimumZoom(8), 150.0f);
    EXPECT_FLOAT_EQ(TopDownCameraMode::CameraWidthAtMinimumZoom(20), 210.0f);
    EXPECT_FLOAT_EQ(TopDownCameraMode::CameraWidthAtMinimumZoom(-1), 150.0f) << "no bounds saved";
}

TEST(LevelEditorCameraDragTest, TheTargetIsWhereThePointerRayMeetsTheGridPlaneElseTheOrigin) {
    const Engine::Vector3 up{0.0f, 1.0f, 0.0f};
    const Engine::Vector3 onPlane{0.0f, 1.0f, 0.0f};
    // The ray starts at height 51 and points straight down, so it meets the plane at height 1
    // after 50 units with x and z unchanged.
    const Engine::Vector3 hit = BaseLevelEditorUIController::CameraTargetOnPlane(
        Engine::Ray({30.0f, 51.0f, 40.0f}, {0.0f, -1.0f, 0.0f}), up, onPlane);
    EXPECT_NEAR(hit.x, 30.0f, 1e-4f);
    EXPECT_NEAR(hit.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.z, 40.0f, 1e-4f);
    // A level ray never meets a level plane, so the origin is returned.
    const Engine::Vector3 parallel = BaseLevelEditorUIController::CameraTargetOnPlane(
        Engine::Ray({30.0f, 51.0f, 40.0f}, {1.0f, 0.0f, 0.0f}), up, onPlane);
    EXPECT_EQ(parallel, Engine::Vector3::zero);
    // Pointing up, the ray's line meets the plane only at distance -50, which does not count as a
    // hit.
    const Engine::Vector3 behind = BaseLevelEditorUIController::CameraTargetOnPlane(
        Engine::Ray({30.0f, 51.0f, 40.0f}, {0.0f, 1.0f, 0.0f}), up, onPlane);
    EXPECT_EQ(behind, Engine::Vector3::zero) << "the plane lies behind the camera";
}

// The arguments are the piece's position, the number of pieces and whether the path loops; the
// result pairs that position with the one before it. Position 0 of 8 wraps to 7 on a loop. On an
// open path the pair still exists but holds -1, which differs from no result at all for a piece
// off the path.
TEST(TutorialAnchorTest, ThePieceBeforeTheFirstPieceIsTheLastOfALoopElseNone) {
    using Positions = std::optional<std::pair<int, int>>;
    EXPECT_EQ(TutorialSelectionMode::AnchorPathPositions(3, 8, false), (Positions{{3, 2}}));
    EXPECT_EQ(TutorialSelectionMode::AnchorPathPositions(0, 8, true), (Positions{{0, 7}})) << "a looping path";
    EXPECT_EQ(TutorialSelectionMode::AnchorPathPositions(0, 8, false), (Positions{{0, -1}})) << "an open path";
    EXPECT_EQ(TutorialSelectionMode::AnchorPathPositions(-1, 8, false), std::nullopt) << "not on the path";
}

}  // namespace LevelEditorTesting
