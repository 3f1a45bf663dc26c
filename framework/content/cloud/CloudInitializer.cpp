/*
 * Starts cloud saving from the module's settings and registers the service only if its start
 * succeeds. The public key and answer limit go to CloudRequest first, so they are in place before
 * the service is made and initialised.
 */
#include "framework/content/cloud/CloudInitializer.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/cloud/CloudKeys.h"
#include "framework/content/cloud/CloudRequest.h"
#include "framework/content/cloud/CloudSaving.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Saving::Cloud {

void CloudSettings::DescribeFields(Engine::FieldTable<CloudSettings>& f) {
    f.Field("_accountServerHost", &CloudSettings::_accountServerHost);
    f.Field("_publicKey", &CloudSettings::_publicKey);
    f.Field("_maxAnswerBytes", &CloudSettings::_maxAnswerBytes);
}

void CloudInitializer::InitializeModule() {
    const auto& settings = Settings();
    if (settings && !settings->PublicKey().empty()) CloudRequest::SetPublicKey(settings->PublicKey());
    // Clamped to 0 before the cast, since a negative number would wrap to a huge unsigned limit:
    // -1 would become 2^64 - 1.
    if (settings)
        CloudRequest::SetMaxAnswerBytes(
            static_cast<std::uint64_t>(std::max<std::int64_t>(0, settings->MaxAnswerBytes())));
    auto service = std::make_shared<CloudSaving>();
    bool succeeded = false;
    // The callback sets a local flag that is read right after this call, so only a success
    // reported before Initialize returns counts.
    service->Initialize([&succeeded] { succeeded = true; }, {},
                        settings ? std::string_view(settings->AccountServerHost()) : std::string_view());
    if (!succeeded) {
        OnFailure();
        return;
    }
    // Registered before OnSuccess, so IsModuleInitialized already finds the service when success
    // is announced.
    Core::CoreServices::Set<ICloudSaving>(service);
    OnSuccess();
}

bool CloudInitializer::IsModuleInitialized() const { return Core::CoreServices::Get<ICloudSaving>() != nullptr; }

void RegisterCloudTypes() {
    using Engine::TypeRegistry;
    CloudKeys::RegisterType();
    TypeRegistry::Register<CloudSettings, Tamsel::Initialization::ModuleSettings>("Tamsel.Saving.Cloud.CloudSettings");
    TypeRegistry::Register<CloudInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Saving.Cloud.CloudInitializer");
}

}  // namespace Tamsel::Saving::Cloud
