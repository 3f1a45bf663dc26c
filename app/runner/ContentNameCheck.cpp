/*
 * Checks that the names by which code, flow graphs and JSON documents refer to content resolve to
 * something shipped, and gathers those that do not into a report. Constructing the Checker reads
 * the lookup sets (locales, texts, car ids, catalog keys, flow names) once. Run then feeds it
 * names from the graphs, the declared names, the patterns, the fields' defaults and finally the
 * documents, and each one ends in Check, which counts it and looks it up in a set or by resource
 * path. Declared fields are found through the type registry, so the types must be registered
 * before Run is called.
 */
#include "app/runner/ContentNameCheck.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/naming/ContentNames.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kLocalizationConfig = "Configs/Localization";
constexpr std::string_view kLocaleStrings = "Configs/Localization/";  // <locale>/strings, <locale>/voiceovers
constexpr std::string_view kVoiceoverClips = "Audio/VO";
constexpr std::string_view kCarData = "CarProgression/DataAssets/VehicleProgressionManagerData";
constexpr std::string_view kCatalogFolder = "Catalog";
constexpr std::string_view kFlowGraphs[] = {"XML/Flow", "XML/FlowOverrides"};
// These two are compared with a document's "type" text as a whole, so they must match it exactly.
// Only resources of these types have their own clip and words checked.
constexpr std::string_view kVoiceoverType = "Tamsel.Audio.Voiceovers.Assets.Voiceover";
constexpr std::string_view kCatalogVoiceoverType = "Tamsel.Audio.Voiceovers.Assets.CatalogVoiceover";

std::optional<nlohmann::json> ReadJson(std::string_view path) {
    const auto text = Engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value. Callers get nullopt for it just as for a missing document.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    return document;
}

// What the shipped content answers, read once.
struct Answers {
    std::vector<std::string> textLocales;
    std::map<std::string, std::set<std::string, std::less<>>> texts;  // by locale
    std::vector<std::string> voiceoverLocales;
    std::map<std::string, std::set<std::string, std::less<>>> voiceoverLines;  // the lines' words, by locale
    std::set<std::string, std::less<>> carIds;
    std::set<std::string, std::less<>> catalogKeys;
    std::set<std::string, std::less<>> flowActions;
    std::set<std::string, std::less<>> flowViews;
    // What the graphs refer to: each view's scene, each action's view.
    struct GraphName {
        eContentNameKind kind;
        std::string name;
        std::string referrer;
    };
    // Kept for later instead of being checked while reading: an action in the first graph may name
    // a view that only the second graph defines, so all the views have to be gathered first.
    std::vector<GraphName> graphNames;

    /// The names of a kind the shipped content holds, for the patterns
    /// expanded over them (none for a kind read by path).
    std::vector<std::string> NamesOf(eContentNameKind kind) const {
        switch (kind) {
            case eContentNameKind::CarId:
                return {carIds.begin(), carIds.end()};
            case eContentNameKind::CatalogKey:
                return {catalogKeys.begin(), catalogKeys.end()};
            default:
                return {};
        }
    }

