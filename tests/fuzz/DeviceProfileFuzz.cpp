// The device profile. Any text gives a profile or a reason; a profile keeps
// the screen inside its limits and reads the same a second time.
#include <string>

#include "engine/platform/DeviceProfile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    const std::string_view text = FuzzTesting::Text(data, size);
    std::string error;
    const std::optional<Engine::DeviceProfile> profile = Engine::DeviceProfile::Parse(text, "fuzz", error);
    if (!profile) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(profile->screenWidth >= 1 && profile->screenWidth <= 16384);
    FUZZ_CHECK(profile->screenHeight >= 1 && profile->screenHeight <= 16384);
    FUZZ_CHECK(profile->systemMemory >= 1 && profile->dpi >= 1.0f);
    std::string again;
    const std::optional<Engine::DeviceProfile> second = Engine::DeviceProfile::Parse(text, "fuzz", again);
    FUZZ_CHECK(second && second->model == profile->model && second->javaClasses.size() == profile->javaClasses.size());
    return 0;
}
