/*
 * Answers questions about the device from two layers: values set at run time, which win, and
 * defaults drawn from the host, the current platform or fixed constants. Setters write into one
 * shared SetFacts through FactsForWrite, which also arranges for a reset to clear it. Getters look
 * there first and otherwise fall back, many of them to HostFactsOnce, which reads the proc and sys
 * trees a single time and keeps the result. The parsing helpers take a root folder or plain text,
 * so the same reading works on a tree other than the real one.
 */
#include "engine/SystemInfo.h"

#include <sched.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

// Model, rasteriser name, vendor and version are constants, not read from the host; they hold
// until a setter replaces them.
constexpr const char* kDefaultModel = "PC";
constexpr const char* kRasteriserName = "Rallux software rasteriser";
constexpr const char* kRasteriserVendor = "Rallux";
constexpr const char* kRasteriserVersion = "Software 1.0";

// What a profile or a test set; an unset value is the host's.
struct SetFacts {
    // Being optional keeps "not set" apart from a set zero, false or empty string: a
    // processorCount set to 0 is reported as 0 and does not fall back.
    std::optional<std::string> model, name, operatingSystem, processorType;
    std::optional<std::string> graphicsName, graphicsVendor, graphicsVersion;
    std::optional<DeviceType> type;
    std::optional<OperatingSystemFamily> family;
    std::optional<int> systemMemory, graphicsMemory, processorCount, processorFrequency, shaderLevel;
    std::optional<float> batteryLevel;
    std::optional<BatteryStatus> batteryStatus;
    std::optional<bool> audio, accelerometer;
};

// The string getters return references into this object, so a caller that needs a text beyond the
// next set or reset must copy it.
SetFacts& FactsSet() {
    static SetFacts s_Set;
    return s_Set;
}

// Every setter goes through here, so that the reset hook is in place.
SetFacts& FactsForWrite() {
    // The hook assigns a fresh SetFacts, which drops every override at once. The facts cached by
    // HostFactsOnce are not touched, so getters return to the same host values as before.
    Application::AddResetHook("Engine.SystemInfo", [] { FactsSet() = SetFacts{}; });
    return FactsSet();
}

std::optional<std::string> ReadHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Copies the stream until it ends and does not ask for a size first, because files under /proc
    // commonly report a size of 0. An empty file gives an empty string, while one that cannot be
    // opened gives nullopt.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The result is a view into the argument, so it lives no longer than that text. Text made only of
// blanks gives an empty view.
std::string_view TrimHostText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// "key<blanks>: value" lines; the value of the first line with the key.
std::optional<std::string_view> HostValueOf(std::string_view text, std::string_view key) {
    // The key must equal the whole trimmed part before the first colon, so "model" does not match
    // a "model name" line. Later colons stay in the value. A last line without a newline is still
    // examined, and the returned view points into `text`.
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && TrimHostText(line.substr(0, colon)) == key)
            return TrimHostText(line.substr(colon + 1));
        at = end + 1;
    }
    return std::nullopt;
}

std::optional<long long> HostLeadingNumber(std::string_view text) {
    long long value = 0;
    // Parsing stops at the first character that is not a digit, so "16384 kB" gives 16384. Leading
    // blanks are not skipped, which is why callers pass trimmed text. Overflow, a missing number
    // and a negative one all give nullopt.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() || value < 0) return std::nullopt;
    return value;
}

// A /proc file, or none with a warning.
std::optional<std::string> ReadProcFile(const fs::path& file, HostFacts& facts) {
    auto text = ReadHostFile(file);
    if (!text) facts.warnings.push_back("cannot read " + file.string());
    return text;
}

void ReadMemory(const fs::path& root, HostFacts& facts) {
    const fs::path file = root / "proc/meminfo";
    const auto text = ReadProcFile(file, facts);
    if (!text) return;
    const auto value = HostValueOf(*text, "MemTotal");
    const auto kilobytes = value ? HostLeadingNumber(*value) : std::nullopt;
    // The size is checked after the division and before the cast, so the narrowing to int cannot
    // overflow. A value of "16384000 kB" becomes 16000; a refused one leaves systemMemorySize as
    // it was.
    if (!kilobytes || *kilobytes / 1024 > INT32_MAX) {
        facts.warnings.push_back(file.string() + " has no readable MemTotal");
        return;
    }
    facts.systemMemorySize = static_cast<int>(*kilobytes / 1024);
}

