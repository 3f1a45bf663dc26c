/*
 * Turns layer names into indices and masks in one pass and keeps the result in a static optional.
 * The first call to any of the public accessors triggers the build; later calls reuse it until an
 * engine reset empties it. A missing name does not stop the build: it lowers a shared flag, which
 * Verify reports.
 */
#include "game/stadium/sandbox/utilities/LayerConstants.h"

#include <optional>

#include "engine/Application.h"
#include "engine/LayerMask.h"
#include "framework/core/logging/Detamsel.h"

namespace KOVA {

namespace {

struct Tables {
    LayerConstants::LayerIndices Layers;
    LayerConstants::LayerMaskValues Masks;
    bool Complete = true;
};

int IndexOf(std::string_view name, bool& complete) {
    const int index = Engine::LayerMask::NameToLayer(name);
    if (index < 0) {
        // The flag is only ever lowered, so one missing name among the eight keeps it false
        // whatever follows.
        complete = false;
        Tamsel::Debugging::Detamsel::LogErrorFormat(
            LayerConstants::LOG_TAG,
            "[LayerConstants] The layer \"{0}\" is missing from the layer set-up; its casts hit nothing.", name);
    }
    return index;
}

// Shifting by a negative index is undefined in C++, so a missing layer becomes 0; index 8, for
// example, gives 256.
int MaskOf(int index) { return index < 0 ? 0 : 1 << index; }

Tables Build() {
    using Names = LayerConstants::LayerNames;
    Tables tables;
    bool& complete = tables.Complete;
    auto& layers = tables.Layers;
    layers.DEFAULT = IndexOf(Names::DEFAULT, complete);
    layers.UI = IndexOf(Names::UI, complete);
    layers.TERRAIN = IndexOf(Names::TERRAIN, complete);
    layers.OBSTACLES = IndexOf(Names::OBSTACLES, complete);
    layers.COLLISION_DETECTION = IndexOf(Names::COLLISION_DETECTION, complete);
    layers.DETECTION = IndexOf(Names::DETECTION, complete);
    layers.TOUCH_CAST_DETECTION = IndexOf(Names::TOUCH_CAST_DETECTION, complete);
    auto& masks = tables.Masks;
    masks.DEFAULT = MaskOf(layers.DEFAULT);
    masks.TERRAIN = MaskOf(layers.TERRAIN);
    masks.OBSTACLES = MaskOf(layers.OBSTACLES);
    masks.COLLISION_DETECTION = MaskOf(layers.COLLISION_DETECTION);
    masks.DETECTION = MaskOf(layers.DETECTION);
    masks.TOUCH_CAST_DETECTION = MaskOf(layers.TOUCH_CAST_DETECTION);
    // This layer's index is not kept, only its mask; the UI layer is the reverse, with an index
    // but no mask.
    masks.CAMERA_ZONE_DETECTION = MaskOf(IndexOf(Names::CAMERA_ZONE_DETECTION, complete));
    return tables;
}

const Tables& LayerTables() {
    static std::optional<Tables> s_Tables;
    if (!s_Tables) {
        Engine::Application::AddResetHook("KOVA.LayerConstants", [] { s_Tables.reset(); });
        s_Tables = Build();
    }
    // The reference points into the optional, so it must not be held across an engine reset, which
    // destroys the tables.
    return *s_Tables;
}

}  // namespace

const LayerConstants::LayerIndices& LayerConstants::Layers() { return LayerTables().Layers; }

const LayerConstants::LayerMaskValues& LayerConstants::LayerMasks() { return LayerTables().Masks; }

bool LayerConstants::Verify() { return LayerTables().Complete; }

}  // namespace KOVA
