// The save manager's cloud-storage facade over a storage service. The only
// service here is the null one, which stores nothing: it reports the cloud
// available and in sync, holds no key and gives every default back.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tamsel::Saving {

class ICloudStorageService {
public:
    virtual ~ICloudStorageService() = default;

    virtual void Init() = 0;
    virtual void ClearCloudAccount() = 0;
    virtual bool IsCloudAvailable() const = 0;
    virtual bool Sync() = 0;
    virtual bool ContainsKey(std::string_view key) const = 0;
    virtual void Save(std::string_view key, bool value) = 0;
    virtual void Save(std::string_view key, int value) = 0;
    virtual void Save(std::string_view key, float value) = 0;
    virtual void Save(std::string_view key, std::string_view value) = 0;
    virtual bool Load(std::string_view key, bool defaultValue) const = 0;
    virtual int Load(std::string_view key, int defaultValue) const = 0;
    virtual float Load(std::string_view key, float defaultValue) const = 0;
    virtual std::string Load(std::string_view key, std::string_view defaultValue) const = 0;
};

/// Stores nothing.
class DefaultCloudStorageService final : public ICloudStorageService {
public:
    void Init() override {}
    void ClearCloudAccount() override {}
    bool IsCloudAvailable() const override { return true; }
    bool Sync() override { return true; }
    bool ContainsKey(std::string_view) const override { return false; }
    void Save(std::string_view, bool) override {}
    void Save(std::string_view, int) override {}
    void Save(std::string_view, float) override {}
    void Save(std::string_view, std::string_view) override {}
    bool Load(std::string_view, bool defaultValue) const override { return defaultValue; }
    int Load(std::string_view, int defaultValue) const override { return defaultValue; }
    float Load(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string Load(std::string_view, std::string_view defaultValue) const override {
        return std::string(defaultValue);
    }
};

/// Forwards every operation to its service.
class CloudStorage {
public:
    CloudStorage() : m_Service(std::make_unique<DefaultCloudStorageService>()) {}

    void Init() { m_Service->Init(); }
    void ClearCloudAccount() { m_Service->ClearCloudAccount(); }
    bool IsCloudAvailable() const { return m_Service->IsCloudAvailable(); }
    bool Sync() { return m_Service->Sync(); }
    bool ContainsKey(std::string_view key) const { return m_Service->ContainsKey(key); }
    template <typename T>
    void Save(std::string_view key, const T& value) {
        m_Service->Save(key, value);
    }
    template <typename T>
    auto Load(std::string_view key, const T& defaultValue) const {
        return m_Service->Load(key, defaultValue);
    }

private:
    std::unique_ptr<ICloudStorageService> m_Service;
};

}  // namespace Tamsel::Saving
