// The track builder's sounds: pieces grabbed, placed and deleted by their
// tray, terrain painted by its type, the holo guide, the name wheels under
// one spin loop (stopped when the third wheel has slowed down), the terrain
// sprout loop and the builder's other moments. Clean-up stops both loops,
// so leaving the builder never leaves one running.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/players/EventSFXPlayer.h"
#include "game/builder/IBuilderModeSFXPlayer.h"

namespace Tamsel::Racing {
class BuilderModeContext;
class GridTrayMappingDataAsset;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Audio {

class BuilderModeSFXPlayer : public EventSFXPlayer<BuilderModeAudioEvents>, public IBuilderModeSFXPlayer {
public:
    static constexpr std::string_view LOOPING_NAME_SPIN = "LoopingNameSpin";
    static constexpr std::string_view LOOPING_TERRAIN_SPROUT = "LoopingTerrainSprout";
    static constexpr int NUMBER_OF_WORD_WHEELS = 3;

    /// Reads a grid object's item id. The grid layer stands above the sounds,
    /// so it installs the reader; without one every piece is of no tray.
    using ItemIdReader = std::function<std::string(const GridObject*)>;
    static ItemIdReader& GridObjectItemIdReader();

    BuilderModeSFXPlayer();
    ~BuilderModeSFXPlayer() override;

    /// Registers the handler, finds the builder's context and reads the tray mapping.
    void Initialize() override;
    /// Stops both loops without fade-out, drops the context and removes the handler.
    void CleanUp() override;

    /// Uses another tray mapping (a test's, or a mode's own).
    void SetTrayMapping(std::shared_ptr<const GridTrayMappingDataAsset> mapping);
    int WheelSlowingDownCounter() const { return m_WheelSlowingDownCounter; }

protected:
    void OnEventReceived(BuilderModeAudioEvents& audioEvent) override;

private:
    int TrayTypeOf(const GridObject* gridObject) const;
    void StopAllLoopingSFX();

    Engine::Ref<BuilderModeContext> m_BuilderModeContext;
    std::shared_ptr<const GridTrayMappingDataAsset> m_TrayMapping;
    int m_WheelSlowingDownCounter = 0;  // wheels slowed down under the current spin
};

}  // namespace Tamsel::Racing::Audio
