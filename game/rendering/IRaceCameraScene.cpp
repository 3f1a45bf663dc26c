/*
 * Keeps one pointer it does not own to the scene answer; each set replaces the last.
 */
#include "game/rendering/IRaceCameraScene.h"

namespace Tamsel::Racing {

namespace {
const IRaceCameraScene* s_Scene = nullptr;
}  // namespace

void SetRaceCameraScene(const IRaceCameraScene* scene) { s_Scene = scene; }
const IRaceCameraScene* RaceCameraScene() { return s_Scene; }

}  // namespace Tamsel::Racing
