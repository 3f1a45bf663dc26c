/*
 * Reads a device description from JSON and makes the running engine report that device. Load
 * checks the name, fetches the text and hands it to Parse, which builds a DeviceProfile through
 * ReadProfile's tables of keys and readers. The small Profile* helpers check one value each and
 * throw ProfileError, which Parse turns into an error text, so a faulty document yields no profile
 * at all. Nothing global changes until Apply, which writes the values into SystemInfo, Screen and
 * Display and then scripts the Java and native answers.
 */
#include "engine/platform/DeviceProfile.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/platform/AndroidSystemClasses.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeFunctions.h"
#include "engine/platform/PlatformEnums.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace Engine {

namespace {

using nlohmann::json;

constexpr std::string_view kProfilesFolder = "DeviceProfiles";
// Upper limit for the screen's sides and for each number of a safe area or cutout.
constexpr int kMaxScreenSide = 16384;

// A profile's fault, with what is wrong where.
struct ProfileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it can end a function that returns a value, as in PlatformNamed and ProfileJava.
// The key is put in quotes: \"dpi\" is missing.
[[noreturn]] void ProfileFail(std::string_view key, std::string_view what) {
    throw ProfileError("\"" + std::string(key) + "\" " + std::string(what));
}

std::string ProfileString(const json& value, std::string_view key) {
    if (!value.is_string()) ProfileFail(key, "is not a text");
    return value.get<std::string>();
}

int ProfileInteger(const json& value, std::string_view key, long long low, long long high) {
    // A number written with a fraction is refused even when it is whole, since the JSON library
    // stores 3.0 as floating point.
    if (!value.is_number_integer()) ProfileFail(key, "is not a whole number");
    const long long number = value.get<long long>();
    // The test runs on the wide type before the cast, so a number too large for int is refused
    // rather than cut. The bounds passed in must themselves fit an int.
    if (number < low || number > high) ProfileFail(key, "is out of range");
    return static_cast<int>(number);
}

float ProfileNumber(const json& value, std::string_view key, double low, double high) {
    if (!value.is_number()) ProfileFail(key, "is not a number");
    const double number = value.get<double>();
    // Written as a negated "inside" test so that a NaN, for which both comparisons are false,
    // would be refused too. Whole numbers are accepted here as well.
    if (!(number >= low && number <= high)) ProfileFail(key, "is out of range");
    return static_cast<float>(number);
}

bool ProfileBoolean(const json& value, std::string_view key) {
    if (!value.is_boolean()) ProfileFail(key, "is not true or false");
    return value.get<bool>();
}

template <typename E>
E ProfileNamed(const json& value, std::string_view key) {
    // A value that is not a text and a text that names nothing both end as an empty optional, and
    // so give the same message.
    const auto parsed = value.is_string() ? EnumTryParse<E>(value.get<std::string>()) : std::nullopt;
    if (!parsed) ProfileFail(key, "names no known value");
    return *parsed;
}

RuntimePlatform PlatformNamed(const json& value) {
    const std::string text = ProfileString(value, "platform");
    // Only these five platforms can be chosen, and the text must match ToString's spelling
    // exactly, case included.
    for (RuntimePlatform platform :
         {RuntimePlatform::LinuxPlayer, RuntimePlatform::Android, RuntimePlatform::IPhonePlayer,
          RuntimePlatform::WindowsPlayer, RuntimePlatform::OSXPlayer})
        if (text == ToString(platform)) return platform;
    ProfileFail("platform", "names no known platform");
}

Rect ProfileRect(const json& value, std::string_view key) {
    if (!value.is_array() || value.size() != 4) ProfileFail(key, "is not [x, y, width, height]");
    // All four numbers share the rect's key in messages. Negative ones are refused, as the range
    // starts at 0.
    const float x = ProfileNumber(value[0], key, 0, kMaxScreenSide),
                y = ProfileNumber(value[1], key, 0, kMaxScreenSide);
    const float width = ProfileNumber(value[2], key, 0, kMaxScreenSide),
                height = ProfileNumber(value[3], key, 0, kMaxScreenSide);
    return {x, y, width, height};
}

// Picks the Java type from the JSON value's form, as the document has no other way to state it.
// Arrays are converted element by element and may be nested or hold nulls; an object at any depth
// is refused.
JavaValue ProfileJava(const json& value, std::string_view key) {
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.get<bool>();
    // Must come before the is_number test, which is true for whole numbers too and would turn them
    // into doubles.
    if (value.is_number_integer()) {
        const long long number = value.get<long long>();
        // The size of the number decides its Java width: 2147483647 becomes a 32-bit value,
        // 2147483648 a 64-bit one.
        if (std::in_range<std::int32_t>(number)) return static_cast<std::int32_t>(number);
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array()) {
        JavaArray array;
        for (const json& element : value) array.push_back(ProfileJava(element, key));
        return array;
    }
    ProfileFail(key, "holds an object where a Java value goes");
}

// Reads the shape shared by a Java class, the activity and the native functions: an object with
// \"fields\", \"methods\", both or neither. A part left out leaves its map empty, and any other
// key is refused so that a misspelt one does not pass unnoticed.
DeviceProfile::JavaMembers ProfileMembers(const json& value, const std::string& key) {
    if (!value.is_object()) ProfileFail(key, "is not an object");
    DeviceProfile::JavaMembers members;
    for (const auto& [part, entries] : value.items()) {
        if (part != "fields" && part != "methods") ProfileFail(key + "." + part, "is not a known key");
        if (!entries.is_object()) ProfileFail(key + "." + part, "is not an object");
        auto& into = part == "fields" ? members.fields : members.methods;
        for (const auto& [name, answer] : entries.items()) into[name] = ProfileJava(answer, key + "." + name);
    }
    return members;
}

// Adds to the object it is given and removes nothing, so answers scripted earlier under other
// names stay in place.
void ScriptProfileMembers(ScriptedJavaObject& scripted, const DeviceProfile::JavaMembers& members) {
    for (const auto& [field, value] : members.fields) scripted.SetField(field, value);
    for (const auto& [method, value] : members.methods) scripted.Returns(method, value);
}

DeviceProfile ReadProfile(const json& document, std::string_view profileName) {
    if (!document.is_object()) throw ProfileError("the document is not an object");
    DeviceProfile profile;
    profile.profileName = std::string(profileName);
    using Reader = std::function<void(const json&)>;
    // Each entry pairs a key with the reader that checks and stores its value. The readers hold
    // `profile` by reference, so these tables must not outlive this call.
    const std::pair<std::string_view, Reader> required[] = {
        {"platform", [&](const json& v) { profile.platform = PlatformNamed(v); }},
        {"model", [&](const json& v) { profile.model = ProfileString(v, "model"); }},
        {"name", [&](const json& v) { profile.name = ProfileString(v, "name"); }},
        {"type", [&](const json& v) { profile.type = ProfileNamed<DeviceType>(v, "type"); }},
        {"systemMemory",
         [&](const json& v) { profile.systemMemory = ProfileInteger(v, "systemMemory", 1, INT32_MAX); }},
        {"screen",
         [&](const json& v) {
             // Exactly two entries with both names present leaves no room for an extra key. The
             // check must come before the lookups below, because operator[] on a const JSON object
             // requires the key to exist.
             if (!v.is_object() || v.size() != 2 || !v.contains("width") || !v.contains("height"))
                 ProfileFail("screen", "is not {\"width\", \"height\"}");
             profile.screenWidth = ProfileInteger(v["width"], "screen.width", 1, kMaxScreenSide);
             profile.screenHeight = ProfileInteger(v["height"], "screen.height", 1, kMaxScreenSide);
         }},
        {"dpi", [&](const json& v) { profile.dpi = ProfileNumber(v, "dpi", 1, 10000); }},
        {"orientation",
         [&](const json& v) { profile.orientation = ProfileNamed<ScreenOrientation>(v, "orientation"); }},
    };
    // A key left out here never runs its reader, so the profile's member keeps its initial state;
    // Apply tests most of these before using them.
    const std::pair<std::string_view, Reader> optional[] = {
        {"safeArea", [&](const json& v) { profile.safeArea = ProfileRect(v, "safeArea"); }},
        {"cutouts",
         [&](const json& v) {
             if (!v.is_array()) ProfileFail("cutouts", "is not a list");
             for (const json& cutout : v) profile.cutouts.push_back(ProfileRect(cutout, "cutouts"));
         }},
        {"operatingSystem", [&](const json& v) { profile.operatingSystem = ProfileString(v, "operatingSystem"); }},
        {"processorType", [&](const json& v) { profile.processorType = ProfileString(v, "processorType"); }},
        {"graphicsDeviceName",
         [&](const json& v) { profile.graphicsDeviceName = ProfileString(v, "graphicsDeviceName"); }},
        {"graphicsDeviceVendor",
         [&](const json& v) { profile.graphicsDeviceVendor = ProfileString(v, "graphicsDeviceVendor"); }},
        {"graphicsDeviceVersion",
         [&](const json& v) { profile.graphicsDeviceVersion = ProfileString(v, "graphicsDeviceVersion"); }},
        {"graphicsMemory",
         [&](const json& v) { profile.graphicsMemory = ProfileInteger(v, "graphicsMemory", 0, INT32_MAX); }},
        {"processorCount",
         [&](const json& v) { profile.processorCount = ProfileInteger(v, "processorCount", 1, 4096); }},
        {"processorFrequency",
         [&](const json& v) { profile.processorFrequency = ProfileInteger(v, "processorFrequency", 0, INT32_MAX); }},
        {"graphicsShaderLevel",
         [&](const json& v) { profile.graphicsShaderLevel = ProfileInteger(v, "graphicsShaderLevel", 0, 100); }},
        {"batteryLevel", [&](const json& v) { profile.batteryLevel = ProfileNumber(v, "batteryLevel", -1, 1); }},
        {"batteryStatus",
         [&](const json& v) { profile.batteryStatus = ProfileNamed<BatteryStatus>(v, "batteryStatus"); }},
        {"supportsAudio", [&](const json& v) { profile.supportsAudio = ProfileBoolean(v, "supportsAudio"); }},
        {"supportsAccelerometer",
         [&](const json& v) { profile.supportsAccelerometer = ProfileBoolean(v, "supportsAccelerometer"); }},
        {"java",
         [&](const json& v) {
             if (!v.is_object()) ProfileFail("java", "is not an object of classes");
             for (const auto& [name, members] : v.items()) profile.javaClasses[name] = ProfileMembers(members, name);
         }},
        {"activity", [&](const json& v) { profile.activity = ProfileMembers(v, "activity"); }},
        {"native", [&](const json& v) { profile.nativeFunctions = ProfileMembers(v, "native"); }},
    };
    // Required keys are read in table order, whatever their order in the document, so the first
    // missing or faulty one in the table is the one reported.
    for (const auto& [key, read] : required) {
        const auto it = document.find(key);
        if (it == document.end()) ProfileFail(key, "is missing");
        read(*it);
    }
    // The second pass goes through the document instead of the table, which is how unknown keys
    // are found. Required keys were already read above and are skipped.
    for (const auto& [key, value] : document.items()) {
        const auto known = [&](const auto& entry) { return entry.first == key; };
        if (std::any_of(std::begin(required), std::end(required), known)) continue;
        const auto entry = std::find_if(std::begin(optional), std::end(optional), known);
        if (entry == std::end(optional)) ProfileFail(key, "is not a known key");
        entry->second(value);
    }
    return profile;
}

// The name becomes part of a resource path, so only letters, digits, '-', '_' and '.' are allowed.
// Without slashes and without a leading dot, names such as \"..\" or \"a/b\" are refused and the
// path stays in the profiles folder. The empty test comes first because front() needs a character.
bool IsProfileName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.';
           });
}

}  // namespace

