// The build's unique project identifier, kept in the data asset
// "ProjectNaming/UniqueProjectIdentifier"; it names configuration resources
// and is sent by the data-server client.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Projects {

class UniqueProjectIdentifier : public Engine::DataAsset {
public:
    static constexpr std::string_view GlobalResourcePath = "ProjectNaming/UniqueProjectIdentifier";

    /// The identifier, or empty when unset.
    const std::string& Identifier() const { return _uniqueIdentifier; }
    /// Takes effect only inside the engine's editor.
    void SetIdentifier(std::string identifier);

    /// The identifier of the built-in asset, or empty when there is none.
    static std::string GlobalIdentifier();

    static void DescribeFields(Engine::FieldTable<UniqueProjectIdentifier>& f);

private:
    std::string _uniqueIdentifier;
};

}  // namespace Tamsel::Projects
