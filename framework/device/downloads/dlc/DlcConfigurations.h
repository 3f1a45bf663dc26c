// Content keys to paths through two remote-configurable tables: "DLCPaths"
// maps a path key to a path, "DLCStructure" a dotted content key (the
// member names of nested objects joined with ".") to a path key.
// FileManager::GetPath goes through both. The documents' own members
// ("Metadata", "Filters", ":hash") are never entries.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Downloads::Dlc {

class BaseConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    /// The table, cleared at the start of each load.
    std::map<std::string, std::string> ConfigurationContent;

    /// The entry, or the empty text when missing.
    const std::string& operator[](std::string_view key) const;
    bool ContainsKey(std::string_view key) const;
    /// The entries in key order, a copy taken now.
    std::vector<std::pair<std::string, std::string>> GetEnumerator() const;

    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;

protected:
    /// Fills the table from the document's top-level members.
    virtual void Fill(const Tamsel::Json::JsonObject& values) = 0;
    /// Members of the document itself, never entries.
    static bool IsDocumentMember(std::string_view key);
};

class PathsConfiguration : public BaseConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "DLCPaths";
    std::string_view Key() const override { return ConfigurationKey; }

protected:
    void Fill(const Tamsel::Json::JsonObject& values) override;
};

class StructureConfiguration : public BaseConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "DLCStructure";
    std::string_view Key() const override { return ConfigurationKey; }

protected:
    void Fill(const Tamsel::Json::JsonObject& values) override;

private:
    void FillFrom(const std::string& prefix, const Tamsel::Json::JsonObject& object);
};

class FileManager {
public:
    static constexpr std::string_view LogTag = "FileManager";

    FileManager() = delete;
    static const std::shared_ptr<PathsConfiguration>& DLCPaths();
    static const std::shared_ptr<StructureConfiguration>& DLCStructure();

    /// Makes and loads both tables.
    static void Load();
    /// The path of a dotted content key; the empty text (and a warning)
    /// when the key or its path key is unknown.
    static std::string GetPath(std::string_view key);
};

}  // namespace Tamsel::Downloads::Dlc
