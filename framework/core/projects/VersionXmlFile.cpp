/*
 * Loads a module's version file into an XML document, reads and changes attributes of its root
 * element, and writes it back. Load has to come first: it sets the node that the accessors work
 * on, and they throw while that node is null.
 */
#include "framework/core/projects/VersionXmlFile.h"

#include <sstream>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "framework/core/Exceptions.h"
#include "framework/core/xml/XmlBounds.h"

namespace Tamsel::Projects {

namespace {
void Check(const pugi::xml_node& element, std::string_view name) {
    if (!element) throw ArgumentNullException("element");
    if (name.data() == nullptr) throw ArgumentNullException("attributeName");
    if (name.empty()) throw ArgumentException("The attribute name is empty. (Parameter 'attributeName')");
}
}  // namespace

void VersionXmlFile::Load(const std::filesystem::path& filePath) {
    std::error_code ec;
    // This throws before anything is changed, so a missing file leaves the earlier document in
    // place.
    if (!std::filesystem::is_regular_file(filePath, ec))
        throw FileNotFoundException("Could not find file '" + filePath.string() + "'.");
    // The old content goes first, so a file that is too long or unreadable leaves an empty
    // document, not the previous one.
    _document.reset();
    const Xml::XmlBounds bounds;
    std::optional<std::string> refusal;
    // On failure file_size returns the largest possible number, which would pass for a file that
    // is too long; the error code, tested after the call, prevents that and lets the read decide.
    if (std::filesystem::file_size(filePath, ec) > bounds.maxBytes && !ec)
        refusal = "it is longer than the " + std::to_string(bounds.maxBytes) + " bytes allowed";
    else if (const auto text = Engine::FileUtil::ReadAll(filePath))
        refusal = bounds.Load(_document, *text);
    else
        refusal = "it cannot be read";
    if (refusal) Engine::Debug::LogError("VersionXmlFile: '" + filePath.string() + "' is not valid XML: " + *refusal);
    // The node is a handle into the document and must be fetched again after each reset. Without a
    // "module" root it is null, which shows only when an attribute is used.
    _moduleNode = _document.child("module");
}

bool VersionXmlFile::Save(const std::filesystem::path& filePath) const {
    std::ostringstream text;
    _document.save(text, "  ");
    std::string error;
    if (Engine::FileUtil::WriteAllAtomic(filePath, text.str(), &error)) return true;
    Engine::Debug::LogError("VersionXmlFile: cannot write '" + filePath.string() + "': " + error);
    return false;
}

std::optional<std::string> VersionXmlFile::GetAttribute(std::string_view name) const {
    Check(_moduleNode, name);
    // pugixml expects a terminated string, which a view does not guarantee, hence the temporary
    // copy.
    const pugi::xml_attribute attribute = _moduleNode.attribute(std::string(name).c_str());
    if (!attribute) return std::nullopt;
    return std::string(attribute.value());
}

void VersionXmlFile::SetAttribute(std::string_view name, std::string_view value) {
    Check(_moduleNode, name);
    pugi::xml_attribute attribute = _moduleNode.attribute(std::string(name).c_str());
    // An absent attribute is neither created nor reported.
    if (attribute) attribute.set_value(std::string(value).c_str());
}

}  // namespace Tamsel::Projects
