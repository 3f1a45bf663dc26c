/*
 * Lists the baker's four fields by name for the content system's field table; each text is a key
 * of its own, separate from the member it points to.
 */
#include "tools/capture/BakedFBXMaker.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderAssets.h"

namespace Tamsel::Racing {

void BakedFBXMaker::DescribeFields(Engine::FieldTable<BakedFBXMaker>& f) {
    f.Field("m_Name", &BakedFBXMaker::m_Name);
    f.Field("m_MeshFilters", &BakedFBXMaker::m_MeshFilters);
    f.Field("m_MeshLocation", &BakedFBXMaker::m_MeshLocation);
    f.Field("m_Mesh", &BakedFBXMaker::m_Mesh);
}

}  // namespace Tamsel::Racing
