/*
 * Builds two runner steps out of callbacks placed around a headless run: one prints what the
 * game's audio does, the other mutes chosen kinds of sound. The listening step's callbacks share
 * one Listening record through shared pointers, and its address is also the key under which the
 * voice-over handler is added and later removed. Music, pauses and speed are polled after each
 * frame and compared with the record, while voice-over lines arrive by event. The stream handed in
 * is kept by address, so it must outlive the run.
 */
#include "app/runner/AudioListening.h"

#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/ManagedVoiceover.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/audio/voiceovers/assets/VoiceoverResource.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/meta/settings/UserPreferences.h"
#include "game/framework/services/RacingServices.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/states/RacingModePauseState.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

constexpr long kSpeedEvery = 6;  // frames between two speeds printed (a tenth of a second)

struct Listening {
    std::ostream* out = nullptr;
    // Set before each frame, so a voice-over event raised during the frame prints that frame's
    // number.
    long frame = 0;
    long pausedFrom = 0;  // the first frame of the pause under way, 0 when none
    std::ostringstream speeds;
    long speedsFrom = 0;  // the first frame with a speed, 0 while none
    std::string music;    // the music playing after the last frame ("" for none)
};

// The music track the audio manager plays, "" for none.
std::string PlayingMusic() {
    if (::Tamsel::Audio::AudioManager::IsInstanceNull()) return {};
    const ::Tamsel::Audio::AudioManager* audio = ::Tamsel::Audio::AudioManager::Instance();
    const Engine::AudioSource* source = audio->PlayingMusicAudioSource();
    if (source == nullptr || !source->isPlaying() || source->clip() == nullptr) return {};
    return source->clip()->name();
}

// The flag tells a car standing still (ratio 0, racing true) from having no car to measure. A top
// speed of zero or less counts as no car, which keeps the division defined.
float PlayerOneSpeedRatio(bool& racing) {
    racing = false;
    const auto* vehicles = RacingServices::Get<VehicleManager>();
    if (vehicles == nullptr) return 0.0f;
    const VehicleComponent* car = vehicles->GetVehicle(GameEnums::ePlayerID::PLAYER_ONE);
    if (car == nullptr || !car->IsHuman() || car->GetRawMaxVelocity() <= 0.0f) return 0.0f;
    racing = true;
    return car->CurrentVelocity() / car->GetRawMaxVelocity();
}

// The game's global pause, or a race's pause state.
bool GamePaused() {
    if (!Pausing::PauseManager::IsInstanceNull() && Pausing::PauseManager::Instance().IsPaused()) return true;
    const auto* race = Engine::FindObjectOfType<RacingModeContext>();
    return race != nullptr && dynamic_cast<const RacingModePauseState*>(race->CurrentState()) != nullptr;
}

}  // namespace

RunnerStep AudioListeningStep(std::ostream& out) {
    auto state = std::make_shared<Listening>();
    state->out = &out;
    RunnerStep step;
    // The handler holds a plain pointer and owns nothing of the record; the callbacks' shared
    // pointers keep it alive, and afterRun has to remove the handler before they go.
    step.beforeFrames = [state] {
        using ::Tamsel::Audio::Voiceovers::ManagedVoiceover;
        ::Tamsel::Audio::Voiceovers::VoiceoverManager::VoiceoverStarted().Add(
            {state.get(), [raw = state.get()](ManagedVoiceover* line) {
                 if (line == nullptr || line->Resource() == nullptr) return;
                 const auto clip = line->Resource()->AudioClip();
                 if (clip == nullptr) return;
                 *raw->out << "rallux: audio: frame " << raw->frame << ": the voice-over '" << clip->name()
                           << "' starts, " << std::fixed << std::setprecision(3) << clip->length() << " s\n"
                           << std::defaultfloat;
             }});
        return RunExitCode::Ok;
    };
    step.beforeFrame = [state](long frame) { state->frame = frame; };
    step.afterFrame = [state](long frame) {
        const bool paused = GamePaused();
        if (paused && state->pausedFrom == 0) state->pausedFrom = frame;
        // A pause first seen after frame 50 and gone after frame 80 is printed as 50 to 79, since
        // frame 80 ended unpaused.
        if (!paused && state->pausedFrom != 0) {
            *state->out << "rallux: audio: paused in frames " << state->pausedFrom << " to " << frame - 1 << "\n";
            state->pausedFrom = 0;
        }
        // Only names are compared, so a change from one track to another prints the new one alone,
        // and a restart of the same clip between two polls prints nothing.
        if (std::string music = PlayingMusic(); music != state->music) {
            *state->out << "rallux: audio: frame " << frame << ": "
                        << (music.empty() ? "the music stops" : "the music '" + music + "' plays") << "\n";
            state->music = std::move(music);
        }
        bool racing = false;
        const float ratio = PlayerOneSpeedRatio(racing);
        // Samples are counted from the first racing frame: starting at 100, the next are 106 and
        // 112. Frames without a car leave a gap and do not restart the count.
        if (racing && (state->speedsFrom == 0 || (frame - state->speedsFrom) % kSpeedEvery == 0)) {
            if (state->speedsFrom == 0) state->speedsFrom = frame;
            state->speeds << " " << frame << ":" << std::fixed << std::setprecision(2) << ratio;
        }
        return RunExitCode::Ok;
    };
    step.afterRun = [state] {
        ::Tamsel::Audio::Voiceovers::VoiceoverManager::VoiceoverStarted().RemoveTarget(state.get());
        // A pause still open at the end never met an unpaused frame, so the last frame started
        // closes it.
        if (state->pausedFrom != 0)
            *state->out << "rallux: audio: paused in frames " << state->pausedFrom << " to " << state->frame << "\n";
        if (state->speedsFrom != 0)
            *state->out << "rallux: audio: PLAYER_ONE's speed over its top speed by frame:" << state->speeds.str()
                        << "\n";
        return RunExitCode::Ok;
    };
    return step;
}

RunnerStep MuteStep(const std::string& kinds) {
    const auto named = [&kinds](std::string_view kind) {
        // The added commas make only whole words match: "music,vo" becomes ",music,vo,", which
        // holds ",vo," but not ",sfx,".
        return kinds == "all" || ("," + kinds + ",").find("," + std::string(kind) + ",") != std::string::npos;
    };
    // Worked out before the step is returned, because kinds is only a reference and the callbacks
    // run later; they copy these three flags instead.
    const bool music = named("music"), effects = named("sfx"), voiceovers = named("vo");
    RunnerStep step;
    step.beforeFrames = [=] {
        if (music) Settings::UserPreferences::SetMusicEnabled(false);
        if (effects) Settings::UserPreferences::SetSoundEffectsEnabled(false);
        // The voice-overs are muted in the mix only: the player's switch would skip their lines (and so
        // change when the game goes on), and a muted run plays the same run.
        return RunExitCode::Ok;
    };
    // Every frame: the manager's sources come and go with the scenes.
    step.beforeFrame = [=](long) {
        if (::Tamsel::Audio::AudioManager::IsInstanceNull()) return;
        ::Tamsel::Audio::AudioManager* audio = ::Tamsel::Audio::AudioManager::Instance();
        if (music) audio->MuteMusic(true);
        if (effects) audio->MuteSFX(true);
        if (voiceovers) audio->EnableVO(false);
    };
    return step;
}

}  // namespace Tamsel::Racing
