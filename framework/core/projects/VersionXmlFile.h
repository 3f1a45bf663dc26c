// A module's version file: XML with a root element "module" whose attributes
// "name", "version" and "sdk_version" hold the module's name and versions.
// Setting a value changes an attribute that is present; Save writes the file
// whole or not at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace Tamsel::Projects {

class VersionXmlFile {
public:
    /// Loads the file; a missing file raises FileNotFoundException.
    void Load(const std::filesystem::path& filePath);
    /// Writes the document back; false (and a logged error) when it cannot.
    bool Save(const std::filesystem::path& filePath) const;

    std::optional<std::string> Name() const { return GetAttribute("name"); }
    void SetName(std::string_view value) { SetAttribute("name", value); }
    std::optional<std::string> Version() const { return GetAttribute("version"); }
    void SetVersion(std::string_view value) { SetAttribute("version", value); }
    std::optional<std::string> SdkVersion() const { return GetAttribute("sdk_version"); }
    void SetSdkVersion(std::string_view value) { SetAttribute("sdk_version", value); }

private:
    /// A missing module element raises ArgumentNullException("element"), an
    /// empty attribute name ArgumentException.
    std::optional<std::string> GetAttribute(std::string_view name) const;
    void SetAttribute(std::string_view name, std::string_view value);

    pugi::xml_document _document;
    pugi::xml_node _moduleNode;
};

}  // namespace Tamsel::Projects
