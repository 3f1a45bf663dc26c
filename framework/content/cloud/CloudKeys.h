// What cloud saving mirrors: the declared tables with their keys (plain,
// encrypted and wildcard patterns), and the keys meant for the platform's
// own cloud key-value store. A data asset under resources/ at
// "CloudSaving/CloudSaveKeys".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/content/cloud/KeyValue.h"

namespace Tamsel::Saving::Cloud {

class ICloudKey {
public:
    const std::string& KeyName() const { return _keyName; }
    bool IsEncrypted() const { return _isEncrypted; }
    static void DescribeFields(Engine::FieldTable<ICloudKey>& f);

    std::string _keyName;
    bool _isEncrypted = false;
};

class CloudKeys : public Engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "CloudSaving/CloudSaveKeys";

    std::vector<TableKey>& Keys() { return _tableKeys; }
    const std::vector<TableKey>& Keys() const { return _tableKeys; }
    const std::vector<ICloudKey>& ICloudKeys() const { return _iCloudKeys; }
    bool IsICloudKey(std::string_view keyName) const;

    /// The declared keys loaded from the resources; null when missing.
    static std::shared_ptr<CloudKeys> LoadDeclared();

    static void RegisterType();
    static void DescribeFields(Engine::FieldTable<CloudKeys>& f);

    std::vector<TableKey> _tableKeys;
    std::vector<ICloudKey> _iCloudKeys;
};

}  // namespace Tamsel::Saving::Cloud
