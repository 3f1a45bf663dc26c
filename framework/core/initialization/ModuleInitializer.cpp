/*
 * Guards a module's start with checks on dependencies, earlier completion and the enabled flag, in
 * that order. Standard exceptions from the checks or the module become a log entry and a failure
 * report.
 */
#include "framework/core/initialization/ModuleInitializer.h"

#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Initialization {

bool ModuleInitializer::IsInitialized() const {
    return ScriptableInitializer::IsInitialized() && IsModuleInitialized();
}

void ModuleInitializer::Fail(const std::string& reason) const {
    throw ApplicationException(reason.empty() ? TypeName() : TypeName() + ": " + reason);
}

void ModuleInitializer::Initialize() {
    try {
        // Collects every unready dependency before failing, so two of them, A and B, give one
        // message with "(A, B)".
        std::string unready;
        for (const auto& dependency : Dependencies) {
            if (!dependency || dependency->IsInitialized()) continue;
            if (!unready.empty()) unready += ", ";
            unready += dependency->TypeName();
        }
        if (!unready.empty()) Fail("Uninitialized dependencies (" + unready + ").");
        // Tested before the enabled flag, so a disabled module that is already initialized still
        // succeeds.
        if (IsInitialized()) {
            OnSuccess();
            return;
        }
        if (!IsEnabled()) Fail("Module is disabled.");
        // Success is not reported here; the module calls OnSuccess itself.
        InitializeModule();
    } catch (const std::exception& e) {
        if (HaltOnFailure())
            Engine::Debug::LogException(e);
        else
            Engine::Debug::LogWarning(e.what());
        OnFailure();
    }
}

void ModuleInitializer::DescribeFields(Engine::FieldTable<ModuleInitializer>& f) {
    f.Field("Dependencies", &ModuleInitializer::Dependencies);
}

}  // namespace Tamsel::Initialization
