// The headless game: `rallux --help` lists the options; the run itself is
// the runner library's (app/runner), which tests and tools boot through too.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/HeadlessRunner.h"
#include "framework/device/platforms/DesktopApplicationService.h"

int main(int argc, char** argv) {
#ifdef RALLUX_BUILD_REVISION
    Tamsel::Platform::DesktopApplicationService::SetBuildRevision(RALLUX_BUILD_REVISION);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    const char* noColour = std::getenv("NO_COLOR");
    const bool terminal = isatty(STDERR_FILENO) == 1 && (noColour == nullptr || *noColour == '\0');
    return Tamsel::Racing::HeadlessRunner::Main(args, {&std::cout, &std::cerr, terminal});
}