void ReadProcessors(const fs::path& root, HostFacts& facts) {
    const fs::path file = root / "proc/cpuinfo";
    const auto text = ReadProcFile(file, facts);
    if (!text) return;
    // One block for each processor, each led by its "processor" line.
    int count = 0;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(':');
        // Compares the whole trimmed key, so a line that merely mentions a processor in its value
        // is not counted.
        if (colon != std::string::npos && TrimHostText(std::string_view(line).substr(0, colon)) == "processor") ++count;
    }
    if (count == 0) facts.warnings.push_back(file.string() + " lists no processor");
    // Stored even when it is 0; HostFactsOnce may still replace it with the count from the
    // affinity mask.
    facts.processorCount = count;
    // Copied into a string because the view points into `text`, which ends with this function.
    // With several processors the first block supplies both the name and the frequency.
    if (const auto model = HostValueOf(*text, "model name")) facts.processorType = std::string(*model);
    if (const auto megahertz = HostValueOf(*text, "cpu MHz")) {
        double value = 0.0;
        const auto [end, error] = std::from_chars(megahertz->data(), megahertz->data() + megahertz->size(), value);
        // The strict upper bound keeps the rounded result within int: a value just below INT32_MAX
        // rounds at most up to it. "2399.998" gives 2400.
        if (error == std::errc() && std::isfinite(value) && value >= 0.0 && value < INT32_MAX)
            facts.processorFrequency = static_cast<int>(std::lround(value));
        else
            facts.warnings.push_back(file.string() + " has an unreadable cpu MHz: " + std::string(*megahertz));
    }
}

// The match is exact, including case, so the caller trims the newline that ends the sysfs text
// first.
BatteryStatus BatteryStatusNamed(std::string_view text) {
    if (text == "Charging") return BatteryStatus::Charging;
    if (text == "Discharging") return BatteryStatus::Discharging;
    if (text == "Not charging") return BatteryStatus::NotCharging;
    if (text == "Full") return BatteryStatus::Full;
    return BatteryStatus::Unknown;
}

void ReadBattery(const fs::path& root, HostFacts& facts) {
    const fs::path folder = root / "sys/class/power_supply";
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;  // no power supplies: no battery
    // If the folder cannot be opened, the error overload yields an end iterator and the loop body
    // does not run.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto type = ReadHostFile(entry.path() / "type");
        // Entries of another type, such as mains adapters, are passed over. The first battery met
        // decides the result, even when its capacity cannot be read, since both paths below
        // return.
        if (!type || TrimHostText(*type) != "Battery") continue;
        const auto capacity = ReadHostFile(entry.path() / "capacity");
        const auto percent = capacity ? HostLeadingNumber(TrimHostText(*capacity)) : std::nullopt;
        // HostLeadingNumber has already refused negatives, so a percentage that passes lies in 0
        // to 100; 85 becomes 0.85.
        if (!percent || *percent > 100) {
            facts.warnings.push_back("the battery " + entry.path().string() + " has no readable capacity");
            return;
        }
        facts.batteryLevel = static_cast<float>(*percent) / 100.0f;
        if (const auto status = ReadHostFile(entry.path() / "status"))
            facts.batteryStatus = BatteryStatusNamed(TrimHostText(*status));
        return;
    }
}

const HostFacts& HostFactsOnce() {
    // Built on the first call and kept for the life of the process, so the files are read and the
    // warnings logged once. Battery values are therefore a snapshot from that moment.
    static const HostFacts s_Host = [] {
        HostFacts facts = HostFacts::Read("/");
        // The processors this process may run on, as nproc counts them.
        cpu_set_t set;
        CPU_ZERO(&set);
        // Takes precedence over the count from cpuinfo, which stands only if the call fails or the
        // mask is empty. Pinned to 2 of 8 processors, this gives 2.
        if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) facts.processorCount = CPU_COUNT(&set);
        for (const std::string& warning : facts.warnings) Debug::LogWarning("SystemInfo: " + warning + ".");
        return facts;
    }();
    return s_Host;
}

