/*
 * Collects content names, fields and patterns in three tables that live for the whole run. The
 * declaring macros fill them through the Declare functions while static objects are being
 * initialised, and readers get them back by reference. Entries own copies of their strings, and
 * their file paths are first cut down by TreePath. A pattern entry becomes a concrete name only
 * when Expand is called with a value.
 */
#include "framework/core/naming/ContentNames.h"

#include <array>

namespace Tamsel {

namespace {

// Function-local tables: declarations run during static initialisation of
// every library, in no fixed order.
std::vector<DeclaredContentName>& NameTable() {
    static std::vector<DeclaredContentName> table;
    return table;
}
std::vector<DeclaredContentField>& FieldTable() {
    static std::vector<DeclaredContentField> table;
    return table;
}
std::vector<DeclaredContentPattern>& PatternTable() {
    static std::vector<DeclaredContentPattern> table;
    return table;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new kind is left out; the last return
// serves values outside the enumeration.
std::string_view ContentNameKindName(eContentNameKind kind) {
    switch (kind) {
        case eContentNameKind::Voiceover:
            return "voice-over";
        case eContentNameKind::Text:
            return "text";
        case eContentNameKind::Sound:
            return "sound";
        case eContentNameKind::Music:
            return "music";
        case eContentNameKind::Template:
            return "template";
        case eContentNameKind::Scene:
            return "scene";
        case eContentNameKind::FlowAction:
            return "flow action";
        case eContentNameKind::FlowView:
            return "flow view";
        case eContentNameKind::CarId:
            return "car id";
        case eContentNameKind::CatalogKey:
            return "catalog key";
        case eContentNameKind::DataAsset:
            return "data asset";
    }
    return "unknown";
}

// Cuts the path at the leftmost root folder, whichever root that is: "/src/game/engine/X.cpp"
// gives "game/engine/X.cpp", since "game/" starts earlier. A folder such as "mygame/" doesn't
// count, because the character before the root must be a slash. Without a match the whole path
// comes back. The pointer must not be null.
std::string ContentNames::TreePath(const char* file) {
    const std::string path(file);
    static constexpr std::array<std::string_view, 5> kRoots = {"app/", "engine/", "framework/", "game/", "tests/"};
    std::size_t best = std::string::npos;
    for (std::string_view root : kRoots) {
        // The root as a whole folder: at the start or after a slash.
        for (std::size_t at = path.find(root); at != std::string::npos; at = path.find(root, at + 1))
            if ((at == 0 || path[at - 1] == '/') && (best == std::string::npos || at < best)) {
                best = at;
                break;
            }
    }
    return best == std::string::npos ? path : path.substr(best);
}

// The returned table size gives the macros a value to initialise their static constant with, which
// is what makes the declaration run.
int ContentNames::Declare(eContentNameKind kind, std::initializer_list<std::string_view> names, const char* file,
                          int line) {
    for (std::string_view name : names) NameTable().push_back({kind, std::string(name), TreePath(file), line});
    return static_cast<int>(NameTable().size());
}

int ContentNames::DeclareField(eContentNameKind kind, std::string_view typeName, std::string_view fieldName,
                               const char* file, int line) {
    FieldTable().push_back({kind, std::string(typeName), std::string(fieldName), TreePath(file), line});
    return static_cast<int>(FieldTable().size());
}

int ContentNames::DeclarePattern(eContentNameKind kind, std::string_view pattern, eContentNameKind over,
                                 const char* file, int line, DeclaredContentPattern::Builder build) {
    PatternTable().push_back({kind, std::string(pattern), over, TreePath(file), line, build});
    return static_cast<int>(PatternTable().size());
}

// These are the live tables, so a later declaration can reallocate one and invalidate references
// to its elements.
const std::vector<DeclaredContentName>& ContentNames::Names() { return NameTable(); }
const std::vector<DeclaredContentField>& ContentNames::Fields() { return FieldTable(); }
const std::vector<DeclaredContentPattern>& ContentNames::Patterns() { return PatternTable(); }

std::string DeclaredContentPattern::Expand(std::string_view value) const {
    if (Build != nullptr) return Build(value);
    std::string name = Pattern;
    // Only the first hole is filled: "Vehicles/{}" with "abc" gives "Vehicles/abc". A pattern
    // without a hole comes back unchanged.
    if (const std::size_t hole = name.find("{}"); hole != std::string::npos) name.replace(hole, 2, value);
    return name;
}

}  // namespace Tamsel
