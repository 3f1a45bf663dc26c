// Playback on the audio clock: positions, play states, schedules landing on
// their sample, one-shots, the clock itself, and what reaches the mix.
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/IAudioFilter.h"
#include "tests/engine/audio/AudioTestUtil.h"

using namespace Engine;
using namespace AudioTesting;

namespace {

// Plays constant-valued clips through sources and checks where their values land in the captured
// mix, to the exact sample where timing matters. Frame() moves the audio clock by 800 samples at
// 48000 Hz and appends that block to Mix(), whose samples are interleaved, so frame n sits at 2 *
// n (left) and 2 * n + 1 (right). Changes to a source or to the listener are therefore heard from
// the next Frame on. Tests that reuse fixed mix positions restart the capture or remember the
// mix's length first.
class AudioSourceTest : public AudioTest {};

/// The frame of the mix where the left channel first holds `value` (-1: never).
long FirstFrameOf(const std::vector<float>& mix, float value) {
    // Exact comparison works because a Level clip repeats one value and reaches the mix unscaled
    // at full volume. For a mix of {0, 0, 0.5, 0.5} and the value 0.5 the result is 1, a frame
    // index and not a sample index.
    for (std::size_t i = 0; i < mix.size() / 2; ++i)
        if (mix[2 * i] == value) return static_cast<long>(i);
    return -1;
}

}  // namespace

TEST_F(AudioSourceTest, APlayedClipKeepsTimeByPitchAndRateAndReturnsToZeroAtItsEnd) {
    struct Case {
        const char* name;
        int clipRate;
        float seconds;  // the clip's length
        float pitch;
        int frames;  // frames of 1/60 s until it ends
    };
    // `frames` is length / pitch * 60. The last row gives 1.5 s / 1.5 = 1 s, so 60 frames, and its
    // 44100 Hz clip has to be resampled on the way. Pitch and clip rate both change the reading
    // speed, but only pitch changes the duration.
    const Case cases[] = {
        {"a 2 s clip at pitch 2 lasts 1 s", kRate, 2.0f, 2.0f, 60},
        {"a 1 s clip at pitch 0.5 lasts 2 s", kRate, 1.0f, 0.5f, 120},
        {"a clip at half the output rate keeps its length", kRate / 2, 1.0f, 1.0f, 60},
        {"a 44.1 kHz clip at pitch 1.5", 44100, 1.5f, 1.5f, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* source = Source(Level(0.25f, static_cast<int>(c.seconds * c.clipRate), c.clipRate));
        source->setPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        Frames(c.frames / 2);
        EXPECT_NEAR(source->time(), c.seconds / 2, 1e-4f) << "half way through";
        // Together with the first half and the single Frame below this adds up to `frames`: 30 +
        // 29 + 1 for a 60-frame case. The split pins the end to the last frame, neither earlier
        // nor later.
        Frames(c.frames / 2 - 1);
        EXPECT_TRUE(source->isPlaying());
        Frame();
        EXPECT_FALSE(source->isPlaying()) << "it ends with its last frame";
        EXPECT_EQ(source->time(), 0.0f);
        EXPECT_EQ(source->timeSamples(), 0);
        Object::DestroyImmediate(source->gameObject());
    }

    // Looping wraps instead.
    AudioSource* looping = Source(Level(0.25f, 2 * kRate));
    looping->setLoop(true);
    looping->Play();
    // 2.5 s of playing in a 2 s clip wraps once and leaves 2.5 - 2 = 0.5 s.
    Frames(150);  // 2.5 s
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayOrUnPauseGoesOnFromIt) {
    AudioSource* source = Source(Level(0.25f, 2 * kRate));
    source->Play();
    Frames(30);
    source->Pause();
    Frames(30);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f) << "a paused source keeps its position above 0";
    // The mix keeps growing during a pause, filled with silence. `heard` counts samples of both
    // channels, so heard / 2 is the frame count and the 800 frames before it are the last paused
    // block.
    const std::size_t heard = Mix().size();
    EXPECT_EQ(Rms(Mix(), heard / 2 - 800, heard / 2), 0.0) << "nothing sounds while paused";
    source->UnPause();
    Frames(6);
    EXPECT_NEAR(source->time(), 0.6f, 1e-4f);
    source->Pause();
    // Play depends on the state it finds: after Pause it resumes at 0.6 s, while the second call,
    // on a source already playing, goes back to 0.
    source->Play();  // a paused source plays on from where it was
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.6f, 1e-4f);
    source->Play();  // a playing one starts again
    EXPECT_EQ(source->time(), 0.0f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, TimeIsClampedToTheClipAndAPositionSetBeforePlayIsWhereItStarts) {
    AudioSource* source = Source(Level(0.25f, kRate));
    source->setTime(5.0f);
    // The clamp includes the clip's end, so 5 s becomes 1 s, and 144000 samples below become
    // 48000, one past the last sample.
    EXPECT_FLOAT_EQ(source->time(), 1.0f);
    source->setTime(-1.0f);
    EXPECT_EQ(source->time(), 0.0f);
    source->setTimeSamples(kRate * 3);
    EXPECT_EQ(source->timeSamples(), kRate);
    source->setTimeSamples(12000);
    // Play keeps a position set on a stopped source: it starts at 12000, and one frame of 800
    // samples brings it to 12800.
    source->Play();
    Frame();
    EXPECT_EQ(source->timeSamples(), 12800);
}

