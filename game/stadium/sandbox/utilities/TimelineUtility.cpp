/*
 * Binds objects to the tracks of a director's timeline and advances a timeline by hand.
 * Named-track and virtual-camera binding go straight to the game's own utility. BindFramerigBrain
 * instead finds its tracks by type and takes the object to bind from the sandbox camera service.
 * AdvanceTimeline keeps no state of its own: it reads the director's time on each call and returns
 * whether there is more to play.
 */
#include "game/stadium/sandbox/utilities/TimelineUtility.h"

#include <cmath>

#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/rig/ShotClip.h"
#include "game/framework/timelines/TimelineUtility.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA::Utilities {

void TimelineUtility::Bind(Engine::Director* director, std::string_view trackName, Engine::Object* objectToBind) {
    Tamsel::Racing::TimelineUtility::Bind(director, trackName, objectToBind);
}

void TimelineUtility::BindFramerigBrain(Engine::Director* director, bool clear) {
    const SandboxCameraService* service = Services::Locator::Get<SandboxCameraService>();
    // Clearing needs no service, so a missing one only stops a real binding.
    if (service == nullptr && !clear) return;
    if (director == nullptr || !director->playableAsset()) return;
    // The service is not touched when clearing, which is what makes the null case above work.
    Engine::Object* brain = clear ? nullptr : service->FramerigBrain();
    for (const auto& track : director->playableAsset()->tracks()) {
        if (dynamic_cast<const Engine::Rig::ShotTrack*>(track.get()) == nullptr) continue;
        // Reached with null when clearing, but also when the service has no brain; old bindings
        // are then removed in both cases.
        if (brain == nullptr)
            director->ClearGenericBinding(track.get());
        else
            director->SetGenericBinding(track.get(), brain);
    }
}

void TimelineUtility::BindVirtualCamera(Engine::Director* director, std::string_view trackName,
                                        std::string_view virtualCameraName, Engine::Object* cameraToBind) {
    Tamsel::Racing::TimelineUtility::BindVirtualCamera(director, trackName, virtualCameraName, cameraToBind);
}

bool TimelineUtility::AdvanceTimeline(Engine::Director* timeline, float deltaTime, bool loop, bool hold) {
    if (timeline == nullptr || !timeline->isPlaying()) return false;
    float time = static_cast<float>(timeline->time()) + deltaTime;
    const auto duration = static_cast<float>(timeline->duration());
    if (loop) {
        // Wraps in both directions. With a duration of 10, 10.5 becomes 0.5, and a negative step
        // that reaches -0.3 becomes 9.7.
        time = std::fmod(std::fmod(time, duration) + duration, duration);
        timeline->Evaluate(time);
        return true;
    }
    if (time > duration) time = duration;
    timeline->Evaluate(time);
    // Exact comparison is reliable because the clamp above assigned duration itself.
    if (time != duration) return true;
    // The end has already been evaluated, so the last pose is applied before stopping. With hold
    // the director is not stopped, yet the result is still false.
    if (!hold) timeline->Stop();
    return false;
}

}  // namespace KOVA::Utilities
