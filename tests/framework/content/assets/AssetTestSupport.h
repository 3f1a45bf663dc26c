// The fixture of the asset handle tests: a fresh engine with the asset
// types registered, the log captured, and a recorder of handle events.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AssetRequestQueue.h"
#include "engine/Debug.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/Catalogs.h"
#include "framework/content/assets/AssetExceptions.h"
#include "framework/content/assets/AssetHandles.h"
#include "framework/content/assets/AssetTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace AssetTesting {

class AssetTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Assets::RegisterAssetTypes();
        m_Log.emplace();
    }
    void TearDown() override {
        Engine::AssetPack::UnloadAllAssetPacks(true);
        m_Log.reset();
        EngineTest::TearDown();
    }

    Engine::CaptureLogHandler& log() { return m_Log->log(); }

    /// Runs frames until the condition holds (at most `limit`); whether it did.
    static bool FramesUntil(const std::function<bool()>& condition, int limit = 10) {
        for (int i = 0; i < limit && !condition(); ++i) Frame();
        return condition();
    }

private:
    std::optional<Engine::ScopedLogCapture> m_Log;
};

/// Records the events of handles as "<name> <event>", in the order raised.
class EventLog {
public:
    template <typename T>
    void Watch(Tamsel::Assets::IAssetHandle<T>& handle, const std::string& name) {
        Tamsel::Assets::IAssetHandle<>& untyped = handle;
        untyped.Loaded += [this, name](Tamsel::Assets::IAssetHandle<>&) { m_Events.push_back(name + " Loaded"); };
        untyped.Unloaded += [this, name](Tamsel::Assets::IAssetHandle<>&) { m_Events.push_back(name + " Unloaded"); };
        untyped.Disposed += [this, name](Tamsel::Assets::IAssetHandle<>&) { m_Events.push_back(name + " Disposed"); };
        handle.Loaded += [this, name](Tamsel::Assets::IAssetHandle<T>&) { m_Events.push_back(name + " typed Loaded"); };
        handle.Unloaded +=
            [this, name](Tamsel::Assets::IAssetHandle<T>&) { m_Events.push_back(name + " typed Unloaded"); };
        handle.Disposed +=
            [this, name](Tamsel::Assets::IAssetHandle<T>&) { m_Events.push_back(name + " typed Disposed"); };
    }
    void Add(std::string event) { m_Events.push_back(std::move(event)); }
    const std::vector<std::string>& events() const { return m_Events; }
    void Clear() { m_Events.clear(); }

private:
    std::vector<std::string> m_Events;
};

}  // namespace AssetTesting
