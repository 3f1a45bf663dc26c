// The version a configuration document declares ("Metadata"."Version").
// VersionChanged is raised when a document brings a version different from
// the one held, except for the first version after the default 0.0.
#pragma once

#include <string_view>

#include "engine/Event.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/platform/Version.h"

namespace Tamsel::Configurations {

class Metadata {
public:
    static constexpr std::string_view MetadataKey = "Metadata";
    static constexpr std::string_view VersionKey = "Version";

    /// Raised with the previous and the new version.
    Tamsel::Event<const Platform::Version&, const Platform::Version&> VersionChanged;

    /// 0.0, the version before any document.
    static const Platform::Version& DefaultVersion();

    const Platform::Version& Version() const { return m_Version; }
    void SetVersion(const Platform::Version& version);
    /// A null version raises ArgumentNullException ("version").
    void SetVersion(const Platform::Version* version);

    /// Reads "Metadata"."Version" of the values: nothing changes without
    /// them or for an empty text; a text that is no version counts as 0.0.0.
    void Load(const Tamsel::Json::JsonObject* values);

private:
    Platform::Version m_Version;  // the version of the adopted document
};

}  // namespace Tamsel::Configurations
