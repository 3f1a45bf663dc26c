// The share of a track run by the app: the stadium of the player's own
// tracks opens on a saved track, the app is driven (--input) to tap the
// card's share button where the first run's scene dump placed it, and the
// world-track stadium opens with the track in its row of shared tracks and
// the track saved as shared. Then the shared track raced from there: its
// card tapped in the world-track stadium opens the close-up, whose picture
// shows the track's screenshot and its lap count, and the close-up's
// one-player button leads through car selection to the race on that track.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextMesh.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageScreenshotHandler.h"
#include "game/menus/StadiumCloseUpPopupView.h"
#include "game/stage/status/GameStatus.h"
#include "game/track_selection/MapInfo.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"
#include "game/track_selection/StadiumCloseUpPopupUIManager.h"
#include "tests/app/DriverStep.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"

// Test-local names in a namespace of their own (the test programs are unity builds).
namespace CommunityStadiumApp {

using PictureTesting::DumpedRoot;
using PictureTesting::FindPlaced;
using Tamsel::Racing::HeadlessRunner;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// The scale is 360 / 768 = 0.46875, so 100 units are about 47 pixels. It rests on the height
// alone; the width just decides where the middle of the screen lies.
constexpr float kPixelsPerUnit = kHeight / 768.0f;  // the GUI camera shows 768 units of height
// Serves both runs of the share test: the first dumps the scene at this frame, and the second
// keeps its finger off the screen for as many frames, so the tap comes when the cards stand where
// they were dumped.
constexpr int kTapFrame = 120;                      // the cards have settled
constexpr int kEndFrame = 600;                      // the card has flown, burnt and settled in its row
// Ties the test's files together: the save record's StageId, the grid's GridID and the names of
// the track and screenshot files use it, and the driver picks the card by it.
constexpr const char* kTrackId = "00000000-0000-4000-8000-000000000001";

class CommunityStadiumAppTest : public EngineTesting::EngineTest {
protected:
    // Saves one track in slot 0. The slot's value is the record dumped to text, so the file holds
    // JSON inside a JSON string and a reader has to parse twice. A failed ASSERT in here leaves
    // this helper, not the test that called it.
    void WriteTrack(bool shared = false) {
        const auto saves = dataDir() / "SaveFiles";
        std::filesystem::create_directories(saves);
        const nlohmann::json record = {{"StageId", kTrackId},      {"StageName", "Green_Loop"},
                                       {"IsEmpty", false},         {"HasDisconnectedStartTrack", false},
                                       {"IsWorldwideMap", shared}, {"LapsCount", 1}};
        const nlohmann::json slots = {{"0", record.dump()}};
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(saves / "StageDataManagerSaveFile.json", slots.dump()));
    }
    // Runs the app on this test's data folder, so a second call starts from what the first one
    // left there. A non-zero exit code is recorded as a failure with both streams, but the caller
    // still gets the text written to out.
    std::string Run(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                         "--data-dir",  dataDir().string(),
                                         "--scene",     "STADIUM",
                                         "--screen",    std::to_string(kWidth) + "x" + std::to_string(kHeight)};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out, log;
        EXPECT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
        return out.str();
    }
};

