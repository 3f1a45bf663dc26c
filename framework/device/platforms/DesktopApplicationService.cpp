/*
 * Keeps the revision in one function-local static, shared by all instances; the version is asked
 * from the engine on each call.
 */
#include "framework/device/platforms/DesktopApplicationService.h"

#include "engine/Application.h"

namespace Tamsel::Platform {

namespace {
std::string& BuildRevisionSlot() {
    static std::string s_Revision = "0";
    return s_Revision;
}
}  // namespace

void DesktopApplicationService::SetBuildRevision(std::string revision) {
    // Empty text is stored as "0", so a reader never gets an empty revision.
    BuildRevisionSlot() = revision.empty() ? "0" : std::move(revision);
}

const std::string& DesktopApplicationService::BuildRevision() { return BuildRevisionSlot(); }

std::string DesktopApplicationService::Revision() const { return BuildRevision(); }

std::string DesktopApplicationService::Version() const { return Engine::Application::version(); }

}  // namespace Tamsel::Platform