TEST_F(AudioSourceTest, NonFiniteValuesAreRefusedAndLeaveTheSourceAsItWas) {
    AudioSource* source = Source(Level(0.25f, kRate));
    // These three values lie away from the usual defaults, so a refused call that reset a field
    // would show up as well as one that stored the bad number.
    source->setVolume(0.5f);
    source->setPitch(1.5f);
    source->setTime(0.25f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    // The calls are kept as functions so that the same checks follow them in the loop. The
    // scheduled, delayed and one-shot rows matter for the isPlaying check, since those calls would
    // otherwise start a sound.
    const Case cases[] = {
        {"volume NaN", [&] { source->setVolume(nan); }},
        {"volume infinite", [&] { source->setVolume(inf); }},
        {"pitch NaN", [&] { source->setPitch(nan); }},
        {"time NaN", [&] { source->setTime(nan); }},
        {"time infinite", [&] { source->setTime(-inf); }},
        {"scheduled play NaN", [&] { source->PlayScheduled(std::nan("")); }},
        {"scheduled play infinite", [&] { source->PlayScheduled(std::numeric_limits<double>::infinity()); }},
        {"delay NaN", [&] { source->PlayDelayed(nan); }},
        {"one-shot volume NaN", [&] { source->PlayOneShot(source->clip(), nan); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedLogCapture log;
        c.call();
        // Exactly one error per call: a silent refusal fails, and so does one reported twice.
        EXPECT_EQ(log->Count(LogType::Error), 1u);
        EXPECT_FLOAT_EQ(source->volume(), 0.5f);
        EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
        EXPECT_FLOAT_EQ(source->time(), 0.25f);
        EXPECT_FALSE(source->isPlaying());
    }
    source->Play();
    ScopedLogCapture log;
    source->SetScheduledStartTime(std::nan(""));
    source->SetScheduledEndTime(std::numeric_limits<double>::infinity());
    EXPECT_EQ(log->Count(LogType::Error), 2u);
    // At pitch 1.5 these frames move the position from 0.25 s to about 0.325 s, well inside the 1
    // s clip. If the source had stopped, the refused times would be to blame and not the clip's
    // end.
    Frames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(std::isnan(source->time()));
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutMovingThePosition) {
    AudioSource* source = Source(Level(0.25f, kRate));
    const auto shot = Level(0.125f, 400);
    source->PlayOneShot(shot, 1.0f);
    source->PlayOneShot(shot, 0.5f);
    EXPECT_TRUE(source->isPlaying()) << "playing while any one-shot sounds";
    Frame();
    // 0.125 and 0.0625 are powers of two, so their sum 0.1875 carries no rounding.
    EXPECT_FLOAT_EQ(Mix()[0], 0.125f + 0.0625f) << "two voices at once, each at its own volume";
    // Index 2 * 400 is the left sample of frame 400, the first after both shots, still inside the
    // single block of 800 that was mixed.
    EXPECT_EQ(Mix()[2 * 400], 0.0f) << "both end after their 400 frames";
    // One-shots run on voices of their own, so the source's position stays at 0 although sound was
    // heard.
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ScheduledStartsLandOnTheirSampleAndPastOnesStartAtOnce) {
    // One sample ahead of the clock: the first frame of the block stays silent.
    AudioSource* ahead = Source(Level(0.5f, kRate));
    // Nothing has been mixed yet, so frame 0 of the capture is the clock's current sample, and a
    // start 1/48000 s later belongs on frame 1. A start rounded to the block would land on frame 0
    // or 800.
    ahead->PlayScheduled(AudioSettings::dspTime() + 1.0 / AudioSettings::outputSampleRate());
    EXPECT_TRUE(ahead->isPlaying()) << "a scheduled source counts as playing";
    Frame();
    EXPECT_EQ(Mix()[0], 0.0f);
    EXPECT_EQ(FirstFrameOf(Mix(), 0.5f), 1);
    // Without this stop the 0.5 of this clip would add to the 0.25 looked for below.
    ahead->Stop();

    // A start that has passed begins at the first sample of the next block.
    Frames(2);
    AudioSource* late = Source(Level(0.25f, kRate));
    // The mix's length before the next Frame is the index where that frame's block begins.
    const std::size_t before = Mix().size() / 2;
    late->PlayScheduled(AudioSettings::dspTime() - 0.5);
    Frame();
    EXPECT_EQ(Mix()[2 * before], 0.25f);

    // A delayed play counts on the clock; a scheduled end stops on its sample.
    late->Stop();
    late->PlayDelayed(0.01f);  // 480 samples
    // 0.015 s is 720 samples. The end is exclusive: 719 is the last frame that sounds and 720 is
    // silent. With the start at 480, one block of 800 holds both edges.
    late->SetScheduledEndTime(AudioSettings::dspTime() + 0.015);
    const std::size_t base = Mix().size() / 2;
    Frame();
    EXPECT_EQ(Mix()[2 * (base + 479)], 0.0f);
    EXPECT_EQ(Mix()[2 * (base + 480)], 0.25f);
    EXPECT_EQ(Mix()[2 * (base + 719)], 0.25f);
    EXPECT_EQ(Mix()[2 * (base + 720)], 0.0f);
    EXPECT_FALSE(late->isPlaying());
}

TEST_F(AudioSourceTest, ABeginLoopEndChainLeavesNoGapOrOverlapAlsoAfterALateFrame) {
    struct Case {
        const char* name;
        float frameSeconds;  // the frame in which the chain plays
    };
    // The late frame mixes 4800 samples in one block, enough for the whole chain, while steady
    // frames put block edges at 800, 1600 and 2400, inside the parts. Both must give the same
    // samples.
    for (const Case c : {Case{"steady frames", 1.0f / 60.0f}, Case{"a late frame", 0.1f}}) {
        SCOPED_TRACE(c.name);
        AudioCapture::Start();
        Frame();  // the chain starts part-way into the clock
        const int lengths[] = {1000, 1500, 700};
        const float values[] = {0.1f, 0.2f, 0.3f};
        std::vector<AudioSource*> parts;
        // 123 samples ahead is no multiple of the block length, so the chain starts in the middle
        // of a block.
        double at = AudioSettings::dspTime() + 123.0 / kRate;
        for (int i = 0; i < 3; ++i) {
            parts.push_back(Source(Level(values[i], lengths[i])));
            parts.back()->PlayScheduled(at);
            // The next start is this clip's exact length later, summed in double. The parts begin
            // 123, 1123 and 2623 samples after the base and the chain ends at 3323. A time such as
            // 1000 / 48000 has no exact binary form, so the engine must still settle on the right
            // sample.
            at += static_cast<double>(parts.back()->clip()->samples()) / parts.back()->clip()->frequency();
        }
        const std::size_t base = Mix().size() / 2;
        Frame(c.frameSeconds);
        // In the steady case this makes 7 * 800 = 5600 samples, past the chain's end at 3323, so
        // the silence after it can be checked too.
        Frames(6);
        const auto& mix = Mix();
        // `i` runs on through the silence and the three parts without a reset, so one sample too
        // many or too few in a part shifts the rest and fails.
        std::size_t i = base;
        for (; i < base + 123; ++i) ASSERT_EQ(mix[2 * i], 0.0f) << "frame " << i;
        for (int part = 0; part < 3; ++part)
            for (int k = 0; k < lengths[part]; ++k, ++i) {
                // A gap would read 0 and an overlap the sum of two parts, such as 0.1 + 0.2.
                // ASSERT stops at the first wrong frame, where EXPECT would report thousands.
                ASSERT_EQ(mix[2 * i], values[part]) << "part " << part << ", frame " << k;
                ASSERT_EQ(mix[2 * i + 1], values[part]);
            }
        EXPECT_EQ(mix[2 * i], 0.0f) << "nothing after the end part";
        for (AudioSource* part : parts) Object::DestroyImmediate(part->gameObject());
    }
}

TEST_F(AudioSourceTest, TheClockRunsOnUnscaledTimeInWholeSamples) {
    const double start = AudioSettings::dspTime();
    AudioSource* source = Source(Level(0.25f, 2 * kRate));
    source->Play();
    Time::setTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(AudioSettings::dspSample(), 30 * 800);
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime() - start, 0.5);
    EXPECT_NEAR(source->time(), 0.5f, 1e-5f) << "sound plays on while the game's time stands";
    // 0.7 / 3 s comes to about 11200 samples, and 24000 + 11200 = 35200. The float is not exact,
    // so the count has to be rounded and not cut off.
    Frame(0.7f / 3.0f);  // a frame that is no whole number of samples still moves the clock by whole ones
    EXPECT_EQ(AudioSettings::dspSample(), 35200);

    ScopedLogCapture log;  // the capture's warning about the new rate
    // The sample count is converted so that the time stays: 35200 / 48000 s is 32340 samples at
    // 44100 Hz. The next 1/60 s frame then adds 735 and no longer 800.
    AudioSettings::setOutputSampleRate(44100);
    EXPECT_NEAR(AudioSettings::dspTime(), 35200.0 / kRate, 1e-9) << "the clock keeps its time across a rate change";
    Frame();
    EXPECT_EQ(AudioSettings::dspSample(), 32340 + 735);
}

TEST_F(AudioSourceTest, FiltersSeeEveryBlockWithItsChannelCountAndLength) {
    // Records what it is given and halves the samples in place, so a call can be seen both in the
    // lists and in the mix.
    struct RecordingFilter final : Behaviour, IAudioFilter {
        std::vector<std::size_t> blocks;
        std::vector<int> channels;
        void OnAudioFilterRead(std::span<float> data, int count) override {
            blocks.push_back(data.size());
            channels.push_back(count);
            for (float& sample : data) sample *= 0.5f;
        }
    };
    AudioSource* source = Source(Level(0.5f, 4 * kRate));
    auto* filter = source->gameObject()->AddComponent<RecordingFilter>();
    source->Play();
    Frame(1.0f / 60.0f);
    Frame(1.0f / 30.0f);
    Frame(0.01f);
    // Sizes count the samples of both channels: 800, 1600 and 480 frames give 1600, 3200 and 960.
    // The clip is mono, yet the filter receives stereo, so it runs after the spread to two
    // channels.
    EXPECT_EQ(filter->blocks, (std::vector<std::size_t>{1600, 3200, 960}));
    EXPECT_EQ(filter->channels, (std::vector<int>{2, 2, 2}));
    EXPECT_FLOAT_EQ(Mix()[0], 0.25f) << "the filter's change reaches the mix";
    filter->setEnabled(false);
    Frame();
    EXPECT_EQ(filter->blocks.size(), 3u) << "a disabled filter is skipped";
    source->Stop();
    Frame();
    EXPECT_EQ(filter->blocks.size(), 3u) << "a silent source calls no filter";
}

TEST_F(AudioSourceTest, ALowPassFilterDampsATonePastItsCutoff) {
    auto tone = ClipOf(Tone(kRate, 1, kRate, 5000.0));
    AudioSource* plain = Source(tone, "Plain");
    AudioSource* filtered = Source(tone, "Filtered");
    auto* lowPass = filtered->gameObject()->AddComponent<AudioLowPassFilter>();
    lowPass->setCutoffFrequency(1000.0f);
    // Panning hard to opposite sides keeps the two sources apart, so one run of the mix measures
    // both.
    plain->setPanStereo(-1.0f);  // plain on the left, filtered on the right
    filtered->setPanStereo(1.0f);
    plain->Play();
    filtered->Play();
    Frames(30);
    // The window skips the first 4800 frames (0.1 s), which leaves out the filter's settling, and
    // ends with the 30 frames mixed.
    const double left = Rms(Mix(), 4800, 24000, 0);
    const double right = Rms(Mix(), 4800, 24000, 1);
    // A sine of amplitude 0.5 has a root mean square of 0.5 / sqrt(2), about 0.354, so the
    // unfiltered side arrives at full strength.
    EXPECT_NEAR(left, 0.5 / std::sqrt(2.0), 0.01);
    EXPECT_LT(right, left * 0.1) << "a 5 kHz tone through a 1 kHz low-pass loses more than 20 dB";

    // Out-of-range settings are moved to the nearest limit and not refused: a cutoff too high
    // becomes the maximum, a resonance too low the minimum.
    lowPass->setCutoffFrequency(1e9f);
    EXPECT_EQ(lowPass->cutoffFrequency(), AudioLowPassFilter::kMaxCutoff);
    lowPass->setLowpassResonanceQ(0.0f);
    EXPECT_EQ(lowPass->lowpassResonanceQ(), AudioLowPassFilter::kMinResonance);
}

TEST_F(AudioSourceTest, DistanceRolloffAndDirectionShapeWhatTheListenerHears) {
    struct Case {
        const char* name;
        AudioRolloffMode mode;
        Vector3 position;
        float blend;
        float left, right;  // expected gains of a centred mono source
    };
    // With a minimum of 2 and a maximum of 10, logarithmic at 8 gives 2 / 8 = 0.25 and linear at 6
    // gives (10 - 6) / (10 - 2) = 0.5. Half blended, a 2D gain of 1 and a 3D gain of 0 average to
    // 0.5. The custom row sets no curve, so it tests the default one, whose 0.5 at distance 5
    // differs from the 0.625 that linear would give.
    const Case cases[] = {
        {"2D ignores distance", AudioRolloffMode::Linear, {0, 0, 50}, 0.0f, 1.0f, 1.0f},
        {"logarithmic at four times the minimum", AudioRolloffMode::Logarithmic, {0, 0, 8}, 1.0f, 0.25f, 0.25f},
        {"linear half way", AudioRolloffMode::Linear, {0, 0, 6}, 1.0f, 0.5f, 0.5f},
        {"linear beyond the maximum", AudioRolloffMode::Linear, {0, 0, 20}, 1.0f, 0.0f, 0.0f},
        {"half blended", AudioRolloffMode::Linear, {0, 0, 20}, 0.5f, 0.5f, 0.5f},
        {"to the right", AudioRolloffMode::Linear, {2, 0, 0}, 1.0f, 0.0f, 1.0f},
        {"custom curve", AudioRolloffMode::Custom, {0, 0, 5}, 1.0f, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting the capture empties the mix, so frame 799 below is the last of this case's
        // block and not of the first one's.
        AudioCapture::Start();
        AudioSource* source = Source(Level(1.0f, kRate));
        source->setRolloffMode(c.mode);
        source->setMinDistance(2.0f);
        source->setMaxDistance(10.0f);
        source->setSpatialBlend(c.blend);
        source->transform()->setPosition(c.position);
        source->Play();
        Frame();
        EXPECT_NEAR(Mix()[2 * 799], c.left, 1e-4f);
        EXPECT_NEAR(Mix()[2 * 799 + 1], c.right, 1e-4f);
        Object::DestroyImmediate(source->gameObject());
    }
}

TEST_F(AudioSourceTest, TheListenerEnabledLastHearsAndWithoutOneTheMixIsSilent) {
    AudioSource* source = Source(Level(1.0f, 4 * kRate));
    source->setSpatialBlend(1.0f);
    source->setRolloffMode(AudioRolloffMode::Linear);
    source->setMinDistance(0.0f);
    source->setMaxDistance(10.0f);
    source->transform()->setPosition({0, 0, 5});
    AudioListener* near = nullptr;
    {
        // The inner scope ends this capture before the one further down, so the warning about
        // several listeners stays out of the later counts.
        ScopedLogCapture log;
        near = GameObject::Create("Near")->AddComponent<AudioListener>();
        auto* far = GameObject::Create("Far")->AddComponent<AudioListener>();
        far->transform()->setPosition({0, 0, 10});
        EXPECT_TRUE(log->Contains(LogType::Warning, "audio listeners")) << "two listeners are one too many";
        EXPECT_EQ(AudioListener::active(), far);
    }
    // From here the near listener would hear (10 - 1) / 10 = 0.9 and the far one hears 0.5, so the
    // level tells which of them is in use.
    near->transform()->setPosition({0, 0, 4});
    source->Play();
    Frame();
    EXPECT_NEAR(Mix()[2 * 799], 0.5f, 1e-4f) << "heard from the listener enabled last, 5 units away";

    // Three listeners exist: the fixture's, the far one, which is still active, and the near one.
    // With one left enabled, the mix would not be unheard.
    m_Listener->setEnabled(false);
    AudioListener::active()->setEnabled(false);
    near->setEnabled(false);
    ScopedLogCapture log;
    Frames(3);
    EXPECT_EQ(Mix()[Mix().size() - 2], 0.0f);
    EXPECT_EQ(log->Count(LogType::Warning), 0u) << "a moment without a listener (a scene change) is no fault";
    // 3 + 60 frames make 1.05 s without a listener, just past the second after which the warning
    // comes. The count of 1 also shows that it is not repeated on later frames.
    Frames(60);
    EXPECT_EQ(log->Count(LogType::Warning), 1u) << "one warning for a mix unheard for a second";
    EXPECT_TRUE(source->isPlaying()) << "time runs on unheard";

    near->setEnabled(true);
    AudioListener::setVolume(0.5f);
    AudioListener::setPause(true);
    source->setIgnoreListenerPause(false);
    // The position is compared with itself across a frame, as a held source must not advance at
    // all, while without a listener it went on.
    const float before = source->time();
    Frame();
    EXPECT_EQ(source->time(), before) << "the listener's pause holds the source";
    AudioListener::setPause(false);
    Frame();
    EXPECT_NEAR(Mix()[Mix().size() - 2], 0.5f * 0.9f, 1e-4f) << "the listener's volume scales the mix";
}

TEST_F(AudioSourceTest, PriorityDecidesWhoIsHeardBeyondTheRealVoices) {
    AudioSettings::setRealVoiceCount(1);
    AudioSource* minor = Source(Level(0.25f, kRate), "Minor");
    AudioSource* major = Source(Level(0.5f, kRate), "Major");
    minor->setPriority(200);
    major->setPriority(10);
    // The minor source starts first, so being early does not win the single voice. The lower
    // number ranks higher: 10 beats 200.
    minor->Play();
    major->Play();
    Frame();
    // Both sources together would give 0.75, so 0.5 means that the major one is heard alone.
    EXPECT_FLOAT_EQ(Mix()[0], 0.5f);
    EXPECT_GT(minor->time(), 0.0f) << "the silenced voice keeps time";
}
