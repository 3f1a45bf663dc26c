/*
 * Resolves slash-separated paths to objects and builds such paths from objects. Lookup descends
 * one part at a time, choosing among the children at each level, while PathOf climbs through the
 * parents and joins the collected parts in reverse. A part is a plain name, or a name with a
 * zero-based index among siblings of the same name. With rootsNamed the first part names a root;
 * without it the path starts below the root, and an empty path means the root itself.
 */
#include "engine/content/ObjectPaths.h"

#include <algorithm>
#include <charconv>

#include "engine/GameObject.h"

namespace Engine::ObjectPaths {

namespace {

/// Splits "Name[3]" into "Name" and 3; nothing when the part has no index.
std::optional<std::pair<std::string_view, std::size_t>> SplitIndex(std::string_view part) {
    // The shortest indexed part has four characters, such as "A[0]".
    if (part.size() < 4 || part.back() != ']') return std::nullopt;
    const auto open = part.rfind('[');
    // Rejects a part with no name before the bracket, such as "[12]", and one with no digits, such
    // as "AB[]", where open is 2 and 4 > 3.
    if (open == std::string_view::npos || open == 0 || open + 2 > part.size() - 1) return std::nullopt;
    std::string_view digits = part.substr(open + 1, part.size() - open - 2);
    std::size_t index = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Parsing stops at the first non-digit, so "3x" is refused because end falls short; an index
    // too large for size_t sets the error.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return std::make_pair(part.substr(0, open), index);
}

/// The object among candidates that a path part names.
template <typename List, typename Get>
GameObject* Pick(const List& candidates, Get get, std::string_view part) {
    // The whole part is tried as a literal name first, so an object really named "Wheel[1]" wins
    // over the second "Wheel". Among duplicates a plain name gives the first.
    for (const auto& c : candidates)
        if (GameObject* go = get(c); go && !go->IsDestroyed() && go->name() == part) return go;
    if (auto split = SplitIndex(part)) {
        std::size_t seen = 0;
        for (const auto& c : candidates) {
            GameObject* go = get(c);
            if (!go || go->IsDestroyed() || go->name() != split->first) continue;
            // Only live candidates with the same name advance the count: for "Wheel[1]" among
            // Wheel, Door, Wheel, the third is returned.
            if (seen++ == split->second) return go;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Children(const GameObject& parent) {
    std::vector<GameObject*> out;
    Transform* t = parent.transform();
    out.reserve(static_cast<std::size_t>(t->childCount()));
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject());
    return out;
}

GameObject* Walk(GameObject* from, std::string_view path) {
    GameObject* current = from;
    while (current && !path.empty()) {
        const auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // A leading or doubled slash leaves an empty part, which names nothing.
        if (part.empty()) return nullptr;
        current = Pick(
            Children(*current), [](GameObject* g) { return g; }, part);
    }
    return current;
}

/// The part naming `object` among its siblings.
template <typename List>
std::string PartFor(const GameObject& object, const List& siblings) {
    std::size_t same = 0, before = 0;
    bool found = false;
    for (const GameObject* s : siblings) {
        if (!s || s->name() != object.name()) continue;
        if (s == &object)
            found = true;
        else if (!found)
            ++before;
        ++same;
    }
    // A unique name needs no index. The second of three siblings named "Wheel" has before 1 and
    // same 3, giving "Wheel[1]".
    if (same <= 1) return object.name();
    return object.name() + "[" + std::to_string(before) + "]";
}

}  // namespace

GameObject* FindBelow(GameObject* root, std::string_view path) {
    if (root == nullptr || root->IsDestroyed()) return nullptr;
    return Walk(root, path);
}

GameObject* Find(const std::vector<GameObject*>& roots, bool rootsNamed, std::string_view path) {
    // Without named roots only the first root is searched.
    if (!rootsNamed) return roots.empty() ? nullptr : FindBelow(roots.front(), path);
    const auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    if (first.empty()) return nullptr;
    GameObject* root = Pick(
        roots, [](GameObject* g) { return g; }, first);
    if (root == nullptr) return nullptr;
    if (slash == std::string_view::npos) return root;
    std::string_view rest = path.substr(slash + 1);
    return rest.empty() ? nullptr : Walk(root, rest);
}

std::optional<std::string> PathOf(const GameObject& object, const std::vector<const GameObject*>& roots,
                                  bool rootsNamed) {
    std::vector<std::string> parts;
    const GameObject* current = &object;
    while (current != nullptr) {
        // Checked before climbing, so the path ends at the nearest listed root even if that root
        // has a parent.
        const bool isRoot = std::find(roots.begin(), roots.end(), current) != roots.end();
        if (isRoot) {
            if (rootsNamed) parts.push_back(PartFor(*current, roots));
            std::string path;
            // Parts were collected from the object upwards: "Tip", "Arm" becomes "Arm/Tip".
            for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
            return path;
        }
        const GameObject* parent = current->ParentObject();
        // The top was reached without meeting a listed root, so the object has no path here.
        if (parent == nullptr) return std::nullopt;
        std::vector<const GameObject*> siblings;
        for (GameObject* c : Children(*parent)) siblings.push_back(c);
        parts.push_back(PartFor(*current, siblings));
        current = parent;
    }
    return std::nullopt;
}

}  // namespace Engine::ObjectPaths
