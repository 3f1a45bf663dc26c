/*
 * Checks a set of helpers against worked values. Pure calculations run as plain tests, several of
 * them over tables of cases, while helpers that touch game objects, sequences or the screen use
 * the engine fixture. The screen tests set resolution and density before each query, because the
 * device answers are derived from them.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/SignalReceiver.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/framework/utilities/TRUtilities.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector2;
using Tamsel::Racing::DeviceInfo;
using Tamsel::Racing::Utilities::ComponentUtility;
using Tamsel::Racing::Utilities::TRUtilities;

TEST(TRUtilitiesTest, BankersRounding) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The values 0.125
    // and 0.375 have exact binary forms, so at two digits they are real ties and give 0.12 and
    // 0.38.
    const Case cases[] = {{2.5, 0, 2.0}, {3.5, 0, 4.0},   {-2.5, 0, -2.0},  {-3.5, 0, -4.0},  {2.4, 0, 2.0},
                          {2.6, 0, 3.0}, {-2.6, 0, -3.0}, {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.0, 3, 1.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(TRUtilities::Round(c.value, c.digits), c.expected) << c.value;
    EXPECT_FLOAT_EQ(TRUtilities::Round(2.5f, 0), 2.0f);
}

TEST(TRUtilitiesTest, PositiveModulo) {
    // The built-in remainder keeps the sign of the left operand, so -1 % 4 is -1; the helper moves
    // it into the range from 0 to 3.
    EXPECT_EQ(TRUtilities::Modulo(-1, 4), 3);
    EXPECT_EQ(TRUtilities::Modulo(9, 4), 1);
    // A zero modulus hands the value back, where the built-in operator would be undefined.
    EXPECT_EQ(TRUtilities::Modulo(5, 0), 5);
    // The smallest int is written as a subtraction because its magnitude does not fit an int
    // literal. Its remainder by -1 is undefined in C++, since the quotient overflows, so the
    // helper has to treat this pair apart.
    EXPECT_EQ(TRUtilities::Modulo(-2147483647 - 1, -1), 0);
    EXPECT_FLOAT_EQ(TRUtilities::Modulo(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(TRUtilities::Modulo(4.5f, 2.0f), 0.5f);
}

TEST(TRUtilitiesTest, SegmentIntersections) {
    struct Case {
        Vector2 a0, a1, b0, b1;
        bool crosses;
    };
    // End points belong to the segments, so touching counts as crossing. Parallel segments do not
    // cross, even when they lie on one line and overlap. Vertical ones get cases of their own
    // because their slope would need a division by zero.
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},         // an X
        {{0, 0}, {1, 1}, {1, 1}, {2, 0}, true},         // touching at an end point
        {{0, 0}, {1, 0}, {0.5f, -1}, {0.5f, 1}, true},  // B vertical
        {{0.5f, -1}, {0.5f, 1}, {0, 0}, {1, 0}, true},  // A vertical: roles swapped
        {{0, 0}, {1, 0}, {2, -1}, {2, 1}, false},       // would cross beyond A's end
        {{0, 0}, {1, 1}, {0, 1}, {1, 2}, false},        // parallel
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},        // collinear overlap
        {{0, 0}, {0, 2}, {0, 1}, {0, 3}, false},        // both vertical
    };
    for (const Case& c : cases)
        EXPECT_EQ(TRUtilities::Intersects(c.a0, c.a1, c.b0, c.b1), c.crosses)
            << "(" << c.a0.x << "," << c.a0.y << ")-(" << c.a1.x << "," << c.a1.y << ")";

    // The first line is y = 0 and the second is x = 1, so they meet at (1, 0).
    const Vector2 hit = TRUtilities::Intersection({0, 0}, {4, 0}, {1, -1}, {1, 5});
    EXPECT_NEAR(hit.x, 1.0f, 1e-5f);
    EXPECT_NEAR(hit.y, 0.0f, 1e-5f);
    // Both lines have slope 1 and share no single point; the result is then the first point passed
    // in.
    EXPECT_EQ(TRUtilities::Intersection({3, 3}, {4, 4}, {0, 1}, {1, 2}), Vector2(3, 3)) << "parallel lines";
}

TEST(TRUtilitiesTest, AssetNamesBecomeKeys) {
    struct Case {
        const char* name;
        bool underscoreAfterNumber;
        const char* key;
    };
    // A number is always set off from the letters before it, and the flag decides about the
    // letters after it: "Loop2Way" gives LOOP_2WAY or LOOP_2_WAY. "Qz04" comes out the same both
    // ways because nothing follows the number. Each capital starts a word, so "RXMetro" becomes
    // R_X_METRO, and the first letter gets no underscore, not even a multi-byte one.
    const Case cases[] = {{"Corvane3", false, "CORVANE_3"},
                          {"Loop2Way", false, "LOOP_2WAY"},
                          {"Loop2Way", true, "LOOP_2_WAY"},
                          {"Qz04", false, "QZ_04"},
                          {"Qz04", true, "QZ_04"},
                          {"PelmaroGildmark", false, "PELMARO_GILDMARK"},
                          {"TollamyRXMetroBlue", false, "TOLLAMY_R_X_METRO_BLUE"},
                          {"", false, ""},
                          {"ÄrgerBlau", false, "ÄRGER_BLAU"}};
    for (const Case& c : cases)
        EXPECT_EQ(TRUtilities::AssetNameToEnum(c.name, c.underscoreAfterNumber), c.key) << c.name;
}

TEST(TRUtilitiesTest, FireCallbackRunsOnceAndKeepsACallbackStoredDuringTheCall) {
    std::function<void()> callback;
    int first = 0, second = 0;
    callback = [&] {
        ++first;
        // The callback replaces the very variable it was fired from. FireCallback therefore has to
        // empty the variable before it makes the call: clearing it afterwards would lose the new
        // callback.
        callback = [&] { ++second; };
    };
    TRUtilities::FireCallback(callback);
    EXPECT_EQ(first, 1);
    ASSERT_TRUE(callback);
    TRUtilities::FireCallback(callback);
    TRUtilities::FireCallback(callback);  // empty now: nothing
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(callback);
}

class TRUtilitiesEngineTest : public EngineTesting::EngineTest {};

TEST_F(TRUtilitiesEngineTest, ResetLocalAndActivation) {
    Engine::GameObject* go = Engine::GameObject::Create("Piece");
    // Position, scale and rotation all start away from their defaults, so a reset that missed one
    // of them would show.
    go->transform()->setLocalPosition({1, 2, 3});
    go->transform()->setLocalScale({2, 2, 2});
    go->transform()->setLocalEulerAngles({0, 90, 0});
    TRUtilities::ResetLocal(go->transform());
    EXPECT_EQ(go->transform()->localPosition(), Engine::Vector3::zero);
    EXPECT_EQ(go->transform()->localScale(), Engine::Vector3::one);
    EXPECT_EQ(go->transform()->localRotation(), Engine::Quaternion::identity);

    ComponentUtility::SetSceneNodeActive(go->transform(), false);
    EXPECT_FALSE(go->activeSelf());
    // A missing node raises an exception here, whereas AdvanceTimeline and SetAlpha accept null.
    EXPECT_THROW(ComponentUtility::SetSceneNodeActive(nullptr, true), Tamsel::ArgumentNullException);
}

TEST_F(TRUtilitiesEngineTest, AdvancingASequenceByHandPushesItsMarkersOnceAndStopsAtTheEnd) {
    auto asset = std::make_shared<Engine::SequenceAsset>("Hint");
    auto& signals = asset->AddTrack<Engine::SignalTrack>("Signals");
    // Markers are named after their time in hundredths of a second, so the one at 0.5 s is "m50"
    // and the one at 1.95 s is "m195".
    for (float t : {0.0f, 0.5f, 1.0f, 1.95f, 2.0f})
        signals.AddMarker(t, "m" + std::to_string(static_cast<int>(t * 100)));
    asset->setFixedDuration(2.0);
    Engine::GameObject* go = Engine::GameObject::Create("Hint");
    auto* receiver = go->AddComponent<Engine::SignalReceiver>();
    std::vector<std::string> pushed;
    // The name is captured by value because the reaction runs long after the loop variable is
    // gone.
    for (const char* name : {"m0", "m50", "m100", "m195", "m200"})
        receiver->AddReaction(name, [&pushed, name] { pushed.emplace_back(name); });
    auto* director = go->AddComponent<Engine::Director>();
    // Manual mode without play on awake leaves AdvanceTimeline as the only thing that moves the
    // time between the checks.
    director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
    director->setPlayOnAwake(false);
    director->setPlayableAsset(asset);
    director->Play();

    // The first advance covers 0.0 to 1.0 s and pushes the markers at both ends. The next one runs
    // to 1.9 s and leaves out its starting point, so it pushes nothing.
    EXPECT_TRUE(TRUtilities::AdvanceTimeline(director, 1.0f, false, true));
    EXPECT_EQ(pushed, (std::vector<std::string>{"m0", "m50", "m100"}));
    EXPECT_TRUE(TRUtilities::AdvanceTimeline(director, 0.9f, false, true));
    EXPECT_EQ(pushed.size(), 3u) << "the marker at 1.0 s is not pushed again";
    pushed.clear();
    // From 1.9 s this step would reach 2.4 s. The time is held at the 2.0 s end, the last two
    // markers are pushed, and the false result tells the caller that playback has stopped.
    EXPECT_FALSE(TRUtilities::AdvanceTimeline(director, 0.5f, false, true));
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
    EXPECT_EQ(pushed, (std::vector<std::string>{"m195", "m200"}));
    EXPECT_FALSE(director->isPlaying());
    EXPECT_FALSE(TRUtilities::AdvanceTimeline(director, 0.5f, false, true));
    EXPECT_FALSE(TRUtilities::AdvanceTimeline(nullptr, 0.5f, false, true));

    director->Play();
    director->setTime(1.5);
    pushed.clear();
    // With wrapping on, 1.5 s plus 1.0 s passes the 2.0 s end and continues at 0.5 s, so the
    // result stays true.
    EXPECT_TRUE(TRUtilities::AdvanceTimeline(director, 1.0f, true, true));
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    EXPECT_TRUE(pushed.empty()) << "a wrapping advance pushes none";
    TRUtilities::SnapTo(director, 1.25);
    EXPECT_DOUBLE_EQ(director->time(), 1.25);
}

TEST_F(TRUtilitiesEngineTest, ScreenRatioClasses) {
    struct Case {
        int width, height;
        DeviceInfo::eScreenRatio ratio;
        DeviceInfo::eDeviceType type;
    };
    // The class follows from width divided by height: 2436 by 1125 is about 2.17, 1920 by 1080
    // about 1.78 and 1024 by 768 about 1.33. Of these cases only the 4:3 screen counts as a
    // tablet.
    const Case cases[] = {
        {2436, 1125, DeviceInfo::eScreenRatio::iPhone_X, DeviceInfo::eDeviceType::IPHONE},
        {1920, 1080, DeviceInfo::eScreenRatio::iPhone_16_9, DeviceInfo::eDeviceType::IPHONE},
        {1024, 768, DeviceInfo::eScreenRatio::iPad_4_3, DeviceInfo::eDeviceType::IPAD},
        {2160, 1080, DeviceInfo::eScreenRatio::ratio_18_9, DeviceInfo::eDeviceType::IPHONE},
        {1280, 800, DeviceInfo::eScreenRatio::ratio_16_10, DeviceInfo::eDeviceType::IPHONE},
        {960, 640, DeviceInfo::eScreenRatio::iPhone_3_2, DeviceInfo::eDeviceType::IPHONE},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(DeviceInfo::ScreenRatio(), c.ratio) << c.width << "x" << c.height;
        EXPECT_EQ(DeviceInfo::DeviceType(), c.type) << c.width << "x" << c.height;
    }
    Engine::Screen::SetResolution(1024, 768);
    EXPECT_TRUE(DeviceInfo::IsTablet());
    Engine::Screen::SetResolution(1920, 1080);
    EXPECT_FALSE(DeviceInfo::IsTablet());
}

TEST_F(TRUtilitiesEngineTest, PhysicalScreenSizeNeedsADensity) {
    float size = 0.0f;
    bool isTablet = true;
    Engine::Screen::SetResolution(2048, 1536);
    // The size is the diagonal in inches: 2048 by 1536 pixels has a diagonal of 2560, and 2560 /
    // 264 is about 9.7.
    Engine::Screen::setDpi(264.0f);
    EXPECT_TRUE(DeviceInfo::GetPhysicalScreenSize(size));
    EXPECT_NEAR(size, 9.7f, 0.01f);
    EXPECT_TRUE(DeviceInfo::IsTabletSizedScreen(isTablet));
    EXPECT_TRUE(isTablet);
    Engine::Screen::setDpi(460.0f);
    Engine::Screen::SetResolution(2436, 1125);
    // Here the diagonal is about 2683 pixels, or 5.8 inches at 460 per inch, which is below tablet
    // size. Both the result and the output flag are false.
    EXPECT_FALSE(DeviceInfo::IsTabletSizedScreen(isTablet));
    EXPECT_FALSE(isTablet);
    // Without a density no size can be worked out, so the call returns false and sets the output
    // to -1.
    Engine::Screen::setDpi(0.0f);
    EXPECT_FALSE(DeviceInfo::GetPhysicalScreenSize(size));
    EXPECT_EQ(size, -1.0f);
}

TEST_F(TRUtilitiesEngineTest, SetAlphaFadesASpriteAndIgnoresNone) {
    auto quad = std::make_shared<Engine::Mesh>();
    quad->setVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    Engine::GameObject* go = Engine::GameObject::Create("Badge");
    auto* filter = go->AddComponent<Engine::MeshFilter>();
    filter->setSharedMesh(quad);
    auto* sprite = go->AddComponent<Tamsel::Sprites::TamselSprite>();
    TRUtilities::SetAlpha(sprite, 0.4f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.4f);
    // Alpha ends up in the vertex colours, one for each of the three vertices. The count is
    // asserted first because the loop below would pass without checking anything on an empty list.
    ASSERT_EQ(filter->mesh()->colors().size(), 3u);
    for (const Engine::Color& c : filter->mesh()->colors()) EXPECT_FLOAT_EQ(c.a, 0.4f);
    TRUtilities::SetAlpha(nullptr, 0.4f);
}

}  // namespace
