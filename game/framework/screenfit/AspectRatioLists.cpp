/*
 * Picks one authored list by the device's aspect and writes its positions or scales to the listed
 * objects. Both components go through AspectListsBest, which first makes sure the 4:3 and 3:2
 * lists exist, then lets BestIndex compare truncated ratios. Only the chosen list is applied;
 * values are not blended between lists.
 */
#include "game/framework/screenfit/AspectRatioLists.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::Racing {

namespace {

/// Appends an empty list of that aspect when none has it.
template <typename List>
void AspectListsEnsure(std::vector<List>& lists, Engine::Vector2Int aspect) {
    // Returning on a match keeps repeated calls from growing the vector.
    for (const List& list : lists)
        if (list.AspectRatio == aspect) return;
    List added;
    added.AspectRatio = aspect;
    lists.push_back(std::move(added));
}

/// The list to apply after the 4:3 and 3:2 lists are ensured, or null.
template <typename List>
List* AspectListsBest(std::vector<List>& lists) {
    // An appended list is empty yet still takes part in the choice: with only 16:9 authored and a
    // device at 1.5, the empty 3:2 list wins and the objects stay as they are. Both calls can
    // reallocate the vector, so the element pointer is taken after them.
    AspectListsEnsure(lists, AspectRatioListChoice::IPAD_ASPECT);
    AspectListsEnsure(lists, AspectRatioListChoice::IPHONE4_ASPECT);
    std::vector<Engine::Vector2Int> aspects;
    aspects.reserve(lists.size());
    for (const List& list : lists) aspects.push_back(list.AspectRatio);
    const int best = AspectRatioListChoice::BestIndex(aspects, AspectRatioListChoice::DeviceAspect());
    return best < 0 ? nullptr : &lists[static_cast<std::size_t>(best)];
}

}  // namespace

float AspectRatioListChoice::Truncate(float ratio) {
    // NaN and infinity become 0, so the comparisons in BestIndex work on finite ratios.
    if (!std::isfinite(ratio)) return 0.0f;
    // 4:3 is 1.33333..., times 1000 and floored is 1333, giving 1.333.
    return std::floor(ratio * ASPECT_RATIO_DECIMAL_PRECISION) / ASPECT_RATIO_DECIMAL_PRECISION;
}

float AspectRatioListChoice::Truncate(Engine::Vector2Int aspect) {
    if (aspect.y == 0) return 0.0f;
    return Truncate(static_cast<float>(aspect.x) / static_cast<float>(aspect.y));
}

// One pass tracks both the widest fitting list and the narrowest of all. For 16:9, 4:3 and 3:2
// (1.777, 1.333, 1.5), a device at 1.6 gets index 2; a device at 1.2 fits none and gets the
// narrowest, index 1. The strict comparisons keep the earlier list on a tie.
int AspectRatioListChoice::BestIndex(const std::vector<Engine::Vector2Int>& aspects, float deviceAspect) {
    int narrowest = -1;
    int best = -1;
    float narrowestRatio = 0.0f;
    float bestRatio = 0.0f;
    for (int i = 0; i < static_cast<int>(aspects.size()); ++i) {
        const float r = Truncate(aspects[static_cast<std::size_t>(i)]);
        if (narrowest < 0 || r < narrowestRatio) {
            narrowest = i;
            narrowestRatio = r;
        }
        if (r <= deviceAspect && (best < 0 || r > bestRatio)) {
            best = i;
            bestRatio = r;
        }
    }
    return best >= 0 ? best : narrowest;
}

float AspectRatioListChoice::DeviceAspect() {
    const Engine::Camera* camera =
        Cameras::CameraManager::IsInstanceNull() ? nullptr : Cameras::CameraManager::Instance()->MainCamera();
    if (camera) return Truncate(camera->aspect());
    const int height = Engine::Screen::height();
    // Without a usable height the aspect is 0, which leads BestIndex to the narrowest list.
    return height > 0 ? Truncate(static_cast<float>(Engine::Screen::width()) / static_cast<float>(height)) : 0.0f;
}

void PositionByAspectRatio::Awake() {
    if (m_RepositionOnAwake) Reposition();
}

// Sets absolute local positions, so calling it again at the same aspect gives the same layout.
// Entries without an object are skipped.
void PositionByAspectRatio::Reposition() {
    AspectRatioList* list = AspectListsBest(m_AspectRatioLists);
    if (!list) return;
    for (const SceneNodePosition& entry : list->ObjectPositions)
        if (entry.ObjectToReposition) entry.ObjectToReposition->transform()->setLocalPosition(entry.Position);
}

void ScaleByAspectRatio::Rescale() {
    AspectRatioList* list = AspectListsBest(m_AspectRatioLists);
    if (!list) return;
    for (const SceneNodeScale& entry : list->ObjectScales)
        if (entry.ObjectToScale) entry.ObjectToScale->transform()->setLocalScale(entry.Scale);
}

void PositionByAspectRatio::SceneNodePosition::DescribeFields(Engine::FieldTable<SceneNodePosition>& f) {
    f.Field("ObjectToReposition", &SceneNodePosition::ObjectToReposition);
    f.Field("Position", &SceneNodePosition::Position);
}

void PositionByAspectRatio::AspectRatioList::DescribeFields(Engine::FieldTable<AspectRatioList>& f) {
    f.Field("AspectRatio", &AspectRatioList::AspectRatio);
    f.Field("ObjectPositions", &AspectRatioList::ObjectPositions);
}

void PositionByAspectRatio::DescribeFields(Engine::FieldTable<PositionByAspectRatio>& f) {
    f.Field("m_RepositionOnAwake", &PositionByAspectRatio::m_RepositionOnAwake);
    f.Field("m_AspectRatioLists", &PositionByAspectRatio::m_AspectRatioLists);
}

void ScaleByAspectRatio::SceneNodeScale::DescribeFields(Engine::FieldTable<SceneNodeScale>& f) {
    f.Field("ObjectToScale", &SceneNodeScale::ObjectToScale);
    f.Field("Scale", &SceneNodeScale::Scale);
}

void ScaleByAspectRatio::AspectRatioList::DescribeFields(Engine::FieldTable<AspectRatioList>& f) {
    f.Field("AspectRatio", &AspectRatioList::AspectRatio);
    f.Field("ObjectScales", &AspectRatioList::ObjectScales);
}

// There is no awake switch to describe here, because this component rescales on every Awake.
void ScaleByAspectRatio::DescribeFields(Engine::FieldTable<ScaleByAspectRatio>& f) {
    f.Field("m_AspectRatioLists", &ScaleByAspectRatio::m_AspectRatioLists);
}

}  // namespace Tamsel::Racing