// The first run taps nothing and serves to find the button's place; the second starts again and
// taps there. This rests on both runs laying the stadium out alike.
TEST_F(CommunityStadiumAppTest, ATrackSharedFromItsCardSettlesInTheWorldTrackStadiumsSharedRow) {
    WriteTrack();
    Run({"--frames", std::to_string(kTapFrame), "--dump-scene", std::to_string(kTapFrame) + ":cards.json"});
    nlohmann::json cards;
    const nlohmann::json* stadium = DumpedRoot(dataDir() / "cards.json", cards, "Stadium");
    ASSERT_NE(stadium, nullptr);
    std::vector<PictureTesting::Placed> shares;
    // The node's name alone does not settle it: a node called Upload counts when one of its
    // components is the share button.
    for (const auto& placed : FindPlaced(*stadium, "Upload"))
        for (const auto& component : placed.node->value("components", nlohmann::json::array()))
            if (component.value("type", "") == "Tamsel.Racing.UploadButton") shares.push_back(placed);
    ASSERT_EQ(shares.size(), 1u) << "one share button: the saved track's";
    // Dumped positions are measured from the middle of the screen, so half the size is added: x =
    // 100 gives 320 + 46.875, cut to pixel 366, and y = -200 gives 180 - 93.75, cut to 86. The
    // sign of y is kept, so both measures count it in the same direction.
    const int x = static_cast<int>(kWidth / 2.0f + shares[0].x * kPixelsPerUnit);
    const int y = static_cast<int>(kHeight / 2.0f + shares[0].y * kPixelsPerUnit);
    const nlohmann::json touch = {{"id", 0}, {"x", x}, {"y", y}};
    nlohmann::json ended = touch;
    ended["phase"] = "Ended";
    // 120 frames without a finger, three with it held on the button, then one in which it ends.
    // The script covers 124 frames; the rest of the 600 are left for the share and the change of
    // stadium.
    const nlohmann::json script = {
        {"desktop", false},
        {"frames", {{{"repeat", kTapFrame}}, {{"repeat", 3}, {"touches", {touch}}}, {{"touches", {ended}}}}}};
    std::ofstream(dataDir() / "share.json") << script.dump();

    const std::string out = Run({"--input", (dataDir() / "share.json").string(), "--frames", std::to_string(kEndFrame),
                                 "--dump-scene", std::to_string(kEndFrame) + ":world.json"});
    EXPECT_NE(out.find("view 'COMMUNITY_STADIUM' is open"), std::string::npos) << out;
    nlohmann::json world;
    const nlohmann::json* community = DumpedRoot(dataDir() / "world.json", world, "CommunityStadium");
    ASSERT_NE(community, nullptr);
    bool shown = false;
    // The track is saved as Green_Loop and has to be shown as Green Loop, so this also covers the
    // change of the underscore into a space.
    for (const auto& name : FindPlaced(*community, "Name"))
        for (const auto& component : name.node->value("components", nlohmann::json::array()))
            if (component.value("type", "") == "TextMesh" &&
                component.value("fields", nlohmann::json::object()).value("m_Text", "") == "Green Loop")
                shown = true;
    EXPECT_TRUE(shown) << "the shared track's card in the world-track stadium";
    const auto saved = Engine::FileUtil::ReadAll(dataDir() / "SaveFiles" / "StageDataManagerSaveFile.json");
    ASSERT_TRUE(saved.has_value());
    // Undoes the double encoding of WriteTrack: the file is parsed here and the text of slot 0
    // once more below. A missing IsWorldwideMap reads as false and fails the check.
    const auto slots = nlohmann::json::parse(std::string(saved->begin(), saved->end()));
    EXPECT_TRUE(nlohmann::json::parse(slots["0"].get<std::string>()).value("IsWorldwideMap", false))
        << "the track saved as shared";
}

/// The driver of the close-up's race: the shared card tapped in the
/// world-track stadium, the close-up pictured and its one-player button, the
/// car selection's race button, the race scene.
struct CloseUpRace {
    // The phases run forward in this order, and one call of AfterFrame moves on by one phase at
    // most.
    enum class Phase { Stadium, CloseUp, Selection, Race, Done };
    Phase phase = Phase::Stadium;
    // The first frame on which the driver acts again. After a tap it is set past the frames the
    // tap takes plus ten, so the next phase does not look at a screen still reacting to the
    // finger.
    long next = 0;
    // Also the close-up's marker: empty until the popup has first been seen idle.
    std::filesystem::path picture;
    std::string lapText;              // the close-up's lap count at the picture
    Engine::Vector2 lapPixel;         // where the lap count stands on the screen
    Engine::Vector2 screenshotPixel;  // and the track's screenshot
    std::string nameText;             // the close-up's name, its three words joined by spaces
    Engine::Vector2 namePixel;        // where its first word stands
    bool worldTrack = true;           // the close-up's set-up
    std::string raceStage;            // the stage selected once the race scene is open

