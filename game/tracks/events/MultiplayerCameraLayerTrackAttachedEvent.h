// Scenery seen only by the players whose cars are inside a stretch of road:
// the objects show while a player's car is in, on that player's camera layer,
// or on the default layer when both players are in, and hide when neither is.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace RXN {

/// Objects seen only by the cameras of the human players inside the zone.
class MultiplayerCameraLayerTrackAttachedEvent : public Tamsel::Racing::TrackEffectComponent {
public:
    void Init(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent) override;
    void Reset() override;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent,
                                          VehicleBase* vehicleBase) override;
    std::vector<Engine::Ref<Engine::GameObject>>& SceneNodes() { return _sceneNodes; }

    static void DescribeFields(Engine::FieldTable<MultiplayerCameraLayerTrackAttachedEvent>& f);

private:
    void SetPlayerFlag(VehicleBase* vehicleBase, bool inside);
    void Refresh();

    std::vector<Engine::Ref<Engine::GameObject>> _sceneNodes;
    bool m_PlayerOneInside = false;
    bool m_PlayerTwoInside = false;
    int m_DefaultLayer = 0, m_RaceCamLayer = 0, m_RaceCam2Layer = 0;
};

}  // namespace RXN
