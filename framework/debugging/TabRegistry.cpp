/*
 * Holds one process-wide list of tab types with their factories, which the registration templates
 * fill and CreateAll turns into objects. The order of the list is the order of creation.
 */
#include "framework/debugging/TabRegistry.h"

#include <algorithm>

namespace Tamsel::Debugging::Dashboard {

namespace {

std::vector<TabRegistry::Entry>& List() {
    // Built on the first call, so a registration made during static initialisation finds a
    // constructed list.
    static std::vector<TabRegistry::Entry> s_Entries;
    return s_Entries;
}

}  // namespace

void TabRegistry::Add(std::type_index type, Factory make) {
    // The first registration keeps its place and its factory.
    if (Contains(type)) return;
    List().push_back(Entry{type, std::move(make)});
}

void TabRegistry::Remove(std::type_index type) {
    std::erase_if(List(), [&](const Entry& entry) { return entry.type == type; });
}

bool TabRegistry::Contains(std::type_index type) {
    return std::any_of(List().begin(), List().end(), [&](const Entry& entry) { return entry.type == type; });
}

std::vector<std::unique_ptr<IContent>> TabRegistry::CreateAll() {
    std::vector<std::unique_ptr<IContent>> tabs;
    // A factory may return null; its tab is then left out.
    for (const Entry& entry : List())
        if (auto tab = entry.make()) tabs.push_back(std::move(tab));
    return tabs;
}

const std::vector<TabRegistry::Entry>& TabRegistry::Entries() { return List(); }

void TabRegistry::SetEntries(std::vector<Entry> entries) { List() = std::move(entries); }

}  // namespace Tamsel::Debugging::Dashboard
