// The game's telemetry service with its trackers, as the game's start-up
// makes it: a "TelemetryService" node kept across scene loads, the service
// registered in RacingServices and initialised. A test whose code writes
// tracker values holds one of these; the service goes with the guard.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/framework/services/RacingServices.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace GameTesting {

class TelemetryTrackers {
public:
    TelemetryTrackers() {
        Engine::GameObject* node = Engine::GameObject::Create("TelemetryService");
        Engine::Object::DontDestroyOnLoad(node);
        m_Node = node;
        m_Service = node->AddComponent<Tamsel::Racing::RacingTelemetryService>();
        Tamsel::Racing::RacingServices::Set<Tamsel::Racing::RacingTelemetryService>(m_Service.get());
        m_Service->Initialize();
    }
    ~TelemetryTrackers() {
        Tamsel::Racing::RacingServices::Remove<Tamsel::Racing::RacingTelemetryService>();
        if (Engine::GameObject* node = m_Node.get()) Engine::Object::DestroyImmediate(node);
    }
    TelemetryTrackers(const TelemetryTrackers&) = delete;
    TelemetryTrackers& operator=(const TelemetryTrackers&) = delete;

    Tamsel::Racing::RacingTelemetryService* Service() const { return m_Service.get(); }
    Tamsel::Racing::RaceTelemetryTracker& Race() const {
        return *m_Service->GetTelemetryTracker<Tamsel::Racing::RaceTelemetryTracker>();
    }
    Tamsel::Racing::ChallengeTelemetryTracker& Challenge() const {
        return *m_Service->GetTelemetryTracker<Tamsel::Racing::ChallengeTelemetryTracker>();
    }

private:
    Engine::Ref<Engine::GameObject> m_Node;
    Engine::Ref<Tamsel::Racing::RacingTelemetryService> m_Service;
};

}  // namespace GameTesting
