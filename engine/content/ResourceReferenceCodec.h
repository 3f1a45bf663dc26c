// Fields that refer to a resource by its path. A reference holds null (no
// resource) or {"resource": path}, and, where its kind of resource allows,
// the path alone or an inline document (an object without "resource": the
// asset written in place):
//
//     "m_Clip": null
//     "m_Clip": {"resource": "Audio/Honk"}
//     "m_Clip": "Audio/Honk"
//
// A value of no accepted form is reported as a wrong value, naming what the
// field expects, and reads as nothing; a path that loads nothing is reported
// as a dangling reference. A codec says once how its references look and
// load, and reads through ResourceReferenceCodec:
//
//     const ResourceReferenceKind<AudioClip> kClipReference{
//         .expected = "a clip resource path ({\"resource\": path}) or null",
//         .missing = "no clip at ",
//         .load = &AudioClip::LoadAsset};
//     bool FieldCodec<std::shared_ptr<AudioClip>>::Read(const nlohmann::json& json,
//                                                       std::shared_ptr<AudioClip>& out, ReadContext& context) {
//         return ResourceReferenceCodec<AudioClip>::Read(json, out, context, kClipReference);
//     }
//
// Copies share the resource, as every user of an asset does.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodecs.h"

namespace Engine {

/// The forms a kind of reference takes besides null and {"resource": path}.
struct ResourceReferenceForms {
    bool path = true;             // the path alone
    bool inlineDocument = false;  // an object without "resource"
    bool otherKeys = true;        // {"resource": path, ...}; false: the key alone
};

/// One reference as a document holds it.
struct ResourceReference {
    enum class eKind { Null, Path, Inline, Wrong };

    eKind kind = eKind::Null;
    std::string path;  // for Path

    /// Sorts a field's value by the forms; a value of none of them is
    /// reported (a wrong value, expected `expected`) and is Wrong.
    static ResourceReference Read(const nlohmann::json& json, ResourceReferenceForms forms, std::string_view expected,
                                  ReadContext& context);
    /// {"resource": path}.
    static nlohmann::json Write(std::string_view path);
};

/// How the references of a kind of resource look and load.
template <typename Loaded>
struct ResourceReferenceKind {
    std::string_view expected;  // what a wrong value is told the field holds
    std::string_view missing;   // the report of a path that loads nothing, before the quoted path
    std::shared_ptr<Loaded> (*load)(std::string_view path) = nullptr;
    ResourceReferenceForms forms{};
    /// Whether a path that loads nothing still reads (as null) after its report.
    bool readsWhenMissing = false;
    /// Reads an inline document (forms.inlineDocument).
    std::shared_ptr<Loaded> (*readInline)(const nlohmann::json& document, ReadContext& context) = nullptr;
    /// For a field of a kind of the loaded type (a controller type), the
    /// report of a resource of another kind, before the quoted path.
    std::string_view ofAnotherKind = {};
};

template <typename T>
struct ResourceReferenceCodec {
    static constexpr bool kPlain = true;

    template <typename Loaded>
        requires std::is_base_of_v<Loaded, T>
    static bool Read(const nlohmann::json& json, std::shared_ptr<T>& out, ReadContext& context,
                     const ResourceReferenceKind<Loaded>& kind) {
        ResourceReference reference = ResourceReference::Read(json, kind.forms, kind.expected, context);
        switch (reference.kind) {
            case ResourceReference::eKind::Null:
                out.reset();
                return true;
            case ResourceReference::eKind::Wrong:
                return false;
            case ResourceReference::eKind::Inline:
                out = Typed(kind.readInline(json, context));
                return out != nullptr;
            case ResourceReference::eKind::Path:
                break;
        }
        std::shared_ptr<Loaded> loaded = kind.load(reference.path);
        out = Typed(loaded);
        if (!loaded) {
            context.Report(eContentIssue::DanglingReference, std::string(kind.missing) + Quote(reference.path));
            return kind.readsWhenMissing;
        }
        if (!out)
            context.Report(eContentIssue::WrongValue,
                           std::string(kind.ofAnotherKind) + Quote(reference.path) + " is of another kind");
        return out != nullptr;
    }

    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CopyContext&) { to = from; }

private:
    template <typename Loaded>
    static std::shared_ptr<T> Typed(std::shared_ptr<Loaded> loaded) {
        if constexpr (std::is_same_v<Loaded, T>)
            return loaded;
        else
            return std::dynamic_pointer_cast<T>(std::move(loaded));
    }
};

}  // namespace Engine
