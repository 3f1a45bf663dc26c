/*
 * Supplies the sound keys of a racing event and clears its payload.
 */
#include "game/audio/GameAudioEvents.h"

namespace Tamsel::Racing::Audio {

namespace {
const sSFXKeys& NoSFXKeys() {
    // A static record, so the returned reference stays valid after the call.
    static const sSFXKeys s_NoKeys;
    return s_NoKeys;
}
}  // namespace

const sSFXKeys& RacingAudioEvents::Keys() const { return m_Payload.m_Keys ? *m_Payload.m_Keys : NoSFXKeys(); }

void RacingAudioEvents::CleanUp() {
    BaseGameEvent::CleanUp();
    m_Payload.m_Vehicle = nullptr;
    m_Payload.m_IntValue = 0;
    m_Payload.m_FloatValue = 0;
    m_Payload.m_Keys = nullptr;
}

}  // namespace Tamsel::Racing::Audio
