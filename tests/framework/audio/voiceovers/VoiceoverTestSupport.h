// Shared pieces of the voice-over tests: a fresh engine with the audio
// package's types, lines made in code with clips of a given length, and a
// recorder of the callbacks a line hears.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"
#include "framework/audio/AudioPackageTypes.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/audio/voiceovers/assets/Voiceover.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "tests/support/EngineTestFixture.h"

namespace VoiceoverTesting {

using Tamsel::Audio::Voiceovers::VoiceoverInterruptPriority;
using Tamsel::Audio::Voiceovers::VoiceoverManager;
using Tamsel::Audio::Voiceovers::Assets::Voiceover;
using Tamsel::Audio::Voiceovers::Assets::VoiceoverResource;

/// A single line named `name` whose own clip lasts `seconds`.
inline std::shared_ptr<Voiceover> MakeLine(const std::string& name, float seconds,
                                           VoiceoverInterruptPriority priority = VoiceoverInterruptPriority::Default) {
    auto line = Engine::DataAsset::CreateInstance<Voiceover>();
    line->setName(name);
    line->SetName(name);
    line->SetAudioClip(Engine::AudioClip::Create(name, static_cast<int>(seconds * 8000.0f), 1, 8000));
    line->SetPriority(priority);
    return line;
}

/// What the callbacks of lines heard, in order: "start:NAME", "end:NAME" and so on.
class CallbackLog {
public:
    VoiceoverManager::Callback On(const std::string& what) {
        return VoiceoverManager::Callback([this, what](VoiceoverResource* resource) {
            events.push_back(what + ":" + (resource ? resource->Name() : std::string("none")));
            if (resource) resources.push_back(resource);
        });
    }
    /// Plays `line` with every callback recorded.
    void Play(VoiceoverManager& manager, const std::shared_ptr<VoiceoverResource>& line) {
        manager.Play(line, On("start"), On("end"), On("pause"), On("resume"), On("interrupt"), On("ignore"));
    }
    std::vector<std::string> events;
    std::vector<VoiceoverResource*> resources;  // the resources the callbacks were given
};

class VoiceoverTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
        Tamsel::Audio::RegisterAudioTypes();
        {
            // The framework settings name settings of packages these tests do not
            // link; those entries are skipped, with their errors kept out of the output.
            Engine::ScopedLogCapture otherPackages;
            Tamsel::Initialization::FrameworkSettings::Instance();
        }
        manager = VoiceoverManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    /// Runs frames until `seconds` of audio clock have passed.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    VoiceoverManager* manager = nullptr;
    CallbackLog log;
};

}  // namespace VoiceoverTesting
