// Impulses: listeners hear only the channels of their mask, a seeded shake
// repeats, the sustain set before a shake holds it, the envelope and the
// fall-off with distance, and a velocity that is not finite is refused.
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/rig/ImpulseListener.h"
#include "engine/rig/ImpulseManager.h"
#include "engine/rig/ImpulseSource.h"
#include "tests/engine/rig/RigTestSupport.h"

namespace {

using namespace Engine;
using namespace Engine::Rig;
using RigTesting::RigTest;

class ImpulseTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        // The base fixture leaves the brain in Manual, where the view moves only on ManualUpdate.
        // These tests step with Frame(), so the brain must follow the frames instead.
        brain->m_UpdateMethod = eBrainUpdateMethod::FrameStep;
        listening = MakeCamera("Player1", 15, Vector3(0, 0, -5));
        listener = listening->gameObject()->AddComponent<ImpulseListener>();
        // Channels are bits: the mask is 2 here, and an impulse on 1 << 2, which is 4, shares no
        // bit with it.
        listener->m_ChannelMask = 1 << 1;
        source = GameObject::Create("Shake")->AddComponent<ImpulseSource>();
    }
    /// The view's offset from the camera's own pose, frame by frame.
    std::vector<Vector3> Shake(int frames) {
        // The camera's own pose is subtracted after each frame, so what remains is the impulse's
        // share alone.
        std::vector<Vector3> offsets;
        for (int i = 0; i < frames; ++i) {
            Frame();
            offsets.push_back(ViewPosition() - listening->transform()->position());
        }
        return offsets;
    }
    // The comparison is exact on purpose: an unmoved view sits on the camera's pose to the last
    // bit. An empty list also counts as still.
    static bool Still(const std::vector<Vector3>& offsets) {
        for (const Vector3& o : offsets)
            if (o != Vector3::zero) return false;
        return true;
    }

    VirtualCamera* listening = nullptr;
    ImpulseListener* listener = nullptr;
    ImpulseSource* source = nullptr;
};

TEST_F(ImpulseTest, AListenerHearsOnlyTheChannelsOfItsMask) {
    source->m_ImpulseDefinition.m_ImpulseChannel = 1 << 2;
    source->GenerateImpulse();
    EXPECT_TRUE(Still(Shake(10))) << "channel 2 does not move a channel-1 listener";

    source->m_ImpulseDefinition.m_ImpulseChannel = 1 << 1;
    source->GenerateImpulse(Vector3(0, -2, 0));
    EXPECT_FALSE(Still(Shake(10)));
    // The first impulse counts too: the source records what it sent, whether or not a listener
    // heard it.
    EXPECT_EQ(source->ImpulseCount(), 2u);
    EXPECT_EQ(source->Impulses().back().velocity, Vector3(0, -2, 0));
}

TEST_F(ImpulseTest, ASeededShakeRepeatsAndTheSustainSetBeforeItHoldsIt) {
    source->m_ImpulseDefinition.m_ImpulseChannel = 1 << 1;
    // The seed is set directly before each shake, so both draw the same random numbers from the
    // start.
    ImpulseManager::SetSeed(7);
    source->GenerateImpulse();
    const std::vector<Vector3> first = Shake(30);
    Frames(60);  // over: 0.2 s sustain, 0.7 s decay
    ImpulseManager::SetSeed(7);
    source->GenerateImpulse();
    const std::vector<Vector3> again = Shake(30);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_NEAR(Vector3::Distance(again[i], first[i]), 0.0f, 1e-4f) << "frame " << i;
    // Two runs without movement would also agree, so the shake must be shown to have moved the
    // view.
    EXPECT_FALSE(Still(first));

    Frames(60);
    EXPECT_EQ(ImpulseManager::ActiveImpulseCount(), 0u);
    // With the default 0.2 s the shake would end after 0.9 s. The envelope must be changed before
    // GenerateImpulse to apply to this shake.
    source->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime = 2.0f;
    source->GenerateImpulse();
    Frames(90);
    EXPECT_EQ(ImpulseManager::ActiveImpulseCount(), 1u) << "still sustained after 1.5 s";
}

TEST_F(ImpulseTest, TheEnvelopeAndTheFallOffShapeTheStrength) {
    ImpulseDefinition d;
    // The order is attack, sustain, decay: strength rises until 0.5 s, holds until 1.5 s and is
    // gone at 2 s. At 1.75 s half the decay has passed, hence 0.5.
    d.m_TimeEnvelope = {0.5f, 1.0f, 0.5f};
    struct Case {
        float time, value;
    };
    for (const Case c : {Case{-0.1f, 0.0f}, Case{0.0f, 0.0f}, Case{0.25f, 0.5f}, Case{1.0f, 1.0f}, Case{1.75f, 0.5f},
                         Case{2.0f, 0.0f}, Case{2.5f, 0.0f}})
        EXPECT_NEAR(d.m_TimeEnvelope.Value(c.time), c.value, 1e-5f) << c.time;
    d.m_ImpactRadius = 10.0f;
    d.m_DissipationDistance = 20.0f;
    d.m_DissipationMode = eDissipationMode::LinearDecay;
    // Full strength holds inside the radius of 10, then falls over the next 20. At 20 it is 1 -
    // (20 - 10) / 20 = 0.5, and at 40, past the end at 30, it stays at 0.
    EXPECT_FLOAT_EQ(d.DistanceFactor(5.0f), 1.0f);
    EXPECT_FLOAT_EQ(d.DistanceFactor(20.0f), 0.5f);
    EXPECT_FLOAT_EQ(d.DistanceFactor(40.0f), 0.0f);
}

TEST_F(ImpulseTest, AVelocityThatIsNotFiniteIsRefused) {
    ScopedLogCapture log;
    // The channel is one the listener hears, so a NaN that got through would show in the view.
    source->m_ImpulseDefinition.m_ImpulseChannel = 1 << 1;
    source->GenerateImpulse(Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
    // The refusal comes before any bookkeeping: neither the source nor the manager keeps the
    // impulse.
    EXPECT_EQ(source->ImpulseCount(), 0u);
    EXPECT_EQ(ImpulseManager::ActiveImpulseCount(), 0u);
    EXPECT_TRUE(log->Contains(LogType::Error, "not finite"));
    EXPECT_TRUE(Still(Shake(5)));
}

}  // namespace
