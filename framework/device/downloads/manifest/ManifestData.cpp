#include "framework/device/downloads/manifest/ManifestData.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "framework/core/json/NumberText.h"

namespace Tamsel::Downloads::Manifest {

namespace {

// The member names: the fields' names (_hash, _date, _downloading,
// _exists) without the characters of s_memberVariablePrefix, in lower case.
constexpr std::string_view kHash = "hash";
constexpr std::string_view kDate = "date";
constexpr std::string_view kDownloading = "downloading";
constexpr std::string_view kExists = "exists";

/// Any scalar as text; nothing for null, objects and arrays.
std::optional<std::string> TextOf(const Json::JsonValue* value) {
    if (value == nullptr) return std::nullopt;
    if (const auto* text = value->TryString()) return *text;
    if (const auto* flag = value->TryBool()) return std::string(*flag ? "True" : "False");
    if (const auto* integer = value->TryInteger()) return std::to_string(*integer);
    if (const auto* number = value->TryNumber()) return NumberText::FormatRoundTrip(*number);
    return std::nullopt;
}

/// A JSON boolean, or "True"/"False" in any letter case; nothing otherwise.
std::optional<bool> FlagOf(const Json::JsonValue* value) {
    if (value == nullptr) return std::nullopt;
    if (const auto* flag = value->TryBool()) return *flag;
    if (const auto* text = value->TryString()) {
        std::string lower;
        for (char c : *text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "true") return true;
        if (lower == "false") return false;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<ManifestData> ManifestData::Create(std::string hash, std::string date) {
    auto data = std::make_shared<ManifestData>();
    data->_hash = std::move(hash);
    data->_date = std::move(date);
    return data;
}

Json::JsonObjectPtr ManifestData::ToHashtable() const {
    auto ht = Json::MakeObject();
    WriteMembers(*ht);
    return ht;
}

void ManifestData::ParseHashtable(const Json::JsonObject& ht) { ReadMembers(ht); }

void ManifestData::WriteMembers(Json::JsonObject& ht) const {
    if (!_hash.empty()) ht.Set(kHash, _hash);
    if (!_date.empty()) ht.Set(kDate, _date);
}

void ManifestData::ReadMembers(const Json::JsonObject& ht) {
    if (auto text = TextOf(ht.Find(kHash))) _hash = std::move(*text);
    if (auto text = TextOf(ht.Find(kDate))) _date = std::move(*text);
}

std::string ManifestData::ToString() const {
    std::string text = "[ManifestData\n";
    const auto ht = ToHashtable();
    bool first = true;
    for (const auto& [name, value] : *ht) {
        if (!first) text += "\n";
        first = false;
        text += "  " + name + " = " + TextOf(&value).value_or("");
    }
    return text + "]";
}

bool ManifestData::AreEqual(const ManifestData* a, const ManifestData* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return *a == *b;
}

LocalManifestData::LocalManifestData(const ManifestData& data) : ManifestData(data) {
    if (const auto* local = dynamic_cast<const LocalManifestData*>(&data)) {
        _downloading = local->_downloading;
        _exists = local->_exists;
    }
}

void LocalManifestData::Update(const ManifestData& data) {
    const auto mine = ToHashtable();
    const auto theirs = data.ToHashtable();
    for (const auto& [name, value] : *theirs) mine->Set(name, value);
    ParseHashtable(*mine);
}

void LocalManifestData::WriteMembers(Json::JsonObject& ht) const {
    ManifestData::WriteMembers(ht);
    ht.Set(kDownloading, _downloading ? "True" : "False");
    ht.Set(kExists, _exists ? "True" : "False");
}

void LocalManifestData::ReadMembers(const Json::JsonObject& ht) {
    ManifestData::ReadMembers(ht);
    if (const auto flag = FlagOf(ht.Find(kDownloading))) _downloading = *flag;
    if (const auto flag = FlagOf(ht.Find(kExists))) _exists = *flag;
}

}  // namespace Tamsel::Downloads::Manifest