    // Reads each source in turn; one that is missing or cannot be parsed adds nothing and does not
    // stop the others. The locales come first because the text and voice-over tables are found by
    // locale.
    Answers() {
        if (auto config = ReadJson(kLocalizationConfig); config && config->contains("SupportedLocales"))
            for (const auto& locale : (*config)["SupportedLocales"])
                if (locale.is_string()) textLocales.push_back(locale.get<std::string>());
        for (const std::string& locale : textLocales) {
            // The entry is made before the file is read, so a locale without a strings file keeps
            // an empty set and each text checked is reported as missing in it.
            auto& keys = texts[locale];
            if (auto strings = ReadJson(std::string(kLocaleStrings) + locale + "/strings");
                strings && strings->is_object())
                for (const auto& entry : strings->items()) keys.insert(entry.key());
        }
        // A line is spoken in every locale the game ships, as its texts are,
        // and its words are written in each.
        voiceoverLocales = textLocales;
        // Only lines with words in them are kept: a key whose value is an empty string is left out
        // and so counts as missing in that locale.
        for (const std::string& locale : voiceoverLocales) {
            auto& lines = voiceoverLines[locale];
            if (auto table = ReadJson(std::string(kLocaleStrings) + locale + "/voiceovers");
                table && table->is_object())
                for (const auto& entry : table->items())
                    if (entry.value().is_string() && !entry.value().get<std::string>().empty())
                        lines.insert(entry.key());
        }
        // The ids are two documents away: the manager's data lists cars as references, and each
        // reference's "resource" path leads to a definition whose fields hold "m_ID". An entry
        // that breaks this chain gives no id.
        if (auto data = ReadJson(kCarData))
            for (const auto& car :
                 data->value("fields", nlohmann::json::object()).value("m_AllCarDatas", nlohmann::json::array()))
                if (car.is_object() && car.contains("resource") && car["resource"].is_string())
                    if (auto definition = ReadJson(car["resource"].get<std::string>())) {
                        const auto fields = definition->value("fields", nlohmann::json::object());
                        if (fields.contains("m_ID") && fields["m_ID"].is_string())
                            carIds.insert(fields["m_ID"].get<std::string>());
                    }
        // The keys of all catalog documents go into one set, so a key is found whichever document
        // holds it, and one that appears twice counts once.
        for (const std::string& path : Engine::Resources::LoadAllPaths(kCatalogFolder))
            if (auto catalog = ReadJson(path); catalog && catalog->is_object())
                for (const auto& entry : catalog->value("entries", nlohmann::json::array()))
                    if (entry.is_object() && entry.contains("key") && entry["key"].is_string())
                        catalogKeys.insert(entry["key"].get<std::string>());
        for (std::string_view graph : kFlowGraphs)
            if (auto text = Engine::Resources::LoadText(graph)) {
                pugi::xml_document document;
                // A graph that does not parse is skipped whole, so neither its names nor its
                // references are gathered.
                if (!document.load_string(text->c_str())) continue;
                for (const pugi::xpath_node& node : document.select_nodes("//action[@key]"))
                    flowActions.insert(node.node().attribute("key").value());
                for (const pugi::xpath_node& node : document.select_nodes("//view[@key]")) {
                    const pugi::xml_node view = node.node();
                    flowViews.insert(view.attribute("key").value());
                    // A view without a "name" attribute refers to no scene and adds nothing to
                    // check, though its key is still known.
                    if (const pugi::xml_attribute scene = view.attribute("name"))
                        graphNames.push_back({eContentNameKind::Scene, scene.value(),
                                              std::string(graph) + ": view " + view.attribute("key").value()});
                }
                // Selected by "view" and not by "key", so an action without a key still has its
                // view checked; its referrer then ends with an empty key.
                for (const pugi::xpath_node& node : document.select_nodes("//action[@view]")) {
                    const pugi::xml_node action = node.node();
                    graphNames.push_back({eContentNameKind::FlowView, action.attribute("view").value(),
                                          std::string(graph) + ": action " + action.attribute("key").value()});
                }
            }
    }
};

// A clip resource as the check finds it: missing, a descriptor that holds no
// samples (it plays silence), or a sound file (or a descriptor with samples).
enum class eClipFound { Missing, Silent, Audible };

// Any resolved file that is not JSON counts as a sound file, without a look at its contents. A
// JSON descriptor needs a non-empty "samples" array; one that cannot be parsed is Silent, not
// Missing, because the file is there.
eClipFound FindClip(const std::string& path) {
    const auto file = Engine::Resources::Resolve(path);
    if (!file) return eClipFound::Missing;
    if (file->extension() != ".json") return eClipFound::Audible;
    const auto descriptor = ReadJson(path);
    if (descriptor && descriptor->is_object() && descriptor->contains("samples") &&
        (*descriptor)["samples"].is_array() && !(*descriptor)["samples"].empty())
        return eClipFound::Audible;
    return eClipFound::Silent;
}

