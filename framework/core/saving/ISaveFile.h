// The secure store behind the save manager's secure keys: a table of
// entries kept in one file. Entries change in memory; the disk is written
// only by Save().
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/core/json/JsonValue.h"

namespace Tamsel::Saving {

class ISaveFile {
public:
    virtual ~ISaveFile() = default;

    /// The file the store lives in.
    virtual const std::filesystem::path& FilePath() const = 0;
    virtual bool ContainsKey(std::string_view key) const = 0;
    /// Reads the file.
    virtual void Load() = 0;
    virtual float Load(std::string_view key, float defaultValue) const = 0;
    virtual int Load(std::string_view key, int defaultValue) const = 0;
    virtual std::string Load(std::string_view key, const std::string& defaultValue) const = 0;
    virtual void Remove(std::string_view key) = 0;
    /// Writes the file; true on success.
    virtual bool Save() = 0;
    /// Sets an entry in memory.
    virtual void Save(std::string_view key, const Json::JsonValue& value) = 0;
};

}  // namespace Tamsel::Saving
