#include "engine/content/ContentCheck.h"

#include <optional>

#include "engine/JsonBounds.h"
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

/// A JSON document outside the content folders is a data asset when its
/// "type" names a registered data-asset type.
bool NamesDataAsset(std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) return false;
    nlohmann::json document = JsonBounds{}.Parse(*text).value_or(nlohmann::json());
    if (!document.is_object()) return false;
    auto type = document.find("type");
    if (type == document.end() || !type->is_string()) return false;
    const TypeInfo* info = TypeRegistry::Find(type->get<std::string>());
    return info != nullptr && info->IsDataAsset();
}

/// Data assets may stand beside templates (a camera layout beside its
/// cameras): a document there with a top-level "type" is a data asset.
bool HasTypeKey(std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) return false;
    nlohmann::json document = JsonBounds{}.Parse(*text).value_or(nlohmann::json());
    return document.is_object() && document.contains("type") && document["type"].is_string();
}

eDocumentKind KindOf(std::string_view path) {
    eDocumentKind kind = KindByFolder(path);
    if (kind == eDocumentKind::Template && HasTypeKey(path)) kind = eDocumentKind::Asset;
    return kind;
}

void Check(std::string_view path, eDocumentKind kind, ContentReport& report) {
    ++report.documents;
    ReadContext context(std::string(path), &report.issues);
    auto document = Content::ReadDocument(path, context);
    if (!document) return;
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

}  // namespace

std::string ContentReport::ToString() const {
    std::string out;
    for (const auto& issue : issues) out += issue.ToString() + "\n";
    return out;
}

ContentReport ContentCheck::Run() {
    ContentReport report;
    for (const std::string& path : Resources::LoadAllPaths("")) {
        if (!IsJsonResource(path)) continue;
        eDocumentKind kind = KindOf(path);
        if (kind == eDocumentKind::None && NamesDataAsset(path)) kind = eDocumentKind::Asset;
        if (kind != eDocumentKind::None) Check(path, kind, report);
    }
    return report;
}

ContentReport ContentCheck::CheckDocument(std::string_view path) {
    ContentReport report;
    eDocumentKind kind = KindOf(path);
    if (kind == eDocumentKind::None) kind = NamesDataAsset(path) ? eDocumentKind::Asset : eDocumentKind::Template;
    Check(path, kind, report);
    return report;
}

}  // namespace Engine