// A name may be short or a full path. With the folder "Scenes/", "Garage" is found as
// "Scenes/Garage", while "Scenes/Garage" fails as "Scenes/Scenes/Garage" and is then found as it
// stands.
bool ExistsAs(std::string_view folder, const std::string& name) {
    return Engine::Resources::Exists(std::string(folder) + name) || Engine::Resources::Exists(name);
}

struct Checker {
    Answers answers;
    ContentNameReport report;

    void Problem(std::string_view kind, const std::string& name, const std::string& referrer) {
        report.problems.push_back(std::string(kind) + ": " + name + " (" + referrer + ")");
    }

    // A clip the game plays: reported when it is missing or holds no audio data.
    void CheckClip(const std::string& kind, const std::string& path, const std::string& name,
                   const std::string& referrer) {
        // The kind is given by the caller and may carry a locale. The silent case adds to it, so
        // the report tells a file to be supplied from a descriptor to be filled.
        switch (FindClip(path)) {
            case eClipFound::Missing:
                Problem(kind, name, referrer);
                return;
            case eClipFound::Silent:
                Problem(kind + " without audio data", name, referrer);
                return;
            case eClipFound::Audible:
                return;
        }
    }

    // The count goes up before the lookup and once per reference, so a name used in three places
    // counts three times. It does not follow the number of problems: one text missing in two
    // locales is one check and two problems.
    void Check(eContentNameKind kind, const std::string& name, const std::string& referrer) {
        const std::string kindName(ContentNameKindName(kind));
        ++report.checked[kindName];
        switch (kind) {
            case eContentNameKind::Voiceover:
                CheckVoiceover(name, referrer);
                return;
            case eContentNameKind::Text:
                for (const std::string& locale : answers.textLocales)
                    if (!answers.texts[locale].contains(name)) Problem("text (" + locale + ")", name, referrer);
                return;
            case eContentNameKind::Sound:
                CheckClip(kindName, "Audio/SFX/" + name, name, referrer);
                return;
            case eContentNameKind::Music:
                CheckClip(kindName, "Audio/Music/" + name, name, referrer);
                return;
            case eContentNameKind::Template:
                if (!ExistsAs("Templates/", name)) Problem(kindName, name, referrer);
                return;
            case eContentNameKind::Scene:
                if (!ExistsAs("Scenes/", name)) Problem(kindName, name, referrer);
                return;
            case eContentNameKind::FlowAction:
                if (!answers.flowActions.contains(name)) Problem(kindName, name, referrer);
                return;
            case eContentNameKind::FlowView:
                if (!answers.flowViews.contains(name)) Problem(kindName, name, referrer);
                return;
            case eContentNameKind::CarId:
                if (!answers.carIds.contains(name)) Problem(kindName, name, referrer);
                return;
            case eContentNameKind::CatalogKey:
                if (!answers.catalogKeys.contains(name)) Problem(kindName, name, referrer);
                return;
            // A data asset's name is its whole resource path, so no folder is put in front of it.
            case eContentNameKind::DataAsset:
                if (!Engine::Resources::Exists(name)) Problem(kindName, name, referrer);
                return;
        }
    }

    // A voice-over key names a resource under "Voiceovers/". A single line
    // plays the clip of its clip name (its AudioClipName, else its
    // ResourceName, else its own name) from each voice-over locale's folder
    // (or the plain folder when it is not localized); a random set or a
    // sequence plays its items, resources of their own; a pack line's clip
    // comes from the locale's asset pack. A single line's words are in each
    // locale's "voiceovers" table under its clip name.
    void CheckVoiceover(const std::string& name, const std::string& referrer) {
        // A fresh set for each key: resources already visited are remembered within one voice-over
        // only, so two keys that share an item both have it checked.
        std::set<std::string, std::less<>> seen;
        if (!CheckVoiceoverResource("Voiceovers/" + name, referrer, seen)) Problem("voice-over", name, referrer);
    }

