// Follows the device's audio route ("Speaker", "Headphones", "Airplay"): the
// platform side calls AudioRouteChangedCallback with the new route by the
// listener's object name (a native message, engine/platform/NativeCalls.h),
// and the listener tells OnAudioRouteChanged when the route really changed.
// One instance, kept across scene loads.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace Tamsel::Audio::Interop {

class AudioRouteListener : public Engine::Behaviour {
public:
    static constexpr std::string_view AirplayRoute = "Airplay";
    static constexpr std::string_view HeadphonesRoute = "Headphones";
    static constexpr std::string_view SpeakerRoute = "Speaker";
    /// The object the listener lives on, by which the platform side reaches it.
    static constexpr const char* ObjectName = "AudioRouteListener";

    /// The listener, created (on an object "AudioRouteListener") when there is none.
    static AudioRouteListener* Instance();
    static bool IsInstanceNull();

    /// Called with the new route when the route changes.
    std::function<void(const std::string&)> OnAudioRouteChanged;

    const std::string& CurrentAudioRoute() const { return m_CurrentAudioRoute; }
    /// The platform's report of the route now in use; the same route again changes nothing.
    void AudioRouteChangedCallback(std::string_view newAudioRoute);

    void Awake() override;
    void OnDestroy() override;

private:
    std::string m_CurrentAudioRoute;  // "Speaker" in the editor, else "Unknown" until the platform reports
};

}  // namespace Tamsel::Audio::Interop
