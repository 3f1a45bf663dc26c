/*
 * Keeps the version of the adopted document: Load digs it out of the values, and both SetVersion
 * overloads share one path that ignores an equal version.
 */
#include "framework/content/configurations/Metadata.h"

#include "framework/core/Exceptions.h"

namespace Tamsel::Configurations {

const Platform::Version& Metadata::DefaultVersion() {
    static const Platform::Version s_Default(0, 0);
    return s_Default;
}

void Metadata::SetVersion(const Platform::Version* version) {
    if (version == nullptr) throw ArgumentNullException("version");
    SetVersion(*version);
}

void Metadata::SetVersion(const Platform::Version& version) {
    if (version == m_Version) return;
    // Copied before the assignment because listeners get both versions. From the default, setting
    // 1.2 raises nothing; setting 1.3 next raises the event with 1.2 and 1.3.
    const Platform::Version previous = m_Version;
    m_Version = version;
    if (previous != DefaultVersion()) VersionChanged.Invoke(previous, m_Version);
}

void Metadata::Load(const Tamsel::Json::JsonObject* values) {
    if (values == nullptr) return;
    const Tamsel::Json::JsonValue* metadata = values->Find(MetadataKey);
    const Tamsel::Json::JsonObject* table = metadata ? metadata->TryObject() : nullptr;
    const Tamsel::Json::JsonValue* version = table ? table->Find(VersionKey) : nullptr;
    const std::string* text = version ? version->TryString() : nullptr;
    // A missing table, a missing version or one that is not a text also ends here, keeping the
    // held version.
    if (text == nullptr || text->empty()) return;
    SetVersion(Platform::Version::TryParse(*text).value_or(Platform::Version(0, 0, 0)));
}

}  // namespace Tamsel::Configurations
