// The list of every name the game looks content up by. A place that looks
// content up by a name fixed in the code declares that name here, beside
// the code that uses it (RALLUX_CONTENT_NAMES in its .cpp); a serialized
// field whose value is such a name declares the field
// (RALLUX_CONTENT_FIELD), so every document that sets it is read for it;
// names built at run time from a pattern declare the pattern with the
// kind of names it is expanded over (RALLUX_CONTENT_PATTERN). The content check
// (rallux --check-content) resolves every declared name against the
// resources and reports each one nothing answers, with the file and line
// that declared it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel {

/// What a name names, and so where the content check looks for it.
enum class eContentNameKind {
    Voiceover,   // a voice-over resource, "Voiceovers/<name>"
    Text,        // a localisation key, in every shipped locale
    Sound,       // a sound effect, "Audio/SFX/<name>"
    Music,       // a music clip, "Audio/Music/<name>"
    Template,    // a template path, "Templates/<name>" or the path itself
    Scene,       // a scene, "Scenes/<name>"
    FlowAction,  // an action of the screen-flow graph
    FlowView,    // a view of the screen-flow graph
    CarId,       // a car id of the car data
    CatalogKey,  // a key of the asset catalog
    DataAsset,   // a data asset by its resource path
};

/// The kind's name as the check prints it ("voice-over", "text", ...).
std::string_view ContentNameKindName(eContentNameKind kind);

struct DeclaredContentName {
    eContentNameKind Kind;
    std::string Name;
    std::string File;  // the declaring source, relative to the tree
    int Line = 0;
};

/// A serialized field whose string value names content of a kind.
struct DeclaredContentField {
    eContentNameKind Kind;
    std::string TypeName;   // the registered type of the component or asset
    std::string FieldName;  // the field of that type
    std::string File;
    int Line = 0;
};

/// A name pattern with "{}" where each value goes, expanded over every name
/// of another kind that the shipped content holds (a template per car id).
/// A pattern whose names the code builds by a rule of its own (a car id in
/// constant case, its model's key) gives that rule as `Build`, the same
/// function the code's look-up goes through; `Pattern` then only describes it.
struct DeclaredContentPattern {
    using Builder = std::string (*)(std::string_view value);

    eContentNameKind Kind;
    std::string Pattern;
    eContentNameKind Over;
    std::string File;
    int Line = 0;
    Builder Build = nullptr;

    /// The name for one value: `Build`'s, or the pattern with the value in its hole.
    std::string Expand(std::string_view value) const;
};

class ContentNames {
public:
    static int Declare(eContentNameKind kind, std::initializer_list<std::string_view> names, const char* file,
                       int line);
    static int DeclareField(eContentNameKind kind, std::string_view typeName, std::string_view fieldName,
                            const char* file, int line);
    static int DeclarePattern(eContentNameKind kind, std::string_view pattern, eContentNameKind over, const char* file,
                              int line, DeclaredContentPattern::Builder build = nullptr);

    static const std::vector<DeclaredContentName>& Names();
    static const std::vector<DeclaredContentField>& Fields();
    static const std::vector<DeclaredContentPattern>& Patterns();
    /// A source path as the tree names it ("game/garage/X.cpp").
    static std::string TreePath(const char* file);
};

}  // namespace Tamsel

#define RALLUX_CONTENT_NAMES_CAT2(a, b) a##b
#define RALLUX_CONTENT_NAMES_CAT(a, b) RALLUX_CONTENT_NAMES_CAT2(a, b)
/// Declares names of one kind: RALLUX_CONTENT_NAMES(Voiceover, INTRO_VO, OUTRO_VO);
#define RALLUX_CONTENT_NAMES(kind, ...)                                                       \
    [[maybe_unused]] static const int RALLUX_CONTENT_NAMES_CAT(kContentNames_, __COUNTER__) = \
        ::Tamsel::ContentNames::Declare(::Tamsel::eContentNameKind::kind, {__VA_ARGS__}, __FILE__, __LINE__)
/// Declares a field whose value names content: RALLUX_CONTENT_FIELD(Text, "Type.Name", "m_Key");
#define RALLUX_CONTENT_FIELD(kind, typeName, fieldName)                                                       \
    [[maybe_unused]] static const int RALLUX_CONTENT_NAMES_CAT(kContentField_, __COUNTER__) =                 \
        ::Tamsel::ContentNames::DeclareField(::Tamsel::eContentNameKind::kind, typeName, fieldName, __FILE__, \
                                             __LINE__)
/// Declares a pattern and the kind whose names it is expanded over:
/// RALLUX_CONTENT_PATTERN(Template, "GameScene/Prefabs/Vehicles/{}", CarId);
#define RALLUX_CONTENT_PATTERN(kind, pattern, over)                                             \
    [[maybe_unused]] static const int RALLUX_CONTENT_NAMES_CAT(kContentPattern_, __COUNTER__) = \
        ::Tamsel::ContentNames::DeclarePattern(::Tamsel::eContentNameKind::kind, pattern,       \
                                               ::Tamsel::eContentNameKind::over, __FILE__, __LINE__)
/// Declares names the code builds from each name of another kind by a
/// function of its own, described by `pattern` in the report:
/// RALLUX_CONTENT_PATTERN_BUILT(Text, "CAR_NAME_<car>", CarId, &CarNameKey);
#define RALLUX_CONTENT_PATTERN_BUILT(kind, pattern, over, build)                                \
    [[maybe_unused]] static const int RALLUX_CONTENT_NAMES_CAT(kContentPattern_, __COUNTER__) = \
        ::Tamsel::ContentNames::DeclarePattern(::Tamsel::eContentNameKind::kind, pattern,       \
                                               ::Tamsel::eContentNameKind::over, __FILE__, __LINE__, build)
