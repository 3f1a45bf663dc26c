/*
 * Stores one group membership in three encrypted save keys and reads it back. Both constructors
 * declare the keys as encrypted, so an instance can save or load straight away. The configuration
 * keys travel as one comma-joined text, written by Save and split again by Load. The save keys are
 * fixed, so all instances share one stored record and the last Save wins.
 */
#include "framework/telemetry/abtest/ABTestUserGroup.h"

#include "framework/core/saving/SaveManager.h"

namespace Tamsel::ABTesting {

using Tamsel::Saving::SaveManager;

ABTestUserGroup::ABTestUserGroup() { DeclareKeys(); }

ABTestUserGroup::ABTestUserGroup(std::string name, std::string variant, std::vector<std::string> configsAffected)
    : Name(std::move(name)), Variant(std::move(variant)), ConfigsAffected(std::move(configsAffected)) {
    DeclareKeys();
}

void ABTestUserGroup::DeclareKeys() {
    SaveManager* saves = SaveManager::Instance();
    saves->AddEncryptedKey(SaveKeys::Name);
    saves->AddEncryptedKey(SaveKeys::Variant);
    saves->AddEncryptedKey(SaveKeys::ConfigsAffected);
}

std::string ABTestUserGroup::JoinedConfigs() const {
    std::string joined;
    for (std::size_t i = 0; i < ConfigsAffected.size(); ++i) {
        if (i > 0) joined += ',';
        joined += ConfigsAffected[i];
    }
    return joined;
}

void ABTestUserGroup::Save() const {
    SaveManager* saves = SaveManager::Instance();
    saves->Save(SaveKeys::Name, Name);
    saves->Save(SaveKeys::Variant, Variant);
    saves->Save(SaveKeys::ConfigsAffected, JoinedConfigs());
}

void ABTestUserGroup::Load() {
    SaveManager* saves = SaveManager::Instance();
    Name = saves->Load(SaveKeys::Name, "");
    Variant = saves->Load(SaveKeys::Variant, "");
    const std::string joined = saves->Load(SaveKeys::ConfigsAffected, "");
    ConfigsAffected.clear();
    // Without this return the loop would push one empty key for an empty text.
    if (joined.empty()) return;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = joined.find(',', start);
        // For "a,b" the first pass takes "a" and moves start to 2; the second finds no comma, so
        // the count is huge and substr stops at the end of the text, giving "b".
        ConfigsAffected.push_back(joined.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

bool ABTestUserGroup::HasExistingData() {
    const SaveManager* saves = SaveManager::Instance();
    return saves->ContainsEncryptedKey(SaveKeys::Name) && saves->ContainsEncryptedKey(SaveKeys::Variant) &&
           saves->ContainsEncryptedKey(SaveKeys::ConfigsAffected);
}

void ABTestUserGroup::ClearSavedData() {
    SaveManager* saves = SaveManager::Instance();
    saves->Remove(SaveKeys::Name);
    saves->Remove(SaveKeys::Variant);
    saves->Remove(SaveKeys::ConfigsAffected);
    // With the keys gone, Load also empties this object's members.
    Load();
}

}  // namespace Tamsel::ABTesting
