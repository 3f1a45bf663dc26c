// A track file as a copied or downloaded file may bring it: any bytes are
// decoded as a track table without a crash, its bounds never make a grid
// wider than the default one, and every object record restores an object to
// finite coordinates or leaves it as it was.
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/grid/GridObject.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridObjectSaveLoadHandler.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    using namespace Tamsel::Racing;
    const Tamsel::Json::JsonObjectPtr table =
        Grids::GridSaveLoadHandler::DecodeTrackText(FuzzTesting::Text(data, size), "fuzz");
    if (!table) return 0;

    static Grids::GridDataManager s_Data;
    s_Data.OverrideWidth = s_Data.LeftOverrideBoundsColumn = s_Data.RightOverrideBoundsColumn = -1;
    s_Data.ReadBounds(*table);
    const int columns = s_Data.DefaultWidthInTiles();
    FUZZ_CHECK(s_Data.OverrideWidth <= columns);
    FUZZ_CHECK(s_Data.OverrideWidth == -1 ||
               s_Data.RightOverrideBoundsColumn - s_Data.LeftOverrideBoundsColumn + 1 == s_Data.OverrideWidth);

    Engine::GameObject* node = Engine::GameObject::Create("FuzzGridObject");
    GridObject* gridObject = node->AddComponent<GridObject>();
    for (const char* member : {"SnappingGridObjects", "FreeformGridObjects"}) {
        const Tamsel::Json::JsonValue* list = table->Find(member);
        const Tamsel::Json::JsonObject* records = list != nullptr ? list->TryObject() : nullptr;
        if (records == nullptr) continue;
        for (const auto& [key, value] : *records) {
            const Tamsel::Json::JsonObject* record = value.TryObject();
            (void)Grids::GridObjectSaveLoadHandler::GetGridObjectID(record);
            if (record == nullptr) continue;
            gridObject->transform()->setPosition(Engine::Vector3::zero);
            Grids::GridObjectSaveLoadHandler::LoadGridObject(gridObject, *record, nullptr);
            const Engine::Vector3 position = gridObject->transform()->position();
            FUZZ_CHECK(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
        }
    }
    Engine::Object::DestroyImmediate(node);  // with the components the records made
    return 0;
}