std::string ReadOperatingSystem() {
    utsname names{};
    if (uname(&names) != 0) return "Linux";
    std::string description = names.sysname;
    // Empty parts are skipped so that no stray blank is added; the result reads as system name,
    // release and version, separated by single spaces.
    for (const char* part : {names.release, names.version}) {
        if (*part != '\0') description += std::string(" ") + part;
    }
    return description;
}

std::string ReadHostName() {
    char name[256] = {};
    // One byte less than the buffer is offered, so the zero-filled last byte still ends the name
    // if it was truncated.
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "localhost";
    return name;
}

// Returns a reference to one of its arguments, so `otherwise` must outlive the use. The string
// getters pass statics for that reason; getters returning by value may pass a temporary such as 0,
// since it is copied before it dies.
template <typename T>
const T& SetOr(const std::optional<T>& set, const T& otherwise) {
    return set ? *set : otherwise;
}

}  // namespace

// Uncached: each call reads the tree below `root` again. The three readers are independent, so a
// failure in one adds a warning and the others still run.
HostFacts HostFacts::Read(const fs::path& root) {
    HostFacts facts;
    ReadMemory(root, facts);
    ReadProcessors(root, facts);
    ReadBattery(root, facts);
    return facts;
}

const std::string& SystemInfo::deviceModel() {
    static const std::string s_Model = kDefaultModel;
    return SetOr(FactsSet().model, s_Model);
}
void SystemInfo::setDeviceModel(std::string model) { FactsForWrite().model = std::move(model); }

const std::string& SystemInfo::deviceName() {
    static const std::string s_Name = ReadHostName();
    return SetOr(FactsSet().name, s_Name);
}
void SystemInfo::setDeviceName(std::string name) { FactsForWrite().name = std::move(name); }

DeviceType SystemInfo::deviceType() {
    // Without an override this follows the platform at each call, so the answer changes when the
    // platform does.
    if (FactsSet().type) return *FactsSet().type;
    return Application::isMobilePlatform() ? DeviceType::Handheld : DeviceType::Desktop;
}
void SystemInfo::setDeviceType(DeviceType type) { FactsForWrite().type = type; }

const std::string& SystemInfo::operatingSystem() {
    if (FactsSet().operatingSystem) return *FactsSet().operatingSystem;
    // Initialised on the first call that gets past the override, whatever the platform, though
    // only the Linux case returns it.
    static const std::string s_Linux = ReadOperatingSystem();
    static const std::string s_Android = "Android OS", s_iOS = "iOS", s_Windows = "Windows", s_Mac = "Mac OS X";
    switch (Application::platform()) {
        case RuntimePlatform::Android:
            return s_Android;
        case RuntimePlatform::IPhonePlayer:
            return s_iOS;
        case RuntimePlatform::WindowsPlayer:
            return s_Windows;
        case RuntimePlatform::OSXPlayer:
            return s_Mac;
        case RuntimePlatform::LinuxPlayer:
            break;
    }
    return s_Linux;
}
void SystemInfo::setOperatingSystem(std::string description) {
    FactsForWrite().operatingSystem = std::move(description);
}

OperatingSystemFamily SystemInfo::operatingSystemFamily() {
    // Independent of the description: setting operatingSystem leaves the family following the
    // platform until it is set too.
    if (FactsSet().family) return *FactsSet().family;
    switch (Application::platform()) {
        case RuntimePlatform::LinuxPlayer:
            return OperatingSystemFamily::Linux;
        case RuntimePlatform::WindowsPlayer:
            return OperatingSystemFamily::Windows;
        case RuntimePlatform::OSXPlayer:
            return OperatingSystemFamily::MacOSX;
        case RuntimePlatform::Android:
        case RuntimePlatform::IPhonePlayer:
            break;
    }
    return OperatingSystemFamily::Other;
}
void SystemInfo::setOperatingSystemFamily(OperatingSystemFamily family) { FactsForWrite().family = family; }