    // The right view on top is not enough: a change may still be running or a touch may be
    // waiting, and a tap made then could be lost or land elsewhere.
    static bool ViewIdle(const char* key) {
        return ScreenFingers::TopViewKey() == key && ScreenFingers::FlowIdle() && ScreenFingers::TouchesHandled();
    }
    // Reads the flow's instance without a null check, which AfterFrame makes before it comes here.
    static Tamsel::Flow::View* Top() { return Tamsel::Flow::FlowManager::Instance()->CurrentView(); }
    static long Tap(const Engine::Transform* target) {
        return ScreenFingers::TapObject(ScreenFingers::GuiCamera(), target);
    }

    // Called after each frame. Where a phase's screen is not ready, it returns Ok and tries again
    // on the next frame, so a screen that never comes shows as a phase short of Done once the
    // frames run out.
    Tamsel::Racing::RunExitCode AfterFrame(long frame) {
        using namespace Tamsel::Racing;
        if (frame < next || Tamsel::Flow::FlowManager::IsInstanceNull()) return RunExitCode::Ok;
        switch (phase) {
            case Phase::Stadium: {
                if (!ViewIdle("COMMUNITY_STADIUM")) return RunExitCode::Ok;
                const Engine::Camera* gui = ScreenFingers::GuiCamera();
                for (const MapScrollDataItem* item : Engine::FindObjectsOfType<MapScrollDataItem>()) {
                    const MapInfo* info = item->TopMapInfo();
                    const MapVisual* visual = item->m_TopMapVisual.get();
                    // The card is known by its track id, not by its place in the row. The null
                    // tests come before the button and the camera are used below.
                    if (info == nullptr || !info->StageData() || info->StageData()->StageId != kTrackId ||
                        visual == nullptr || visual->MapButton() == nullptr || gui == nullptr)
                        continue;
                    const Engine::Transform* button = visual->MapButton()->transform();
                    // A card scrolled out of the picture cannot be tapped. It is passed over, and
                    // with no other match the phase stays as it is and the search is made again on
                    // the next frame.
                    if (!ScreenFingers::OnScreen(ScreenFingers::PixelOf(gui, button->position()), kWidth, kHeight))
                        continue;
                    next = frame + Tap(button) + 10;
                    phase = Phase::CloseUp;
                    break;
                }
                return RunExitCode::Ok;
            }
            case Phase::CloseUp: {
                // The cast gives null while another view is on top, so popup is tested before use,
                // together with its UI manager.
                auto* popup = dynamic_cast<StadiumCloseUpPopupView*>(Top());
                if (!ViewIdle("STADIUM_CLOSE_UP_POPUP") || popup == nullptr || popup->UIManager() == nullptr)
                    return RunExitCode::Ok;
                // The phase passes here twice. Idle first at frame 400, say, it names the picture
                // and waits; from frame 430 on, if the view is still idle, it takes the picture
                // and goes on.
                if (picture.empty()) {
                    next = frame + 30;  // the popup's panels come in
                    picture = "closeup.png";
                    return RunExitCode::Ok;
                }
                std::string error;
                // Written to the app's persistent data path and read back by the test from
                // dataDir(), so both have to be the same folder.
                EXPECT_TRUE(Engine::ScreenCapture::WriteScreenshot(Engine::Application::persistentDataPath() / picture,
                                                                   1, &error))
                    << error;
                const Engine::Camera* gui = ScreenFingers::GuiCamera();
                // Texts and positions are read on the frame of the picture and before the tap, so
                // the pixels looked up later belong to what was captured.
                lapText = popup->m_LapCountText ? popup->m_LapCountText->text() : "";
                if (popup->m_LapCountText)
                    lapPixel = ScreenFingers::PixelOf(gui, popup->m_LapCountText->transform()->position());
                if (StadiumCloseUpPopupUIManager* ui = popup->UIManager(); ui->m_ScreenshotRenderer)
                    screenshotPixel = ScreenFingers::PixelOf(gui, ui->m_ScreenshotRenderer->transform()->position());
                if (StadiumCloseUpPopupUIManager* ui = popup->UIManager(); ui->m_FirstNameText) {
                    for (const auto* word :
                         {ui->m_FirstNameText.get(), ui->m_MiddleNameText.get(), ui->m_LastNameText.get()}) {
                        const auto* text =
                            word != nullptr ? word->GetComponent<Tamsel::UI::Components::Text::BoundedText>() : nullptr;
                        // Empty words are skipped and the space is put before a word when there is
                        // already one, so a name of two words gets neither a double nor a trailing
                        // space.
                        if (text != nullptr && !text->CurrentText().empty())
                            nameText += (nameText.empty() ? "" : " ") + text->CurrentText();
                    }
                    namePixel = ScreenFingers::PixelOf(gui, ui->m_FirstNameText->transform()->position());
                }
                worldTrack = popup->IsWorldwideMap();
                next = frame + Tap(popup->UIManager()->m_SinglePlayerRaceButton->transform()) + 10;
                phase = Phase::Selection;
                return RunExitCode::Ok;
            }
            case Phase::Selection: {
                auto* screen = dynamic_cast<CarSelectionView*>(Top());
                const CarSelectionUIManager* ui = screen != nullptr ? screen->PlayerUIManager(0) : nullptr;
                // An idle view is not enough here: the race button is tapped once the first
                // player's vehicle has been loaded as well.
                if (!ViewIdle("CAR_SELECTION") || ui == nullptr || ui->LoadedVehicleGridObject() == nullptr)
                    return RunExitCode::Ok;
                next = frame + Tap(screen->transform()->Find("RaceButton")) + 10;
                phase = Phase::Race;
                return RunExitCode::Ok;
            }
            case Phase::Race:
                if (!ViewIdle("GAME_SCENE")) return RunExitCode::Ok;
                // Read when the race scene is open and idle, so it is the stage the race was
                // really started with and not one chosen on the way.
                raceStage = GameStatus::Instance()->SelectedStageId();
                phase = Phase::Done;
                // Ends the run early; without it the app would go on to the frame limit.
                Engine::Application::Quit();
                return RunExitCode::Ok;
            case Phase::Done:
                return RunExitCode::Ok;
        }
        return RunExitCode::Ok;
    }
};

