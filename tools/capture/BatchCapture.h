// The settings of a batch of vehicle pictures, set in the editor: the car
// and monster-truck snapshot captures, where each vehicle is placed, where
// the pictures go and which vehicles are taken. It does nothing itself.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

class CarCapture;

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class BatchCapture : public Engine::Behaviour {
public:
    const std::string& SavePath() const { return m_SavePath; }
    void SetSavePath(std::string savePath) { m_SavePath = std::move(savePath); }
    const std::vector<std::string>& VehiclePaths() const { return m_VehiclePaths; }
    void SetVehiclePaths(std::vector<std::string> vehiclePaths) { m_VehiclePaths = std::move(vehiclePaths); }
    Engine::Transform* CarAnchor() const { return m_CarAnchor.get(); }
    ::CarCapture* CarCapture() const { return m_CarCapture.get(); }
    ::CarCapture* MonsterTruckCapture() const { return m_MonsterTruckCapture.get(); }

    static void DescribeFields(Engine::FieldTable<BatchCapture>& f);

    Engine::Ref<::CarCapture> m_CarCapture;
    Engine::Ref<::CarCapture> m_MonsterTruckCapture;
    Engine::Ref<Engine::Transform> m_CarAnchor;
    std::string m_SavePath;
    std::vector<std::string> m_VehiclePaths;
};

}  // namespace Tamsel::Racing
