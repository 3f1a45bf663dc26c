// A device the headless app runs as: its platform, the system facts, the
// screen, and the Java side it brings (scripted classes answering fixed
// values, and the activity). Profiles are data, resources/DeviceProfiles/
// NAME.json, chosen by `rallux --device NAME` or by a test:
//
//   {"platform": "Android", "model": "...", "name": "...", "type": "Handheld",
//    "systemMemory": 3072, "screen": {"width": 1920, "height": 1080},
//    "dpi": 420, "orientation": "LandscapeLeft",
//    "safeArea": [x, y, width, height], "cutouts": [[x, y, width, height]],
//    "java": {"android.os.Build$VERSION": {"fields": {"RELEASE": "9"},
//                                          "methods": {"name": value}}},
//    "activity": {"fields": {...}, "methods": {...}},
//    "native": {"methods": {"EntryPoint": value}}}
//
// The keys up to "orientation" are required; the safe area (the whole
// screen when absent), the cut-outs, the Java side and every other fact of
// engine/SystemInfo.h under its own name ("operatingSystem",
// "graphicsMemory", "processorCount", "processorFrequency", "processorType",
// "graphicsDeviceName", "graphicsDeviceVendor", "graphicsDeviceVersion",
// "graphicsShaderLevel", "batteryLevel", "batteryStatus", "supportsAudio",
// "supportsAccelerometer") are optional. A profile with an unknown key, a
// missing required key or a value of the wrong type is refused whole. An
// Android profile's Java side starts from the system's own classes
// (engine/platform/AndroidSystemClasses.h); its "activity" members are added
// to that activity. "native" scripts the iPhone's native entry points
// (engine/platform/NativeFunctions.h).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/SystemInfo.h"
#include "engine/math/Rect.h"
#include "engine/platform/JavaValue.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

struct DeviceProfile {
    /// Fixed answers of one scripted Java class (or of the activity).
    struct JavaMembers {
        std::map<std::string, JavaValue> fields;
        std::map<std::string, JavaValue> methods;
    };

    std::string profileName;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string model;
    std::string name;
    DeviceType type = DeviceType::Unknown;
    int systemMemory = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    float dpi = 0.0f;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    std::optional<Rect> safeArea;
    std::vector<Rect> cutouts;

    std::optional<std::string> operatingSystem, processorType, graphicsDeviceName, graphicsDeviceVendor,
        graphicsDeviceVersion;
    std::optional<int> graphicsMemory, processorCount, processorFrequency, graphicsShaderLevel;
    std::optional<float> batteryLevel;
    std::optional<BatteryStatus> batteryStatus;
    std::optional<bool> supportsAudio, supportsAccelerometer;

    std::map<std::string, JavaMembers> javaClasses;
    std::optional<JavaMembers> activity;
    /// The iPhone's native entry points, as functions ("methods") answering fixed values.
    std::optional<JavaMembers> nativeFunctions;

    /// Reads a profile document; none, with the reason in `error`, when it
    /// is not a valid profile.
    static std::optional<DeviceProfile> Parse(std::string_view json, std::string_view profileName, std::string& error);
    /// Reads resources/DeviceProfiles/NAME.json; none, with an error logged
    /// naming the profile, when it is missing or invalid.
    static std::optional<DeviceProfile> Load(std::string_view profileName);
    /// The names of the profiles under the resources, sorted.
    static std::vector<std::string> Names();

    /// Makes the engine this device: the platform, every fact it gives, the
    /// screen and the main display, and its Java side. An engine reset puts
    /// all back.
    void Apply() const;
};

}  // namespace Engine
