#include "engine/content/ContentCheck.h"

#include <iterator>
#include <optional>
#include <vector>

#include "engine/JsonBounds.h"
#include "engine/ResourceListing.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/ContentBuild.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

namespace {

enum class eDocumentKind { None, Scene, Template, Asset };

bool InFolder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

eDocumentKind KindByFolder(std::string_view path) {
    if (InFolder(path, Content::kScenesFolder)) return eDocumentKind::Scene;
    if (InFolder(path, Content::kTemplatesFolder)) return eDocumentKind::Template;
    if (InFolder(path, ContentCheck::kDataFolder)) return eDocumentKind::Asset;
    return eDocumentKind::None;
}

bool IsJsonResource(std::string_view path) {
    auto file = Resources::Resolve(path);
    return file && file->extension() == ".json";
}

bool HasTypeKey(const nlohmann::json& document) {
    return document.is_object() && document.contains("type") && document["type"].is_string();
}

/// A document whose top-level "type" names a registered data-asset type.
bool NamesDataAsset(const nlohmann::json& document) {
    if (!HasTypeKey(document)) return false;
    const TypeInfo* info = TypeRegistry::Find(document["type"].get<std::string>());
    return info != nullptr && info->IsDataAsset();
}

// Each document is read and parsed once: the parsed document decides its
// kind and is what the check reads.
//   - In a content folder it is read as content (its problems reported); a
//     document among the templates with a top-level "type" is a data asset
//     (a camera layout beside its cameras).
//   - Elsewhere it is read without a word, and is a data asset when its
//     "type" names a registered data-asset type (else it is not content).
//   - `fallback` is the kind of a document that is neither.
void CheckPath(std::string_view path, eDocumentKind fallback, ContentReport& report,
               std::optional<nlohmann::json>* parsed = nullptr) {
    eDocumentKind kind = KindByFolder(path);
    std::vector<ContentIssue> issues;
    ReadContext context(std::string(path), &issues);
    std::optional<nlohmann::json> document;
    if (kind != eDocumentKind::None) {
        document = Content::ReadDocument(path, context);
        if (kind == eDocumentKind::Template && document && HasTypeKey(*document)) kind = eDocumentKind::Asset;
    } else {
        if (auto text = Resources::LoadText(path)) document = JsonBounds{}.Parse(*text);
        kind = document && NamesDataAsset(*document) ? eDocumentKind::Asset : fallback;
        if (kind == eDocumentKind::None) return;
        if (!document) document = Content::ReadDocument(path, context);  // its problems, in the content's words
    }
    ++report.documents;
    if (document) {
        const std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
        switch (kind) {
            case eDocumentKind::Scene:
                ContentBuild::CheckScene(*document, context);
                break;
            case eDocumentKind::Template:
                ContentBuild::CheckTemplate(*document, context, name);
                break;
            case eDocumentKind::Asset:
                ContentBuild::CheckAsset(*document, context, name);
                break;
            case eDocumentKind::None:
                break;
        }
    }
    report.issues.insert(report.issues.end(), std::make_move_iterator(issues.begin()),
                         std::make_move_iterator(issues.end()));
    if (parsed != nullptr) *parsed = std::move(document);
}

}  // namespace

std::string ContentReport::ToString() const {
    std::string out;
    for (const auto& issue : issues) out += issue.ToString() + "\n";
    return out;
}

ContentReport ContentCheck::Run() {
    const ResourceListing listing;  // each folder listed once, not once a document
    ContentReport report;
    for (const std::string& path : Resources::LoadAllPaths(""))
        if (IsJsonResource(path)) CheckPath(path, eDocumentKind::None, report);
    return report;
}

ContentReport ContentCheck::CheckDocument(std::string_view path, std::optional<nlohmann::json>* document) {
    const ResourceListing listing;
    ContentReport report;
    CheckPath(path, eDocumentKind::Template, report, document);
    return report;
}

}  // namespace Engine
