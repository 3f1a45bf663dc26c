/*
 * Plays flash sequences on two directors and steps them by the time passed to UpdateHandler.
 * TriggerWhiteFlash picks the director and the asset, and the other methods treat both directors
 * alike, skipping one that is not set.
 */
#include "game/rendering/WhiteFlashVignettesHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "game/framework/utilities/TRUtilities.h"

namespace Tamsel::Racing {

void WhiteFlashVignettesHandler::TriggerWhiteFlash(eWhiteFlashType whiteFlashType) {
    // Positive and negative flashes share a director, while the additive one has its own and can
    // run alongside either.
    Engine::Director* director =
        whiteFlashType == eWhiteFlashType::ADDITIVE ? m_AdditiveSequenceDirector.get() : m_SequenceDirector.get();
    // A missing director drops the request; the other director is not used in its place.
    if (director == nullptr) return;
    switch (whiteFlashType) {
        case eWhiteFlashType::ADDITIVE:
            director->Play(m_AdditiveFlashAsset);
            break;
        case eWhiteFlashType::NEGATIVE:
            director->Play(m_NegativeFlashAsset);
            break;
        default:
            director->Play(m_PositiveFlashAsset);
            break;
    }
}

// Both directors are advanced on each call, so a flash moves only as far as the deltaTime given,
// and a deltaTime of 0 holds it still.
void WhiteFlashVignettesHandler::UpdateHandler(float deltaTime) {
    for (Engine::Director* director : {m_SequenceDirector.get(), m_AdditiveSequenceDirector.get()})
        if (director != nullptr) Utilities::TRUtilities::AdvanceTimeline(director, deltaTime, false, false);
}

// One playing director is enough to report busy.
bool WhiteFlashVignettesHandler::IsBusy() const {
    for (const Engine::Director* director : {m_SequenceDirector.get(), m_AdditiveSequenceDirector.get()})
        if (director != nullptr && director->isPlaying()) return true;
    return false;
}

// Stops both directors but keeps the references and assets.
void WhiteFlashVignettesHandler::CleanUp() {
    for (Engine::Director* director : {m_SequenceDirector.get(), m_AdditiveSequenceDirector.get()})
        if (director != nullptr) director->Stop();
}

void WhiteFlashVignettesHandler::DescribeFields(Engine::FieldTable<WhiteFlashVignettesHandler>& fields) {
    fields.Field("m_SequenceDirector", &WhiteFlashVignettesHandler::m_SequenceDirector);
    fields.Field("m_AdditiveSequenceDirector", &WhiteFlashVignettesHandler::m_AdditiveSequenceDirector);
    fields.Field("m_PositiveFlashAsset", &WhiteFlashVignettesHandler::m_PositiveFlashAsset);
    fields.Field("m_NegativeFlashAsset", &WhiteFlashVignettesHandler::m_NegativeFlashAsset);
    fields.Field("m_AdditiveFlashAsset", &WhiteFlashVignettesHandler::m_AdditiveFlashAsset);
}

}  // namespace Tamsel::Racing
