// The component services of a scene, in the order the scene lists them.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/services/SerializedRacingService.h"

namespace Tamsel::Racing {

class SerializedRacingServiceList : public Engine::Behaviour {
public:
    const std::vector<Engine::Ref<SerializedRacingService>>& SerializedServices() const { return m_SerializedServices; }
    void AddSerializedService(SerializedRacingService* service) { m_SerializedServices.emplace_back(service); }

    static void DescribeFields(Engine::FieldTable<SerializedRacingServiceList>& fields);

private:
    std::vector<Engine::Ref<SerializedRacingService>> m_SerializedServices;
};

}  // namespace Tamsel::Racing