// The fallback is an argument and so is evaluated even when a value is set; the first call reads
// the host either way. The same holds for the other getters that pass HostFactsOnce to SetOr.
int SystemInfo::systemMemorySize() { return SetOr(FactsSet().systemMemory, HostFactsOnce().systemMemorySize); }
void SystemInfo::setSystemMemorySize(int megabytes) { FactsForWrite().systemMemory = megabytes; }

// Nothing is read from the host for graphics memory, so it is 0 until set; the shader level works
// the same way.
int SystemInfo::graphicsMemorySize() { return SetOr(FactsSet().graphicsMemory, 0); }
void SystemInfo::setGraphicsMemorySize(int megabytes) { FactsForWrite().graphicsMemory = megabytes; }

int SystemInfo::processorCount() { return SetOr(FactsSet().processorCount, HostFactsOnce().processorCount); }
void SystemInfo::setProcessorCount(int count) { FactsForWrite().processorCount = count; }
int SystemInfo::processorFrequency() {
    return SetOr(FactsSet().processorFrequency, HostFactsOnce().processorFrequency);
}
void SystemInfo::setProcessorFrequency(int megahertz) { FactsForWrite().processorFrequency = megahertz; }
const std::string& SystemInfo::processorType() {
    return SetOr(FactsSet().processorType, HostFactsOnce().processorType);
}
void SystemInfo::setProcessorType(std::string type) { FactsForWrite().processorType = std::move(type); }

const std::string& SystemInfo::graphicsDeviceName() {
    static const std::string s_Name = kRasteriserName;
    return SetOr(FactsSet().graphicsName, s_Name);
}
void SystemInfo::setGraphicsDeviceName(std::string name) { FactsForWrite().graphicsName = std::move(name); }
const std::string& SystemInfo::graphicsDeviceVendor() {
    static const std::string s_Vendor = kRasteriserVendor;
    return SetOr(FactsSet().graphicsVendor, s_Vendor);
}
void SystemInfo::setGraphicsDeviceVendor(std::string vendor) { FactsForWrite().graphicsVendor = std::move(vendor); }
const std::string& SystemInfo::graphicsDeviceVersion() {
    static const std::string s_Version = kRasteriserVersion;
    return SetOr(FactsSet().graphicsVersion, s_Version);
}
void SystemInfo::setGraphicsDeviceVersion(std::string version) { FactsForWrite().graphicsVersion = std::move(version); }
int SystemInfo::graphicsShaderLevel() { return SetOr(FactsSet().shaderLevel, 0); }
void SystemInfo::setGraphicsShaderLevel(int level) { FactsForWrite().shaderLevel = level; }

float SystemInfo::batteryLevel() { return SetOr(FactsSet().batteryLevel, HostFactsOnce().batteryLevel); }
// Stored as given, so the caller keeps to the 0 to 1 scale that ReadBattery produces. The status
// is set separately and does not follow the level.
void SystemInfo::setBatteryLevel(float level) { FactsForWrite().batteryLevel = level; }
BatteryStatus SystemInfo::batteryStatus() { return SetOr(FactsSet().batteryStatus, HostFactsOnce().batteryStatus); }
void SystemInfo::setBatteryStatus(BatteryStatus status) { FactsForWrite().batteryStatus = status; }

bool SystemInfo::supportsAudio() { return SetOr(FactsSet().audio, true); }
void SystemInfo::setSupportsAudio(bool supported) { FactsForWrite().audio = supported; }
bool SystemInfo::supportsAccelerometer() {
    // The platform is asked only when no value is set, and again at each call.
    return FactsSet().accelerometer ? *FactsSet().accelerometer : Application::isMobilePlatform();
}
void SystemInfo::setSupportsAccelerometer(bool supported) { FactsForWrite().accelerometer = supported; }

}  // namespace Engine
