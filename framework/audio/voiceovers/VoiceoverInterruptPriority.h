// How strongly a spoken line competes with the line that plays: a line of a
// strictly higher priority interrupts it, a line of equal or lower priority
// is ignored (unless it is forced or queueable).
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Audio::Voiceovers {

#define TAMSEL_VOICEOVER_INTERRUPT_PRIORITY(X) \
    X(VeryLow, -2000) X(Low, -1000) X(Default, 0) X(Medium, 0) X(High, 1000) X(VeryHigh, 2000)
ENGINE_ENUM(VoiceoverInterruptPriority, int, TAMSEL_VOICEOVER_INTERRUPT_PRIORITY)

}  // namespace Tamsel::Audio::Voiceovers