std::optional<DeviceProfile> DeviceProfile::Parse(std::string_view text, std::string_view profileName,
                                                  std::string& error) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which has to be
    // checked before anything else is done with the document.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "it is not JSON";
        return std::nullopt;
    }
    // `error` is written only on failure; on success the caller's string is left alone.
    try {
        return ReadProfile(document, profileName);
    } catch (const ProfileError& e) {
        error = e.what();
        return std::nullopt;
    }
}

// Each way to fail, a bad name, a missing resource or a refused document, logs its own message and
// returns an empty optional, so callers need not log again.
std::optional<DeviceProfile> DeviceProfile::Load(std::string_view profileName) {
    if (!IsProfileName(profileName)) {
        Debug::LogErrorFormat("The device profile \"{0}\" is not a profile's name.", profileName);
        return std::nullopt;
    }
    const auto text = Resources::LoadText(std::string(kProfilesFolder) + "/" + std::string(profileName));
    if (!text) {
        Debug::LogErrorFormat("There is no device profile {0} (resources/{1}/{0}.json).", profileName, kProfilesFolder);
        return std::nullopt;
    }
    std::string error;
    auto profile = Parse(*text, profileName, error);
    if (!profile) Debug::LogErrorFormat("The device profile {0} is refused: {1}.", profileName, error);
    return profile;
}

