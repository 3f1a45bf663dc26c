/*
 * Keeps one shared list of references to the enabled raycasters; every access first drops entries
 * whose object is gone, so the copy that Raycasters returns holds no nulls.
 */
#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

#include "engine/Object.h"

namespace Engine {

namespace {

std::vector<Ref<BaseRaycaster>>& RaycasterList() {
    static std::vector<Ref<BaseRaycaster>> list;
    std::erase_if(list, [](const Ref<BaseRaycaster>& ref) { return ref.get() == nullptr; });
    return list;
}

}  // namespace

std::vector<BaseRaycaster*> BaseRaycaster::Raycasters() {
    std::vector<BaseRaycaster*> out;
    for (const Ref<BaseRaycaster>& ref : RaycasterList()) out.push_back(ref.get());
    return out;
}

void BaseRaycaster::OnEnable() {
    auto& list = RaycasterList();
    // A repeated enable adds nothing; a raycaster enabled again after OnDisable goes to the end.
    if (std::find(list.begin(), list.end(), Ref<BaseRaycaster>(this)) == list.end()) list.emplace_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(RaycasterList(), Ref<BaseRaycaster>(this)); }

}  // namespace Engine
