#include "game/audio/VOController.h"

#include <map>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "framework/core/utilities/UpdateRunner.h"

namespace Tamsel::Racing {

namespace {

/// The line playing now.
struct VOControllerLine {
    bool playing = false;
    float endsAt = 0.0f;  // game time its clip runs out
    VOController::VoiceoverCallback onEnd;
    VOController::VoiceoverCallback onInterrupt;
};

struct VOControllerState {
    VOControllerLine line;
    std::map<std::string, float, std::less<>> guardsUntil;  // repeat guards: name -> game time they run out
    std::vector<VOController::PlayedVoiceOver> played;
    std::string currentName;
    bool updating = false;  // the frame callback is registered
};

VOControllerState& VOControllerStatics() {
    static VOControllerState s_State;
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.VOController", [] { s_State = VOControllerState{}; });
        return true;
    }();
    (void)s_Hook;
    return s_State;
}

/// Ends the line playing now and runs one of its callbacks.
void FinishVOControllerLine(bool interrupted) {
    VOControllerLine& line = VOControllerStatics().line;
    if (!line.playing) return;
    VOController::VoiceoverCallback callback = std::move(interrupted ? line.onInterrupt : line.onEnd);
    line = VOControllerLine{};
    if (callback) callback(nullptr);
}

void UpdateVOController() {
    VOControllerState& s = VOControllerStatics();
    if (s.line.playing && Engine::Time::time() >= s.line.endsAt) FinishVOControllerLine(false);
}

}  // namespace

bool VOController::PlayVoiceOver(std::string_view voName, VoiceoverCallback onEnd, float timerDelay,
                                 std::string_view overridenTimerName, VoiceoverCallback onInterruptAction, bool) {
    if (voName.empty()) return false;
    // An unknown line is silent: nothing is logged.
    const std::string path = std::string(VO_CLIP_PATH) + std::string(voName);
    if (!Engine::Resources::Exists(path)) return false;
    const auto clip = Engine::Resources::Load<Engine::AudioClip>(path);
    if (!clip) return false;

    VOControllerState& s = VOControllerStatics();
    const float now = Engine::Time::time();
    const std::string timerName(overridenTimerName.empty() ? voName : overridenTimerName);
    if (timerDelay > 0.0f) {
        if (auto guard = s.guardsUntil.find(timerName); guard != s.guardsUntil.end() && now < guard->second)
            return false;
        s.guardsUntil[timerName] = now + timerDelay;
    }
    if (!s.updating) {
        s.updating = true;
        Utilities::UpdateRunner::UpdateCallback().Add(&UpdateVOController);
        Utilities::UpdateRunner::CreateInstance();
    }

    FinishVOControllerLine(true);
    s.currentName = std::string(voName);
    s.played.push_back({s.currentName, timerDelay, timerName});
    s.line.playing = true;
    s.line.endsAt = now + clip->length();
    s.line.onEnd = std::move(onEnd);
    s.line.onInterrupt = std::move(onInterruptAction);
    return true;
}

bool VOController::IsPlaying() { return VOControllerStatics().line.playing; }

const std::string& VOController::CurrentVoiceOver() { return VOControllerStatics().currentName; }

const std::vector<VOController::PlayedVoiceOver>& VOController::PlayedVoiceOvers() {
    return VOControllerStatics().played;
}

void VOController::EndCurrentVoiceOver() { FinishVOControllerLine(false); }

void VOController::StopCurrentVoiceOver() { FinishVOControllerLine(true); }

}  // namespace Tamsel::Racing
