/*
 * Enters three types in the type registry, each under its full name. NtpSettings brings its own
 * registration because NtpSettings::Current also calls it before loading the asset, whether or not
 * this function has run.
 */
#include "framework/device/ntp/NtpTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/device/ntp/NtpSettings.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/device/ntp/ValidatedTimeDebugGUI.h"

namespace Tamsel::Ntp {

void RegisterNtpTypes() {
    using Engine::TypeRegistry;
    NtpSettings::RegisterType();
    TypeRegistry::Register<ValidatedTime, Engine::Behaviour>("Tamsel.Ntp.ValidatedTime");
    TypeRegistry::Register<ValidatedTimeDebugGUI, Engine::Behaviour>("Tamsel.Ntp.ValidatedTimeDebugGUI");
}

}  // namespace Tamsel::Ntp
