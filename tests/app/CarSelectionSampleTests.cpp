// The car selection sample scene ("Scenes/CarSelectionSample") run by the
// app with a scripted tap on a card: the list opens on the tutorial car
// (Pelmaro, the first card) and the tap takes the next card, Quintrel's,
// which the scene shows unlocked as well. A few frames later Quintrel stands
// on the podium and its card shows the selected colours (the player's ramp
// on the card back, the car's picture in its own colours, scaled up), the
// tutorial car's card is no longer selected, and locked cards are drawn
// grey with a black picture. Where each card stands on screen, and which car
// it shows, comes from the scene as the app dumped it at the captured frame,
// through the scene's camera (one unit a pixel, centred on the screen).
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/math/Color32.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Racing::HeadlessRunner;
using namespace PictureTesting;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr const char* kFrames = "150";  // the tap ends at frame 100 (tests/app/scripts/CarSelectionTap.json)

class CarSelectionSampleTest : public EngineTesting::EngineTest {};

TEST_F(CarSelectionSampleTest, TheTappedCarStandsOnThePodiumAndItsCardIsSelectedBesideGreyLockedCards) {
    const std::string tap =
        (std::filesystem::path(EngineTesting::SourceDir()) / "tests/app/scripts/CarSelectionTap.json").string();
    std::vector<std::string> args = {"--resources",  EngineTesting::ResourcesDir(),
                                     "--data-dir",   dataDir().string(),
                                     "--scene",      "CarSelectionSample",
                                     "--screen",     "640x360",
                                     "--input",      tap,
                                     "--frames",     kFrames,
                                     "--capture",    std::string(kFrames) + ":after.png",
                                     "--dump-scene", std::string(kFrames) + ":after.json"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    const Picture image = LoadPicture(dataDir() / "after.png", kWidth, kHeight);
    ASSERT_FALSE(image.empty());
    nlohmann::json dump;
    const nlohmann::json* player = DumpedRoot(dataDir() / "after.json", dump, "Player");
    ASSERT_NE(player, nullptr);

    // The card visuals on screen by the car their picture shows.
    std::map<std::string, Placed> cards;
    for (const Placed& card : FindPlaced(*player, "CarCardVisual (Clone)")) {
        if (card.x < -kWidth / 2.0f || card.x > kWidth / 2.0f) continue;
        for (const auto& child : card.node->value("children", nlohmann::json::array()))
            if (child.value("name", "") == "CarPicture")
                for (const auto& component : child.value("components", nlohmann::json::array()))
                    cards.emplace(component.value("fields", nlohmann::json::object()).value("_currentSprite", ""),
                                  card);
    }
    ASSERT_TRUE(cards.contains("CarSelection_Quintrel") && cards.contains("CarSelection_Pelmaro"))
        << "both unlocked cars on screen";
    const Placed tapped = cards["CarSelection_Quintrel"], tutorial = cards["CarSelection_Pelmaro"];
    const Placed* locked = nullptr;
    for (const auto& [sprite, card] : cards)
        if (sprite != "CarSelection_Quintrel" && sprite != "CarSelection_Pelmaro") locked = &card;
    ASSERT_NE(locked, nullptr) << "a locked card on screen";

    // A card's picture at its centre, its back 60 above.
    const Engine::Color32 picture = image.AtWorld(tapped.x, tapped.y), back = image.AtWorld(tapped.x, tapped.y + 60);
    const Engine::Color32 tutorialPicture = image.AtWorld(tutorial.x, tutorial.y);
    const Engine::Color32 tutorialBack = image.AtWorld(tutorial.x, tutorial.y + 60);
    const Engine::Color32 lockedPicture = image.AtWorld(locked->x, locked->y);
    const Engine::Color32 lockedBack = image.AtWorld(locked->x, locked->y + 60);
    const Engine::Color32 podiumCar = image.AtWorld(215, 0);
    SCOPED_TRACE("picture " + Show(picture) + " back " + Show(back) + ", tutorial " + Show(tutorialPicture) + " / " +
                 Show(tutorialBack) + ", locked " + Show(lockedPicture) + " / " + Show(lockedBack) + ", podium " +
                 Show(podiumCar));
    EXPECT_FALSE(Grey(picture)) << "the tapped car's own colours";
    EXPECT_FALSE(Grey(tutorialPicture)) << "the tutorial car is unlocked too";
    EXPECT_TRUE(lockedPicture.r < 30 && lockedPicture.g < 30 && lockedPicture.b < 30) << "a locked car is black";
    EXPECT_TRUE(Grey(back) && Grey(tutorialBack) && Grey(lockedBack));
    EXPECT_GT(lockedBack.r, back.r + 20) << "the selected card back is darker than a locked one";
    EXPECT_GT(tutorialBack.r, back.r + 20) << "the tutorial car's card is no longer selected";
    EXPECT_FALSE(Grey(podiumCar)) << "a car stands on the podium";
    const std::vector<Placed> anchor = FindPlaced(*player, "VehicleAnchor");
    ASSERT_EQ(anchor.size(), 1u);
    std::vector<std::string> onPodium;
    for (const auto& child : anchor[0].node->value("children", nlohmann::json::array()))
        onPodium.push_back(child.value("name", ""));
    EXPECT_EQ(onPodium, std::vector<std::string>{"Quintrel (Clone)"}) << "the tapped car, alone";
}

}  // namespace