std::vector<std::string> DeviceProfile::Names() {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error_code overload a folder that cannot be opened gives an empty range, and so an
    // empty list, instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / kProfilesFolder, ec)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting makes the list the same on each run.
    std::sort(names.begin(), names.end());
    return names;
}

// Required values are written on each call, but an optional SystemInfo value only when the profile
// has it. One that is absent leaves the present setting alone, including one made by a profile
// applied before.
void DeviceProfile::Apply() const {
    Application::setPlatform(platform);
    SystemInfo::setDeviceModel(model);
    SystemInfo::setDeviceName(name);
    SystemInfo::setDeviceType(type);
    SystemInfo::setSystemMemorySize(systemMemory);
    if (operatingSystem) SystemInfo::setOperatingSystem(*operatingSystem);
    if (graphicsMemory) SystemInfo::setGraphicsMemorySize(*graphicsMemory);
    if (processorCount) SystemInfo::setProcessorCount(*processorCount);
    if (processorFrequency) SystemInfo::setProcessorFrequency(*processorFrequency);
    if (processorType) SystemInfo::setProcessorType(*processorType);
    if (graphicsDeviceName) SystemInfo::setGraphicsDeviceName(*graphicsDeviceName);
    if (graphicsDeviceVendor) SystemInfo::setGraphicsDeviceVendor(*graphicsDeviceVendor);
    if (graphicsDeviceVersion) SystemInfo::setGraphicsDeviceVersion(*graphicsDeviceVersion);
    if (graphicsShaderLevel) SystemInfo::setGraphicsShaderLevel(*graphicsShaderLevel);
    if (batteryLevel) SystemInfo::setBatteryLevel(*batteryLevel);
    if (batteryStatus) SystemInfo::setBatteryStatus(*batteryStatus);
    if (supportsAudio) SystemInfo::setSupportsAudio(*supportsAudio);
    if (supportsAccelerometer) SystemInfo::setSupportsAccelerometer(*supportsAccelerometer);

    Screen::SetResolution(screenWidth, screenHeight);
    Display::SetMainSystemSize(screenWidth, screenHeight);
    Screen::setDpi(dpi);
    Screen::setOrientation(orientation);
    // Unlike the optional values above, the safe area and cutouts are set even when absent, so
    // none linger from an earlier profile. The default is the full screen: 1080 by 1920 gives (0,
    // 0, 1080, 1920).
    Screen::setSafeArea(
        safeArea.value_or(Rect(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight))));
    Screen::setCutouts(cutouts);

    // Must run before the profile's own members are scripted: it installs a new current activity,
    // and members put on the previous one would no longer be on the current one.
    if (platform == RuntimePlatform::Android) AndroidSystemClasses::Install();
    for (const auto& [className, members] : javaClasses) ScriptProfileMembers(*JavaBridge::Script(className), members);
    if (activity) {
        std::shared_ptr<ScriptedJavaObject> scripted = JavaBridge::CurrentActivityObject();
        // After the Android install there is already an activity to extend. On other platforms
        // there may be none, so one is made and registered; the pointer is copied, not moved,
        // because it is used again below.
        if (!scripted) {
            scripted = std::make_shared<ScriptedJavaObject>(std::string(AndroidSystemClasses::ACTIVITY_CLASS));
            JavaBridge::SetCurrentActivity(scripted);
        }
        ScriptProfileMembers(*scripted, *activity);
    }
    // Native functions use the same fields-and-methods form, scripted onto the one library object
    // that NativeFunctions hands out.
    if (nativeFunctions) ScriptProfileMembers(NativeFunctions::Library(), *nativeFunctions);
}

}  // namespace Engine
