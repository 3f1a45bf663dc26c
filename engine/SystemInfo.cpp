#include "engine/SystemInfo.h"

#include "engine/Application.h"

namespace Engine {

namespace {

constexpr const char* kDefaultModel = "PC";

std::string& Model() {
    static std::string s_Model = kDefaultModel;
    return s_Model;
}

}  // namespace

const std::string& SystemInfo::deviceModel() { return Model(); }

void SystemInfo::setDeviceModel(std::string model) {
    Application::AddResetHook("SystemInfo.deviceModel", [] { Model() = kDefaultModel; });
    Model() = std::move(model);
}

}  // namespace Engine
