// Particle systems in documents: every module read, written back the same
// and copied (a custom simulation space inside the copy is the copy's), the
// short forms of curves and colours, child systems played with their
// parent, and bad values reported with the member left at its default, so
// that the system still plays and finishes.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/ContentDocumentTest.h"

using namespace Engine;

namespace {

class ParticleContentTest : public EngineTesting::ContentDocumentTest {
protected:
    std::unique_ptr<GameObject> Build(const std::string& document) {
        return ContentDocumentTest::Build(document, "Particles");
    }
    /// A template of one system whose component sets `fields`.
    std::unique_ptr<GameObject> BuildSystem(const std::string& fields) {
        // The text is pasted in unquoted, so `fields` must be a complete JSON object with its own
        // braces.
        return Build(R"({"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": )" + fields + "}]}");
    }
};

// Most values differ from the defaults so that a member lost in reading or writing shows up. Curve
// keys are [time, value], while gradient keys put the time last: [r, g, b, time] and [alpha,
// time]. Both systems set playOnAwake to false, so nothing runs until the test calls Play.
const char* kFullSystem = R"({
  "name": "Burst",
  "children": [{"name": "Space"}, {"name": "Sparkles", "components": [{"type": "ParticleSystem", "fields": {
      "main": {"duration": 0.5, "loop": false, "startLifetime": 0.25, "playOnAwake": false}}}]}],
  "components": [{"type": "ParticleSystem", "fields": {
    "main": {"duration": 2, "loop": false, "prewarm": true, "startDelay": [0.1, 0.2],
             "startLifetime": {"mode": "Curve", "curveMultiplier": 2, "curve": {"keys": [[0, 1], [1, 0.5]]}},
             "startSpeed": [1, 3], "startSize3D": true, "startSizeY": 2, "startRotation": 45,
             "flipRotation": 0.5, "gravityModifier": 0.3,
             "startColor": {"mode": "TwoColors", "colorMin": [1, 0, 0, 1], "colorMax": [1, 1, 0, 0.5]},
             "simulationSpace": "Custom", "customSimulationSpace": {"ref": "Space", "component": "Transform"},
             "simulationSpeed": 1.5, "useUnscaledTime": true, "scalingMode": "Hierarchy",
             "playOnAwake": false, "maxParticles": 64, "stopAction": "Callback"},
    "emission": {"rateOverTime": 0, "rateOverDistance": 2,
                 "bursts": [{"time": 0, "count": 20}, {"time": 0.5, "count": [5, 10], "cycleCount": 3,
                             "repeatInterval": 0.1, "probability": 0.5}]},
    "shape": {"shapeType": "Sphere", "radius": 0.5, "radiusThickness": 0, "arc": 180,
              "position": [0, 3, 0], "rotation": [90, 0, 0], "scale": [2, 2, 2], "randomDirectionAmount": 0.2},
    "textureSheetAnimation": {"enabled": true, "numTilesX": 4, "numTilesY": 2, "startFrame": [0, 7]},
    "colorOverLifetime": {"enabled": true, "color": {"mode": "Gradient",
                          "gradient": {"colorKeys": [[1, 1, 1, 0], [1, 0, 0, 1]], "alphaKeys": [[1, 0], [0, 1]]}}},
    "sizeOverLifetime": {"enabled": true, "size": {"mode": "Curve", "curve": {"keys": [[0, 0], [1, 1]]}}},
    "trails": {"enabled": true, "ratio": 0.5, "lifetime": 0.2},
    "useAutoRandomSeed": false, "randomSeed": 42}}]})";

}  // namespace

