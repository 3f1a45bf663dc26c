/*
 * Registers audio and render first, then adds the counter sample at the end of PostLateUpdate, so
 * that it follows the steps placed before it.
 */
#include "engine/profiling/ProfilingTypes.h"

#include <string>

#include "engine/PlayerLoop.h"
#include "engine/audio/AudioTypes.h"
#include "engine/profiling/ProfilerCounters.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

void RegisterProfilingTypes() {
    RegisterAudioTypes();
    RegisterRenderTypes();
    PlayerLoop::AddDefaultStep(
        PlayerLoopPhase::PostLateUpdate, PlayerLoop::Place::Last,
        {std::string(ProfilerCounters::kSampleStepTag), [] { ProfilerCounters::SampleFrame(); }});
}

}  // namespace Engine
