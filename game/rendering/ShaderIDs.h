// The names of the game's diffuse track, car and cull-off shaders, held by a
// scene component; nothing reads them at run time.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class ShaderIDs : public Engine::Behaviour {
public:
    static constexpr std::string_view TRACK_SHADER_ID = "TamselRacing/Diffuse/DiffuseTrack";
    static constexpr std::string_view CAR_SHADER_ID = "TamselRacing/Diffuse/DiffuseCar";
    static constexpr std::string_view DIFFUSE_SHADER_ID = "TamselRacing/Diffuse/DiffuseCullOff";
};

}  // namespace Tamsel::Racing