TEST_F(CommunityStadiumAppTest, TheSharedTracksCloseUpShowsItsScreenshotAndLapsAndItsOnePlayerButtonRacesIt) {
    // Saved as shared from the start, so the card is in the world-track stadium without the first
    // test's tap.
    WriteTrack(true);
    // The track's file (a closed circuit under the track's id) and its screenshot, a plain magenta.
    const auto circuit =
        Engine::FileUtil::ReadAll(EngineTesting::SourceDir() / "resources/Maps/RaceValidation/ClosedCircuit.json");
    ASSERT_TRUE(circuit.has_value());
    nlohmann::json grid = nlohmann::json::parse(*circuit);
    // The circuit brings an id of its own; it is replaced so that the file's content agrees with
    // its name and with the save record.
    grid["GridID"] = kTrackId;
    ASSERT_TRUE(
        Engine::FileUtil::WriteAllAtomic(dataDir() / "SaveFiles" / (std::string(kTrackId) + ".json"), grid.dump()));
    {
        Engine::Texture2D shot(64, 36, Engine::TextureFormat::RGBA32, false);
        // One flat colour at the screen's 16:9 shape: wherever the picture is sampled inside the
        // screenshot, the same colour is expected.
        shot.SetPixels(std::vector<Engine::Color>(64 * 36, Engine::Color(1.0f, 0.0f, 1.0f, 1.0f)));
        shot.Apply();
        const auto png = shot.EncodeToPNG();
        const auto folder = dataDir() / std::string(Tamsel::Racing::Grids::StageScreenshotHandler::FOLDER_NAME);
        std::filesystem::create_directories(folder);
        for (const char* suffix : {".png", "_HIGH.png"})  // the card's and the close-up's
            ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(folder / (std::string(kTrackId) + suffix),
                                                         std::string(png.begin(), png.end())));
    }

    // Shared with the runner's step, so the test can read what the driver noted after the run has
    // ended.
    auto drive = std::make_shared<CloseUpRace>();
    Tamsel::Racing::RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.scene = "COMMUNITY_STADIUM";
    options.screen = {kWidth, kHeight};
    options.seed = 7;
    // A limit, not the expected length: the driver quits as soon as the race is open.
    options.frames = 60 * 60;
    Tamsel::Racing::RunnerStep step = AppTesting::DriverStep(drive);
    std::ostringstream out, log;
    HeadlessRunner runner(options, {&out, &log, false});
    runner.AddStep(std::move(step));
    ASSERT_EQ(runner.Run(), Tamsel::Racing::RunExitCode::Ok) << out.str() << log.str();
    // The exit code does not prove that the race was reached, since the driver returns Ok in every
    // phase; the phase does.
    ASSERT_EQ(drive->phase, CloseUpRace::Phase::Done) << out.str() << log.str();
    // The field starts as true, so this passes only if the close-up was reached and gave false,
    // although the save record says IsWorldwideMap.
    EXPECT_FALSE(drive->worldTrack) << "the player's own shared track has the own set-up";
    EXPECT_EQ(drive->lapText, "1");
    EXPECT_EQ(drive->raceStage, kTrackId) << "the race runs on the close-up's track";

    const PictureTesting::Picture picture = PictureTesting::LoadPicture(dataDir() / "closeup.png", kWidth, kHeight);
    ASSERT_FALSE(picture.empty());
    // The screenshot's magenta, as the thumbnail material tints it, fills the close-up's screen.
    const auto magenta = [](Engine::Color32 c) { return c.r > 120 && c.b > 140 && c.g < 40; };
    const int sx = static_cast<int>(drive->screenshotPixel.x), sy = static_cast<int>(drive->screenshotPixel.y);
    // The window is 101 by 61 pixels around the screenshot's middle, 6161 in all. More than 5544
    // have to be magenta, which leaves room for 616 others, such as something drawn over it.
    int shown = 0;
    for (int y = sy - 30; y <= sy + 30; ++y)
        for (int x = sx - 50; x <= sx + 50; ++x) shown += magenta(picture.At(x, y));
    EXPECT_GT(shown, 61 * 101 * 9 / 10) << "the close-up shows the track's screenshot; its middle is "
                                        << PictureTesting::Show(picture.At(sx, sy));
    // Looks at 13 by 13 pixels around the text's position and asks for at least four light ones.
    // It shows that something light is drawn there; that it is a 1 is checked through lapText.
    int lit = 0;  // the lap count's digit, light on its banner
    for (int y = static_cast<int>(drive->lapPixel.y) - 6; y <= static_cast<int>(drive->lapPixel.y) + 6; ++y)
        for (int x = static_cast<int>(drive->lapPixel.x) - 6; x <= static_cast<int>(drive->lapPixel.x) + 6; ++x) {
            const Engine::Color32 c = picture.At(x, y);
            lit += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GT(lit, 3) << "the close-up shows its lap count";

    EXPECT_EQ(drive->nameText, "Green Loop") << "the track's name in the close-up's words";
    // The same test on a window of 61 by 17 pixels, wider because a word stands there, with at
    // least eleven white pixels.
    int letters = 0;  // the name's first word, white on the screen
    for (int y = static_cast<int>(drive->namePixel.y) - 8; y <= static_cast<int>(drive->namePixel.y) + 8; ++y)
        for (int x = static_cast<int>(drive->namePixel.x) - 30; x <= static_cast<int>(drive->namePixel.x) + 30; ++x) {
            const Engine::Color32 c = picture.At(x, y);
            letters += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GT(letters, 10) << "the close-up shows the track's name";
}

}  // namespace CommunityStadiumApp