    // Returns false only when the resource itself is missing, malformed or not an object, and
    // leaves it to the caller to report that under its own referrer. Missing words, clips and
    // items are reported in here, and the result is still true.
    bool CheckVoiceoverResource(const std::string& path, const std::string& referrer,
                                std::set<std::string, std::less<>>& seen) {
        // The path is noted before the document is read, so a sequence that leads back to itself
        // ends here. An item listed twice is checked, and if need be reported, once.
        if (!seen.insert(path).second) return true;
        const auto resource = ReadJson(path);
        if (!resource || !resource->is_object()) return false;
        const std::string type = resource->value("type", std::string());
        const nlohmann::json fields = resource->value("fields", nlohmann::json::object());
        if (type == kVoiceoverType || type == kCatalogVoiceoverType) {
            // Clips and lines have counts of their own beside the voice-over's. Each goes up once
            // per resource, not once per locale.
            ++report.checked["voice-over clip"];
            const std::string clip = ClipName(path, fields);
            ++report.checked["voice-over line"];
            for (const std::string& locale : answers.voiceoverLocales)
                if (!answers.voiceoverLines[locale].contains(clip))
                    Problem("voice-over line (" + locale + ")", clip, referrer);
            // A resource that leaves the field out counts as localized. With locales "en" and
            // "de", the clip "Go" is then looked for as "Audio/VO/en/Go" and "Audio/VO/de/Go";
            // when not localized, only as "Audio/VO/Go". The words were checked in each locale
            // either way.
            const bool localized = fields.value("_isLocalized", true);
            if (!localized) {
                CheckClip("voice-over clip", std::string(kVoiceoverClips) + "/" + clip, clip, referrer);
            } else {
                for (const std::string& locale : answers.voiceoverLocales)
                    CheckClip("voice-over clip (" + locale + ")",
                              std::string(kVoiceoverClips) + "/" + locale + "/" + clip, clip, referrer);
            }
        }
        // Followed for any type that has the list, so random sets and sequences need no type names
        // here. The items' problems name this resource as the referrer, which points to the
        // document to mend.
        if (fields.contains("_voiceovers") && fields["_voiceovers"].is_array())
            for (const auto& item : fields["_voiceovers"])
                if (item.is_object() && item.contains("resource") && item["resource"].is_string()) {
                    const std::string itemPath = item["resource"].get<std::string>();
                    if (!CheckVoiceoverResource(itemPath, path + ": _voiceovers", seen))
                        Problem("voice-over", itemPath, path + ": _voiceovers");
                }
        return true;
    }