// Follows one document through four stages: read into a template, written to JSON, built again
// from that JSON, and copied into the scene and played to its end.
TEST_F(ParticleContentTest, EveryModuleReadsWritesBackTheSameAndCopies) {
    auto burst = Build(kFullSystem);
    ASSERT_TRUE(burst);
    EXPECT_TRUE(issues.empty()) << Issues();
    const auto* system = burst->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);

    const ParticleSystem::MainModule& main = system->main();
    EXPECT_FLOAT_EQ(main.duration, 2.0f);
    EXPECT_FALSE(main.loop);
    EXPECT_EQ(main.startDelay.mode, ParticleSystemCurveMode::TwoConstants);
    EXPECT_FLOAT_EQ(main.startDelay.constantMax, 0.2f);
    EXPECT_EQ(main.startLifetime.mode, ParticleSystemCurveMode::Curve);
    EXPECT_FLOAT_EQ(main.startLifetime.Evaluate(1.0f), 1.0f);  // 0.5 x 2
    EXPECT_FLOAT_EQ(main.startSizeY.constant(), 2.0f);
    EXPECT_EQ(main.startColor.mode, ParticleSystemGradientMode::TwoColors);
    EXPECT_FLOAT_EQ(main.startColor.colorMax.a, 0.5f);
    EXPECT_EQ(main.simulationSpace, ParticleSystemSimulationSpace::Custom);
    // The reference names the child "Space", so it must resolve to that child's transform inside
    // this template.
    EXPECT_EQ(main.customSimulationSpace.get(), burst->transform()->Find("Space"));
    EXPECT_EQ(main.maxParticles, 64);
    EXPECT_EQ(main.stopAction, ParticleSystemStopAction::Callback);
    ASSERT_EQ(system->emission().burstCount(), 2);
    EXPECT_EQ(system->emission().GetBurst(1).cycleCount, 3);
    // A two-element count is a range, so [5, 10] gives 10 as the maximum.
    EXPECT_EQ(system->emission().GetBurst(1).maxCount(), 10);
    EXPECT_EQ(system->shape().shapeType, ParticleSystemShapeType::Sphere);
    EXPECT_EQ(system->shape().scale, Vector3(2, 2, 2));
    EXPECT_EQ(system->textureSheetAnimation().numTilesX, 4);
    // At time 1 the last colour key gives red and the last alpha key gives 0, hence (1, 0, 0, 0).
    EXPECT_EQ(system->colorOverLifetime().color.Evaluate(1.0f), Color(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(system->sizeOverLifetime().size.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(system->trails().ratio, 0.5f);
    EXPECT_EQ(system->randomSeed, 42u);

    // Written back and read again, the document is the same.
    const nlohmann::json written = Content::WriteTemplate(*burst);
    auto again = Content::BuildTemplate(written, "Again", &issues);
    ASSERT_TRUE(again);
    EXPECT_TRUE(issues.empty()) << Issues();
    // Comparing the second writing with the first catches a member that is written in a form the
    // reader takes differently, which the empty issue list alone would not show.
    EXPECT_EQ(Content::WriteTemplate(*again), written);
    // Short forms stay short; defaults are left out.
    const nlohmann::json& fields = written["components"][0]["fields"];
    EXPECT_EQ(fields["main"]["startSpeed"], nlohmann::json::parse("[1, 3]"));
    // The JSON library compares integers and floating-point numbers by value, so this holds
    // whether the angle was stored as 45 or 45.0.
    EXPECT_EQ(fields["main"]["startRotation"], 45);
    EXPECT_FALSE(fields["main"].contains("startSize")) << fields.dump();

    // A copy plays in the scene with its child, relative to its own space.
    GameObject* copy = Instantiate(burst.get());
    auto* live = copy->GetComponent<ParticleSystem>();
    // This fails if the copy still points at the template's "Space" instead of its own child of
    // that name.
    EXPECT_EQ(live->main().customSimulationSpace.get(), copy->transform()->Find("Space"));
    EXPECT_EQ(live->emission().burstCount(), 2);
    auto* child = copy->transform()->Find("Sparkles")->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_FALSE(live->isPlaying()) << "playOnAwake false";
    live->Play();
    // The child has playOnAwake off and is not started here itself, so it can only be running
    // because of the parent's Play.
    EXPECT_TRUE(child->isPlaying()) << "children play with their parent";
    int stops = 0;
    live->stopped.Add([&stops](ParticleSystem*) { ++stops; });
    // At simulation speed 1.5, ten frames of 0.1 s advance the system by 1.5 s, which is still
    // inside its 2 s cycle.
    Frames(10, 0.1f);
    EXPECT_TRUE(live->IsAlive());
    // Fifty frames in all make 7.5 s of simulated time. The longest run is a delay of 0.2 s, a
    // cycle of 2 s and a lifetime of 2 s (curve value 1 times the multiplier 2), 4.2 s together.
    Frames(40, 0.1f);  // past its delay, cycle and last lifetime
    EXPECT_FALSE(live->IsAlive());
    // The count is exactly one although many frames pass after the end: finishing is announced
    // once, not on each later frame.
    EXPECT_EQ(stops, 1);
}

// Each case builds a system from one faulty `fields` object, then checks that the fault was
// reported and that the system was still created with usable values.
TEST_F(ParticleContentTest, BadValuesAreReportedAndLeaveTheirDefaults) {
    // `reported` is the member's path, or a part of it, to look for among the issues.
    // `keptDefault` inspects the finished system and returns true when the faulty member ended as
    // expected.
    struct Case {
        const char* fields;
        const char* reported;
        std::function<bool(const ParticleSystem&)> keptDefault;
    };
    // The predicates below capture these two by reference, so they must be declared before the
    // cases and outlive them. Comparing with a fresh module keeps those cases right if a default
    // changes; cases that spell out a number, such as 5.0f, must be edited by hand.
    const ParticleSystem::MainModule mainDefaults;
    const ParticleSystem::ShapeModule shapeDefaults;
    // JSON has no literal for infinity or NaN, so those arrive as strings. A value outside its
    // range is replaced by the default, not moved to the nearest limit: maxParticles of 100000000
    // ends as the default count. A bad entry in the burst list is dropped by itself, so [5,
    // {"time": 1}] leaves one burst.
    const std::vector<Case> cases = {
        {R"({"main": {"duration": 0}})", "main.duration",
         [&](const ParticleSystem& p) { return p.main().duration == mainDefaults.duration; }},
        {R"({"main": {"duration": "Infinity"}})", "main.duration",
         [&](const ParticleSystem& p) { return p.main().duration == mainDefaults.duration; }},
        {R"({"main": {"maxParticles": 100000000}})", "main.maxParticles",
         [&](const ParticleSystem& p) { return p.main().maxParticles == mainDefaults.maxParticles; }},
        {R"({"main": {"maxParticles": -1}})", "main.maxParticles",
         [&](const ParticleSystem& p) { return p.main().maxParticles == mainDefaults.maxParticles; }},
        {R"({"main": {"startLifetime": "NaN"}})", "main.startLifetime",
         [&](const ParticleSystem& p) { return p.main().startLifetime.constant() == 5.0f; }},
        {R"({"main": {"startLifetime": [1, "Infinity"]}})", "main.startLifetime",
         [&](const ParticleSystem& p) { return p.main().startLifetime.mode == ParticleSystemCurveMode::Constant; }},
        {R"({"main": {"startLifetime": {"mode": 9, "constantMax": 2}}})", "main.startLifetime.mode",
         [&](const ParticleSystem& p) {
             // The bad mode falls back alone; constantMax beside it is still read as 2.
             return p.main().startLifetime.mode == ParticleSystemCurveMode::Constant &&
                    p.main().startLifetime.constantMax == 2.0f;
         }},
        {R"({"main": {"startLifetime": {"mode": "Curve", "curve": {"keys": [[0, "NaN"]]}}}})",
         "main.startLifetime.curve",
         [&](const ParticleSystem& p) { return p.main().startLifetime.curve.length() == 0; }},
        {R"({"main": {"startColor": [1, "NaN", 0, 1]}})", "main.startColor",
         [&](const ParticleSystem& p) { return p.main().startColor.color() == Color::white; }},
        {R"({"main": {"stopAction": 7}})", "main.stopAction",
         [&](const ParticleSystem& p) { return p.main().stopAction == ParticleSystemStopAction::None; }},
        {R"({"main": {"simulationSpeed": -2}})", "main.simulationSpeed",
         [&](const ParticleSystem& p) { return p.main().simulationSpeed == 1.0f; }},
        {R"({"emission": {"bursts": [{"count": 3, "cycleCount": -1, "repeatInterval": 0, "probability": 2}]}})",
         "repeatInterval",
         [&](const ParticleSystem& p) {
             // The burst survives its bad members: a cycleCount of -1 ends as 1, a repeatInterval
             // of 0 as the default and a probability of 2 as 1, while the good count of 3 is kept.
             const Burst b = p.emission().GetBurst(0);
             return p.emission().burstCount() == 1 && b.cycleCount == 1 && b.repeatInterval == Burst().repeatInterval &&
                    b.probability == 1.0f && b.count.constant() == 3.0f;
         }},
        {R"({"emission": {"bursts": [5, {"time": 1}]}})", "emission.bursts[0]",
         [&](const ParticleSystem& p) { return p.emission().burstCount() == 1; }},
        {R"({"emission": {"rateOverTime": [1, 2, 3]}})", "emission.rateOverTime",
         [&](const ParticleSystem& p) { return p.emission().rateOverTime.constant() == 10.0f; }},
        {R"({"shape": {"shapeType": 3, "radius": -1, "scale": [1, "NaN", 1]}})", "shape.shapeType",
         [&](const ParticleSystem& p) {
             // Three members are bad at once and each falls back. One NaN component is enough to
             // discard the whole scale, so its two good components are not kept.
             return p.shape().shapeType == shapeDefaults.shapeType && p.shape().radius == shapeDefaults.radius &&
                    p.shape().scale == shapeDefaults.scale;
         }},
        {R"({"textureSheetAnimation": {"numTilesX": 0}})", "numTilesX",
         [&](const ParticleSystem& p) { return p.textureSheetAnimation().numTilesX == 1; }},
        {R"({"main": "fast"})", "main", [&](const ParticleSystem& p) { return p.main().duration == 5.0f; }},
        {R"({"main": {"speed": 3}})", "main.speed", [&](const ParticleSystem&) { return true; }},
    };
    for (const Case& c : cases) {
        // Adds the case's JSON to failure messages, since the assertions below are shared by the
        // whole table.
        SCOPED_TRACE(c.fields);
        auto sparks = BuildSystem(c.fields);
        // A bad value must not stop the build. A failed ASSERT ends the whole test, cases still to
        // come included, while the EXPECT lines let the loop go on.
        ASSERT_TRUE(sparks);
        EXPECT_TRUE(Reported(c.reported)) << Issues();
        const auto* system = sparks->GetComponent<ParticleSystem>();
        ASSERT_NE(system, nullptr);
        EXPECT_TRUE(c.keptDefault(*system));
    }
}

TEST_F(ParticleContentTest, OversizedValuesCannotOverflowOrStallASystem) {
    // Finite but enormous rates and counts fill the room left and no more.
    auto flood = BuildSystem(R"({"main": {"duration": 1, "loop": false, "maxParticles": 50, "startLifetime": 0.5},
        "emission": {"rateOverTime": 1e30, "bursts": [{"time": 0, "count": 1e30}]}})");
    ASSERT_TRUE(flood);
    // 1e30 is finite, so it is accepted without an issue. It is far beyond what an int can hold,
    // and converting such a float to int is undefined in C++, so the amount has to be limited to
    // the free room before it becomes a particle count.
    EXPECT_TRUE(issues.empty()) << Issues();
    auto* system = Instantiate(flood.get())->GetComponent<ParticleSystem>();
    Frames(3, 0.1f);
    // The burst at time 0 alone fills the 50 places, and with lifetimes of 0.5 s none of its
    // particles has died after 0.3 s.
    EXPECT_EQ(system->particleCount(), 50);
    Frames(20, 0.1f);
    // After 2.3 s the 1 s cycle and the last 0.5 s lifetime are over, so the huge rate has not
    // kept the system alive.
    EXPECT_FALSE(system->IsAlive());

    // A prewarmed looping cycle of days starts at once.
    auto slow = BuildSystem(R"({"main": {"duration": 1e7, "prewarm": true, "maxParticles": 10}})");
    ASSERT_TRUE(slow);
    auto* prewarmed = Instantiate(slow.get())->GetComponent<ParticleSystem>();
    EXPECT_TRUE(prewarmed->isPlaying());
    // No frame has run yet, so these particles come from the prewarm. The cycle is 1e7 s, about
    // 116 days, and stepping through it at 0.1 s would take 100 million steps. The default rate of
    // 10 per second and lifetime of 5 s would keep about 50 alive, so the limit of 10 is reached.
    EXPECT_EQ(prewarmed->particleCount(), 10);
}
