/*
 * Shows a set of objects to the human players inside a stretch of road by switching their active
 * state and layer. The state is two flags, one per player; entry, exit and Reset change them and
 * then call Refresh, which works out the result afresh from both. Init must run first, because it
 * looks up the layer numbers Refresh uses.
 */
#include "game/tracks/events/MultiplayerCameraLayerTrackAttachedEvent.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/enums/GameEnums.h"
#include "game/vehicles/VehicleComponent.h"

namespace RXN {

using Tamsel::Racing::TrackEffectComponent;
using Tamsel::Racing::TrackEffectEvent;

void MultiplayerCameraLayerTrackAttachedEvent::DescribeFields(
    Engine::FieldTable<MultiplayerCameraLayerTrackAttachedEvent>& f) {
    f.Field("_sceneNodes", &MultiplayerCameraLayerTrackAttachedEvent::_sceneNodes);
}

void MultiplayerCameraLayerTrackAttachedEvent::Init(TrackEffectEvent* trackAttachedEvent) {
    TrackEffectComponent::Init(trackAttachedEvent);
    using Names = Tamsel::Racing::GameConstants::LayerInfo::LayerNames;
    m_DefaultLayer = Engine::LayerMask::NameToLayer(Names::DEFAULT_LAYER_NAME);
    m_RaceCamLayer = Engine::LayerMask::NameToLayer(Names::RACE_CAM_NAME);
    m_RaceCam2Layer = Engine::LayerMask::NameToLayer(Names::RACE_CAM_2_NAME);
    Refresh();
}

void MultiplayerCameraLayerTrackAttachedEvent::Reset() {
    m_PlayerOneInside = false;
    m_PlayerTwoInside = false;
    Refresh();
}

void MultiplayerCameraLayerTrackAttachedEvent::SetPlayerFlag(VehicleBase* vehicleBase, bool inside) {
    const Tamsel::Racing::VehicleComponent* car = Tamsel::Racing::TrackEventCarOf(vehicleBase);
    // Computer cars never touch the flags, so they neither reveal the objects nor hide them from a
    // player.
    if (car == nullptr || !car->IsHuman()) return;
    using ePlayerID = Tamsel::Racing::GameEnums::ePlayerID;
    if (car->PlayerID() == ePlayerID::PLAYER_ONE) m_PlayerOneInside = inside;
    if (car->PlayerID() == ePlayerID::PLAYER_TWO) m_PlayerTwoInside = inside;
    Refresh();
}

void MultiplayerCameraLayerTrackAttachedEvent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    SetPlayerFlag(vehicleBase, true);
}

void MultiplayerCameraLayerTrackAttachedEvent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                                VehicleBase* vehicleBase) {
    SetPlayerFlag(vehicleBase, false);
}

void MultiplayerCameraLayerTrackAttachedEvent::Refresh() {
    const bool shown = m_PlayerOneInside || m_PlayerTwoInside;
    // Player one alone gives the first race camera's layer, player two alone the second's, both
    // the default. With neither inside the last branch is also taken, but the value goes unused
    // because shown is false.
    const int layer = m_PlayerOneInside && m_PlayerTwoInside ? m_DefaultLayer
                      : m_PlayerOneInside                    ? m_RaceCamLayer
                                                             : m_RaceCam2Layer;
    for (const auto& n : _sceneNodes) {
        Engine::GameObject* node = n.get();
        if (node == nullptr) continue;
        node->SetActive(shown);
        // A negative layer number is not applied: the object still shows, on the layer it already
        // had.
        if (shown && layer >= 0) node->setLayer(layer);
    }
}

}  // namespace RXN