    // A field that is absent, empty or not a string passes the choice on to the next. With neither
    // usable, "Voiceovers/Race/Go" gives "Go", the part after the last slash; a path without a
    // slash is used whole.
    static std::string ClipName(const std::string& path, const nlohmann::json& fields) {
        for (const char* field : {"AudioClipName", "ResourceName"})
            if (fields.contains(field) && fields[field].is_string() && !fields[field].get<std::string>().empty())
                return fields[field].get<std::string>();
        const std::size_t slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    // A declared field's value: a name, or a list of names.
    void CheckValue(const DeclaredContentField& field, const nlohmann::json& value, const std::string& referrer) {
        // An empty string means that no name is set, so it is neither counted nor reported; the
        // same holds inside a list. Values of other JSON types are ignored.
        if (value.is_string() && !value.get<std::string>().empty())
            Check(field.Kind, value.get<std::string>(), referrer);
        if (value.is_array())
            for (const auto& item : value)
                if (item.is_string() && !item.get<std::string>().empty())
                    Check(field.Kind, item.get<std::string>(), referrer);
    }

    // The names a declared field holds by default, for the objects the code
    // makes and for the documents that leave the field out.
    void CheckDefaults(const std::vector<DeclaredContentField>& fields) {
        for (const DeclaredContentField& field : fields) {
            // The declaration itself is checked first: a misspelt type or field would otherwise
            // match nothing and its names would go unchecked without a word. Both cases are
            // reported with the declaration's file and line, and the loop goes on to the next
            // field.
            const Engine::TypeInfo* type = Engine::TypeRegistry::Find(field.TypeName);
            if (type == nullptr) {
                report.problems.push_back("field: " + field.TypeName + "." + field.FieldName + " (" + field.File + ":" +
                                          std::to_string(field.Line) + ": no registered type has that name)");
                continue;
            }
            if (type->FindField(field.FieldName) == nullptr) {
                report.problems.push_back("field: " + field.TypeName + "." + field.FieldName + " (" + field.File + ":" +
                                          std::to_string(field.Line) + ": the type has no such field)");
                continue;
            }
            // The defaults come as JSON, in the shape a document would give them, so CheckValue
            // serves both. The referrer is the declaration's place, as no document is involved.
            const nlohmann::json& defaults = type->DefaultFields();
            if (defaults.is_object() && defaults.contains(field.FieldName))
                CheckValue(field, defaults[field.FieldName], field.File + ":" + std::to_string(field.Line));
        }
    }

    // Every object of a document with a registered "type" and "fields": the
    // values it gives the fields declared on its type or on a type it
    // derives from.
    void WalkDocument(const std::string& path, const nlohmann::json& node,
                      const std::vector<DeclaredContentField>& fields) {
        // Arrays are walked item by item, and any other value that is not an object ends the
        // recursion.
        if (node.is_array()) {
            for (const auto& item : node) WalkDocument(path, item, fields);
            return;
        }
        if (!node.is_object()) return;
        if (node.contains("type") && node["type"].is_string() && node.contains("fields") &&
            node["fields"].is_object()) {
            const std::string type = node["type"].get<std::string>();
            const auto& values = node["fields"];
            for (const DeclaredContentField& field : fields) {
                // IsA also accepts derived types, so a field declared on a base type is checked in
                // the documents of each type under it. The referrer gives the document's own type,
                // not the declaring one.
                if (!values.contains(field.FieldName) || !Engine::TypeRegistry::IsA(type, field.TypeName)) continue;
                CheckValue(field, values[field.FieldName], path + ": " + type + "." + field.FieldName);
            }
        }
        // Goes on into every member, "fields" included, so objects nested inside field values are
        // checked by their own type too. An object without a type is still searched.
        for (const auto& item : node.items()) WalkDocument(path, item.value(), fields);
    }
};

}  // namespace

std::string ContentNameReport::ToString() const {
    std::string out = "content names checked:";
    for (const auto& [kind, count] : checked) out += " " + kind + " " + std::to_string(count) + ",";
    if (out.back() == ',') out.pop_back();
    out += "; " + std::to_string(problems.size()) + " unresolved\n";
    for (const std::string& problem : problems) out += "unresolved " + problem + "\n";
    return out;
}

ContentNameReport ContentNameCheck::Run() {
    // All the lookup sets are filled by this construction, so the content and its resources must
    // be readable by now.
    Checker checker;
    for (const Answers::GraphName& name : checker.answers.graphNames)
        checker.Check(name.kind, name.name, name.referrer);
    for (const DeclaredContentName& name : ContentNames::Names())
        checker.Check(name.Kind, name.Name, name.File + ":" + std::to_string(name.Line));
    // A pattern stands for one name per value of the kind it runs over: with three car ids it
    // gives three checks, all with the pattern's own file and line as referrer.
    for (const DeclaredContentPattern& pattern : ContentNames::Patterns())
        for (const std::string& value : checker.answers.NamesOf(pattern.Over))
            checker.Check(pattern.Kind, pattern.Expand(value), pattern.File + ":" + std::to_string(pattern.Line));
    const std::vector<DeclaredContentField>& fields = ContentNames::Fields();
    checker.CheckDefaults(fields);
    // The walk looks at declared fields only, so without any the documents need not be read at
    // all. Those that cannot be parsed are passed over.
    if (!fields.empty())
        for (const std::string& path : Engine::Resources::LoadAllPaths(""))
            if (const auto file = Engine::Resources::Resolve(path); file && file->extension() == ".json")
                if (auto document = ReadJson(path)) checker.WalkDocument(path, *document, fields);
    return checker.report;
}

}  // namespace Tamsel::Racing
