/*
 * Keeps the process-wide registry behind the untyped look-up and the cached lists that Values()
 * returns. RegisterClass stores a getter for a class's value list, not the list itself, so
 * TryGetValue also sees values created after registration. Classes and caches stay until
 * ResetRegistry, which the application's reset hook calls too.
 */
#include "framework/core/types/TypeSafeEnum.h"

#include <algorithm>
#include <map>

#include "engine/Application.h"

namespace Tamsel::Types {

namespace {

struct Registry {
    std::vector<std::pair<std::type_index, const std::deque<const TypeSafeEnum*>& (*)()>> classes;
    std::map<std::type_index, std::vector<const TypeSafeEnum*>> distinct;
    bool resetHookAdded = false;
};

Registry& R() {
    static Registry s_Registry;
    if (!s_Registry.resetHookAdded) {
        // ResetRegistry leaves this flag set, so the hook is added once.
        s_Registry.resetHookAdded = true;
        Engine::Application::AddResetHook("Tamsel.TypeSafeEnum", [] { TypeSafeEnum::ResetRegistry(); });
    }
    return s_Registry;
}

}  // namespace

void TypeSafeEnum::RegisterClass(std::type_index cls, ValueListGetter values) {
    auto& classes = R().classes;
    // A repeated class keeps its first position, which matters because order decides between equal
    // texts.
    if (std::any_of(classes.begin(), classes.end(), [&](const auto& c) { return c.first == cls; })) return;
    classes.emplace_back(cls, values);
}

std::vector<std::type_index> TypeSafeEnum::RegisteredClasses() {
    std::vector<std::type_index> out;
    for (const auto& c : R().classes) out.push_back(c.first);
    return out;
}

void TypeSafeEnum::ResetRegistry() {
    R().classes.clear();
    // Destroys the vectors that Values() handed out, so no reference to one may be kept across a
    // reset.
    R().distinct.clear();
}

bool TypeSafeEnum::TryGetValue(std::string_view text, const TypeSafeEnum*& value) {
    value = nullptr;
    bool found = false;
    // There is no early exit: if two registered classes both hold "A", the later one supplies the
    // value.
    for (const auto& c : R().classes) {
        for (const TypeSafeEnum* candidate : c.second()) {
            if (candidate->Value() == text) {
                value = candidate;
                found = true;
            }
        }
    }
    return found;
}

const TypeSafeEnum& TypeSafeEnum::ImplicitOperator(std::string_view text) {
    const TypeSafeEnum* value = nullptr;
    if (!TryGetValue(text, value)) throw InvalidCastException(InvalidCastText);
    return *value;
}

const std::vector<const TypeSafeEnum*>& TypeSafeEnum::Values() const {
    auto& distinct = R().distinct;
    auto it = distinct.find(m_Class);
    if (it != distinct.end()) return it->second;
    const ValueList& created = m_ClassValues();
    const std::vector<const TypeSafeEnum*> all(created.begin(), created.end());
    std::vector<const TypeSafeEnum*> out;
    // Texts A, B, A give B and the second A: index 0 is dropped because index 2 repeats its text.
    for (std::size_t i = 0; i < all.size(); ++i) {
        bool later = false;
        for (std::size_t j = i + 1; j < all.size() && !later; ++j) later = all[j]->Value() == all[i]->Value();
        if (!later) out.push_back(all[i]);
    }
    return distinct.emplace(m_Class, std::move(out)).first->second;
}

}  // namespace Tamsel::Types
