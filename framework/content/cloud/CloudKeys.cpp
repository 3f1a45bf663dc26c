/*
 * Loads the declared key lists from content and answers whether a name is in `_iCloudKeys`.
 * LoadDeclared registers the type itself, so it does not depend on RegisterCloudTypes having run.
 */
#include "framework/content/cloud/CloudKeys.h"

#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"

namespace Tamsel::Saving::Cloud {

void ICloudKey::DescribeFields(Engine::FieldTable<ICloudKey>& f) {
    f.Field("_keyName", &ICloudKey::_keyName);
    f.Field("_isEncrypted", &ICloudKey::_isEncrypted);
}

bool CloudKeys::IsICloudKey(std::string_view keyName) const {
    // Names are compared exactly, including case, and an empty list gives false.
    for (const ICloudKey& key : _iCloudKeys)
        if (key.KeyName() == keyName) return true;
    return false;
}

std::shared_ptr<CloudKeys> CloudKeys::LoadDeclared() {
    // Comes before the load so that the type's name is already known to the registry.
    RegisterType();
    return Engine::Content::LoadAsset<CloudKeys>(ResourcePath);
}

void CloudKeys::RegisterType() {
    Engine::TypeRegistry::Register<CloudKeys, Engine::DataAsset>("Tamsel.Saving.Cloud.CloudKeys");
}

void CloudKeys::DescribeFields(Engine::FieldTable<CloudKeys>& f) {
    f.Field("_tableKeys", &CloudKeys::_tableKeys);
    f.Field("_iCloudKeys", &CloudKeys::_iCloudKeys);
}

}  // namespace Tamsel::Saving::Cloud
