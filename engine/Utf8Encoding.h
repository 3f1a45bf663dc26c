// UTF-8's byte pattern for one code point: the encoder under the engine's
// text (engine/text/Utf8.h) and the engine's JSON reading.
#pragma once

#include <string>

namespace Engine::Utf8 {

/// The bytes of a value up to U+10FFFF in UTF-8's pattern, without asking
/// whether it is a character: a surrogate is written as its three bytes (for
/// text that keeps such values as they are).
void AppendUnchecked(std::string& out, char32_t code);

}  // namespace Engine::Utf8
