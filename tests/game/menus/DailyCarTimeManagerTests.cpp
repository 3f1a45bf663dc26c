// The countdown to the next day: just after midnight of the validated clock
// it reads nearly 24 hours and the wave bar starts low; each second it
// refreshes; the new-day callback runs once when the day of the month
// changes; the bar's wave scrolls and its copy goes at the clean-up.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"
#include "framework/core/platform/DateTime.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/text/LocalizedTextShadows.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/menus/DailyCarTimeManager.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Ntp::ValidatedTime;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::eDateTimeKind;
using Tamsel::Platform::TimeSpan;

// Runs the countdown against a clock the test sets itself, then reads back the text and the bar's
// shader vector. SetLocalClock fixes the validated time, Initialize starts the countdown from it,
// and stepping frames moves both on. The clock must be set before Initialize, since the first text
// is checked with no frame in between. The trusted reference is static state, so it is cleared
// after each test.
class DailyCarTimeManagerTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        time = std::make_shared<ValidatedTimeService>();
        RacingServices::Set(time);
        duplicator = std::make_shared<MaterialDuplicator>();
        RacingServices::Set(duplicator);
        Engine::GameObject* root = Engine::GameObject::Create("Countdown");
        // The height of 20 is what appears as the +20 in the expected wave offset.
        root->transform()->setPosition({0.0f, 20.0f, 0.0f});
        countdown = root->AddComponent<DailyCarTimeManager>();
        Engine::GameObject* textNode = Engine::GameObject::Create("Text", root->transform());
        textMesh = textNode->AddComponent<Engine::TextMesh>();
        text = textNode->AddComponent<LocalizedTextShadows>();
        bar = Engine::GameObject::Create("Bar", root->transform())->AddComponent<Engine::MeshRenderer>();
        source = std::make_shared<Engine::Material>("Unlit/Color");
        // The tests check x, the bar's level, and w, the scroll position, which starts at 10 and
        // wraps at the 100 held in z.
        source->SetVector(DailyCarTimeManager::TOP_WAVE, {0.0f, 0.0f, 100.0f, 10.0f});
        bar->setSharedMaterial(source);
        countdown->m_TextField = text;
        countdown->m_WaveTimerBarRatio = bar;
    }
    void TearDown() override {
        ValidatedTime::ClearTrustedReference();
        StatusTest::TearDown();
    }
    static void SetLocalClock(int hour, int minute, int second, int millisecond = 0) {
        ValidatedTime::SetTrustedReference(
            DateTime(2026, 3, 10, hour, minute, second, millisecond, eDateTimeKind::Local));
    }
    // This reads whichever material the bar holds now: the countdown's copy while it runs, the
    // source again after CleanUp.
    Engine::Vector4 Wave() const { return bar->sharedMaterial()->GetVector(DailyCarTimeManager::TOP_WAVE); }

    std::shared_ptr<ValidatedTimeService> time;
    std::shared_ptr<MaterialDuplicator> duplicator;
    DailyCarTimeManager* countdown = nullptr;
    LocalizedTextShadows* text = nullptr;
    Engine::TextMesh* textMesh = nullptr;
    Engine::MeshRenderer* bar = nullptr;
    std::shared_ptr<Engine::Material> source;
};

TEST_F(DailyCarTimeManagerTest, JustAfterMidnightItReadsNearlyADayAndTheBarStartsLow) {
    // 5.5 s into the day leaves 86394.5 s. The half second is cut, not rounded, so the text reads
    // 23:59:54.
    SetLocalClock(0, 0, 5, 500);
    // An empty callback is accepted here, so the countdown can run with nobody to tell.
    countdown->Initialize({});
    EXPECT_EQ(textMesh->text(), "23:59:54") << "whole seconds left";
    EXPECT_EQ(countdown->GetTimeLeftUntilNewDay(), "23:59:54");
    ASSERT_NE(bar->sharedMaterial(), source) << "the bar writes to its own copy";
    // The elapsed share of the day's 1440 minutes is about 0.00006, which lifts the bar by under
    // 0.02 from -130. With the height of 20 added, x is close to -109.98.
    const float ratio = static_cast<float>(1.0 - (86394.5 / 60.0) / 1440.0);
    EXPECT_NEAR(Wave().x, -130.0f + 260.0f * ratio + 20.0f, 1e-3f) << "low, raised by the bar's world height";

    Frames(3, 1.0f / 3.0f);  // one second in frames the engine does not shorten
    EXPECT_EQ(textMesh->text(), "23:59:53") << "refreshed every second";
    const float scrolled = std::fmod(10.0f + 1.0f * DailyCarTimeManager::BAR_WAVE_SPEED, 100.0f);
    EXPECT_NEAR(Wave().w, scrolled, 1e-2f) << "the wave scrolls, wrapped by its length";

    countdown->CleanUp();
    EXPECT_EQ(bar->sharedMaterial(), source) << "the source material is back";
    // Two more seconds would change the text if the countdown were still refreshing.
    Frames(120);
    EXPECT_EQ(textMesh->text(), "23:59:53") << "stopped";
}

TEST_F(DailyCarTimeManagerTest, TheNewDayCallbackRunsOnceWhenTheDayOfTheMonthChanges) {
    // Two seconds before midnight: 60 frames stay in the old day, 120 more reach about one second
    // past it, and the last 240 would expose a repeated callback.
    SetLocalClock(23, 59, 58);
    int newDays = 0;
    countdown->Initialize([&newDays] { ++newDays; });
    EXPECT_EQ(textMesh->text(), "00:00:02");
    Frames(60);
    EXPECT_EQ(newDays, 0);
    Frames(120);
    EXPECT_EQ(newDays, 1) << "past midnight";
    Frames(240);
    EXPECT_EQ(newDays, 1) << "once only";
}

TEST(DailyCarTimeFormat, SpansReadAsHoursOfTheDayMinutesAndSeconds) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Milliseconds are cut off, so 999 ms still reads zero, and a negative span shows its size
    // without a sign: minus 65 s reads 00:01:05.
    const Case cases[] = {
        {TimeSpan(0, 23, 59, 59), "23:59:59"},   {TimeSpan(0, 0, 0, 0), "00:00:00"},
        {TimeSpan(1, 2, 3, 4), "02:03:04"},  // the day part is not shown
        {TimeSpan(0, 0, 0, 0, 999), "00:00:00"}, {-TimeSpan(0, 0, 1, 5), "00:01:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(DailyCarTimeManager::FormatTimeSpan(c.span), c.text);
}

}  // namespace
