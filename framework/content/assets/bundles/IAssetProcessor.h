// Work a pack source runs on every asset loaded from its pack, with the pack.
#pragma once

namespace Engine {
class Object;
}

namespace Tamsel::Assets::Bundles {

class IAssetProcessor {
public:
    virtual ~IAssetProcessor() = default;
    virtual void Process(Engine::Object* asset, Engine::Object* source) = 0;
};

}  // namespace Tamsel::Assets::Bundles
