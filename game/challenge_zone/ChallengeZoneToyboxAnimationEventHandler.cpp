/*
 * Turns named markers on the toybox's sequences into changes to the loaded gift or into sounds.
 * OnNotify looks the marker's name up in a table of member functions and calls the match. The
 * class keeps no state of its own: the gift is fetched from ToyboxManager at each call, and
 * without one the gift methods do nothing.
 */
#include "game/challenge_zone/ChallengeZoneToyboxAnimationEventHandler.h"

#include <functional>
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/GameAudioEvents.h"
#include "game/challenges/ToyboxManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/TierManager.h"

namespace Tamsel::Racing {

namespace {
using ToyboxSound = Audio::ChallengeSelectionAudioEvents;

// Null without the toybox service as well as when the manager returns no visual, so callers check
// the result.
AssetVisual* LoadedGift() {
    const auto* toybox = RacingServices::Get<ToyboxManager>();
    return toybox != nullptr ? toybox->LoadedToyboxItemVisual() : nullptr;
}

// Works depth first from the node itself, which must not be null: a gift with two children, one of
// them with a child of its own, has four objects moved.
void PutOnLayer(Engine::Transform* node, int layer) {
    node->gameObject()->setLayer(layer);
    for (int i = 0; i < node->childCount(); ++i) PutOnLayer(node->GetChild(i), layer);
}
}  // namespace

void ChallengeZoneToyboxAnimationEventHandler::DescribeFields(
    Engine::FieldTable<ChallengeZoneToyboxAnimationEventHandler>& /*f*/) {}

void ChallengeZoneToyboxAnimationEventHandler::SetToyboxItemToHighlightLayer() {
    AssetVisual* gift = LoadedGift();
    if (gift != nullptr && TierManager::HighlightEffectOn())
        PutOnLayer(gift->transform(), Engine::LayerMask::NameToLayer("Highlights"));
}

void ChallengeZoneToyboxAnimationEventHandler::SetToyboxItemToNormalScale() {
    if (AssetVisual* gift = LoadedGift()) gift->transform()->setLocalScale(Engine::Vector3::one);
}

void ChallengeZoneToyboxAnimationEventHandler::PlayToyboxDropDownSFX() {
    ToyboxSound::TriggerEvent(ToyboxSound::eEventType::TOYBOX_DROP_DOWN);
}
void ChallengeZoneToyboxAnimationEventHandler::PlayToyboxIdleSFX() {
    ToyboxSound::TriggerEvent(ToyboxSound::eEventType::TOYBOX_BOX_IDLE);
}
void ChallengeZoneToyboxAnimationEventHandler::PlayToyboxOutSFX() {
    ToyboxSound::TriggerEvent(ToyboxSound::eEventType::TOYBOX_BOX_OUT);
}

void ChallengeZoneToyboxAnimationEventHandler::OnNotify(Engine::Director& /*origin*/,
                                                        const Engine::SequenceTrack& /*track*/,
                                                        const Engine::Marker& marker) {
    using Handler = void (ChallengeZoneToyboxAnimationEventHandler::*)();
    // Built at the first notification and shared by all instances. A key must equal the marker's
    // name exactly, case included, and a new method needs an entry here before a marker can reach
    // it.
    static const std::map<std::string, Handler, std::less<>> s_Handlers = {
        {"SetToyboxItemToHighlightLayer", &ChallengeZoneToyboxAnimationEventHandler::SetToyboxItemToHighlightLayer},
        {"SetToyboxItemToNormalScale", &ChallengeZoneToyboxAnimationEventHandler::SetToyboxItemToNormalScale},
        {"PlayToyboxDropDownSFX", &ChallengeZoneToyboxAnimationEventHandler::PlayToyboxDropDownSFX},
        {"PlayToyboxIdleSFX", &ChallengeZoneToyboxAnimationEventHandler::PlayToyboxIdleSFX},
        {"PlayToyboxOutSFX", &ChallengeZoneToyboxAnimationEventHandler::PlayToyboxOutSFX},
    };
    // A name not in the table is ignored. The -> binds tighter than ->*, so the pointer called is
    // found->second: a marker named PlayToyboxIdleSFX ends in the TOYBOX_BOX_IDLE event.
    if (auto found = s_Handlers.find(marker.name); found != s_Handlers.end()) (this->*found->second)();
}

}  // namespace Tamsel::Racing
