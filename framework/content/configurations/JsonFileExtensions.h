// Helpers over configuration documents: comparison by value (the content
// hash ":hash" ignored at the top of objects), deep copies, and the readable
// copy written for the maker's internal devices.
#pragma once

#include <filesystem>
#include <memory>

#include "framework/core/json/JsonFile.h"

namespace Tamsel::Configurations {

class JsonFileExtensions {
public:
    JsonFileExtensions() = delete;

    /// Both missing: equal; one missing: unequal; else their values by value.
    static bool IsEqualByValue(const Tamsel::Json::JsonFile* a, const Tamsel::Json::JsonFile* b);
    /// Same key sets (":hash" ignored on both sides), values equal by value.
    static bool IsEqualByValue(const Tamsel::Json::JsonObject* a, const Tamsel::Json::JsonObject* b);
    /// Equal counts, elements equal by value in order.
    static bool IsEqualByValue(const Tamsel::Json::JsonArray* a, const Tamsel::Json::JsonArray* b);

    /// A copy with its own values; a null document raises ArgumentNullException.
    static std::shared_ptr<Tamsel::Json::JsonFile> Clone(const Tamsel::Json::JsonFile* jsonFile);
    static Tamsel::Json::JsonObjectPtr Clone(const Tamsel::Json::JsonObject& values);
    static Tamsel::Json::JsonArrayPtr Clone(const Tamsel::Json::JsonArray& values);

    /// Writes the values as indented JSON, whole or not at all, when the
    /// storage has room; a null document or path raises ArgumentNullException.
    static void WriteFile(Tamsel::Json::JsonFile* jsonFile, const std::filesystem::path* path);
};

}  // namespace Tamsel::Configurations
