#include "engine/SystemInfo.h"

#include <sys/utsname.h>

#include <optional>

#include "engine/Application.h"

namespace Engine {

namespace {

constexpr const char* kDefaultModel = "PC";

std::string& Model() {
    static std::string s_Model = kDefaultModel;
    return s_Model;
}

struct MemorySizes {
    int system = 0;
    int graphics = 0;
};

MemorySizes& Memory() {
    static MemorySizes s_Memory;
    return s_Memory;
}

std::optional<std::string>& OperatingSystemOverride() {
    static std::optional<std::string> s_OperatingSystem;
    return s_OperatingSystem;
}

std::string ReadOperatingSystem() {
    utsname names{};
    if (uname(&names) != 0) return "Linux";
    std::string description = names.sysname;
    for (const char* part : {names.release, names.version}) {
        if (*part != '\0') description += std::string(" ") + part;
    }
    return description;
}

}  // namespace

const std::string& SystemInfo::deviceModel() { return Model(); }

void SystemInfo::setDeviceModel(std::string model) {
    Application::AddResetHook("SystemInfo.deviceModel", [] { Model() = kDefaultModel; });
    Model() = std::move(model);
}

int SystemInfo::systemMemorySize() { return Memory().system; }

void SystemInfo::setSystemMemorySize(int megabytes) {
    Application::AddResetHook("SystemInfo.memory", [] { Memory() = MemorySizes{}; });
    Memory().system = megabytes;
}

int SystemInfo::graphicsMemorySize() { return Memory().graphics; }

void SystemInfo::setGraphicsMemorySize(int megabytes) {
    Application::AddResetHook("SystemInfo.memory", [] { Memory() = MemorySizes{}; });
    Memory().graphics = megabytes;
}

const std::string& SystemInfo::operatingSystem() {
    if (const auto& set = OperatingSystemOverride()) return *set;
    static const std::string s_System = ReadOperatingSystem();
    return s_System;
}

void SystemInfo::setOperatingSystem(std::string description) {
    Application::AddResetHook("SystemInfo.operatingSystem", [] { OperatingSystemOverride().reset(); });
    OperatingSystemOverride() = std::move(description);
}

}  // namespace Engine
