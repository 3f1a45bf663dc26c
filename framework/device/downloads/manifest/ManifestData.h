// One file's entry of a download manifest. The server's entries carry the
// file's content hash and date; the local ones add whether a download is
// under way and whether the file is present. An entry reads from and
// writes to a JSON object whose member names are its fields' names without
// their prefix, in lower case: "hash", "date", "downloading", "exists".
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/core/json/JsonValue.h"

namespace Tamsel::Downloads::Manifest {

class ManifestData {
public:
    /// The characters a field name loses to become a member name.
    static constexpr std::array<char, 2> s_memberVariablePrefix = {'m', '_'};

    ManifestData() = default;
    virtual ~ManifestData() = default;
    ManifestData(const ManifestData&) = default;
    ManifestData& operator=(const ManifestData&) = default;

    /// An entry of this hash and date (what a server manifest holds).
    static std::shared_ptr<ManifestData> Create(std::string hash, std::string date = {});

    const std::string& Hash() const { return _hash; }
    const std::string& Date() const { return _date; }

    /// The members: texts left out when empty, flags always as "True" or "False".
    Json::JsonObjectPtr ToHashtable() const;
    /// Takes every member the object holds that converts; the others stay.
    void ParseHashtable(const Json::JsonObject& ht);
    /// "[ManifestData\n  hash = ...\n  date = ...]".
    std::string ToString() const;

    /// Equal by hash (ordinal: letter case counts); dates and flags are ignored.
    friend bool operator==(const ManifestData& a, const ManifestData& b) { return a._hash == b._hash; }
    /// Two nulls are equal, a null and an entry are not, two entries by hash.
    static bool AreEqual(const ManifestData* a, const ManifestData* b);

protected:
    virtual void WriteMembers(Json::JsonObject& ht) const;
    virtual void ReadMembers(const Json::JsonObject& ht);

private:
    std::string _hash;
    std::string _date;
};

class LocalManifestData : public ManifestData {
public:
    LocalManifestData() = default;
    /// A copy of every member of the record (the flags too, when it is a local one).
    explicit LocalManifestData(const ManifestData& data);

    bool Downloading() const { return _downloading; }
    void SetDownloading(bool value) { _downloading = value; }
    bool Exists() const { return _exists; }
    void SetExists(bool value) { _exists = value; }

    /// Lays every non-empty member of `data` over this entry's.
    void Update(const ManifestData& data);

protected:
    void WriteMembers(Json::JsonObject& ht) const override;
    void ReadMembers(const Json::JsonObject& ht) override;

private:
    bool _downloading = false;
    bool _exists = false;
};

}  // namespace Tamsel::Downloads::Manifest
