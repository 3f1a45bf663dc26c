/*
 * Loads a JSON table of package ids and app acronyms and looks ids up in it, ignoring case. Shared
 * reads the table through ReadTable on first use and keeps that one object until an application
 * reset. RemoveAuthenticator changes a table in place, so on the shared one the row stays gone for
 * later callers until the table is read anew.
 */
#include "framework/crosspromo/network/TamselAndroidPackageIds.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Network {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The loop indexes both views by the size of a, so the lengths must match first.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::unique_ptr<TamselAndroidPackageIds> ReadTable() {
    TamselAndroidPackageIds::Rows rows;
    std::string authenticator;
    const std::optional<nlohmann::json> json = Engine::Resources::LoadJson(TamselAndroidPackageIds::ResourcePath);
    // The order of the tests matters: the json is const, and operator[] with a missing key is
    // undefined there, so contains comes first.
    if (!json || !json->is_object() || !json->contains("Packages") || !(*json)["Packages"].is_array()) {
        Detamsel::LogError("TNW", "The package table " + std::string(TamselAndroidPackageIds::ResourcePath) +
                                      " is missing or malformed; no app of the maker is detected.");
        // An empty table instead of null lets Shared dereference the result, and keeps it from
        // reading and logging again before a reset.
        return std::make_unique<TamselAndroidPackageIds>(std::move(rows));
    }
    for (const auto& row : (*json)["Packages"]) {
        // A malformed row is skipped by itself; the good ones keep their order, duplicates
        // included.
        if (!row.is_object() || !row.contains("Id") || !row.contains("App") || !row["Id"].is_string() ||
            !row["App"].is_string())
            continue;
        rows.emplace_back(row["Id"].get<std::string>(), row["App"].get<std::string>());
    }
    // Optional: without a string here the id stays empty and the rows are still used.
    if (json->contains("Authenticator") && (*json)["Authenticator"].is_string())
        authenticator = (*json)["Authenticator"].get<std::string>();
    return std::make_unique<TamselAndroidPackageIds>(std::move(rows), std::move(authenticator));
}

}  // namespace

TamselAndroidPackageIds::TamselAndroidPackageIds(Rows rows, std::string authenticatorId)
    : m_Rows(std::move(rows)), m_AuthenticatorId(std::move(authenticatorId)) {}

TamselAndroidPackageIds& TamselAndroidPackageIds::Shared() {
    static std::unique_ptr<TamselAndroidPackageIds> s_Table;
    static const bool s_Hooked = [] {
        // This destroys the table, so a reference from Shared or a pointer from Find must not be
        // kept across a reset.
        Engine::Application::AddResetHook("Tamsel.Network.TamselAndroidPackageIds", [] { s_Table.reset(); });
        return true;
    }();
    (void)s_Hooked;
    if (!s_Table) s_Table = ReadTable();
    return *s_Table;
}

const std::string* TamselAndroidPackageIds::Find(std::string_view packageId) const {
    // The first match wins when an id occurs twice. The pointer leads into m_Rows, so removing
    // rows can invalidate it.
    for (const auto& [id, app] : m_Rows)
        if (EqualsIgnoringCase(id, packageId)) return &app;
    return nullptr;
}

void TamselAndroidPackageIds::RemoveAuthenticator() {
    // Takes out each matching row but keeps m_AuthenticatorId, so a second call finds nothing more
    // to remove.
    std::erase_if(m_Rows, [&](const auto& row) { return EqualsIgnoringCase(row.first, m_AuthenticatorId); });
}

}  // namespace Tamsel::Network
