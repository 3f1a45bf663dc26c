// The stable 32-bit hash the animator names parameters, states, machines and
// tags by: the CRC-32 (IEEE) of the name's UTF-8 bytes, as a signed int. The
// same name gives the same hash on every run and platform.
#pragma once

#include <string_view>

namespace Engine {

int AnimatorNameHash(std::string_view name) noexcept;

}  // namespace Engine
