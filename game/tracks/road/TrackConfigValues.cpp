/*
 * Keeps the one shared settings asset and describes its fields and type to the content system. The
 * holder starts out null, SetInstance fills or empties it, and GetInstance hands out shared
 * ownership of whatever it holds.
 */
#include "game/tracks/road/TrackConfigValues.h"

#include "engine/Application.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"

namespace Tamsel::Racing {

namespace {

// Both statics are set up on the first call, so the reset hook is added just once. Returning a
// reference lets SetInstance assign through it.
std::shared_ptr<const TrackConfigValues>& TrackConfigValuesInstance() {
    static std::shared_ptr<const TrackConfigValues> s_Instance;
    static const bool s_HookAdded = [] {
        // A reset drops only this holder's share; code still holding a pointer from GetInstance
        // keeps its asset.
        Engine::Application::AddResetHook("TrackConfigValues", [] { s_Instance.reset(); });
        return true;
    }();
    (void)s_HookAdded;
    return s_Instance;
}

}  // namespace

// The names are separate strings, so renaming a member leaves its field name unchanged.
void TrackConfigValues::DescribeFields(Engine::FieldTable<TrackConfigValues>& f) {
    f.Field("m_NormalHandleSize", &TrackConfigValues::m_NormalHandleSize);
    f.Field("m_NormalLabelColour", &TrackConfigValues::m_NormalLabelColour);
    f.Field("m_NormalLabelFontSize", &TrackConfigValues::m_NormalLabelFontSize);
    f.Field("m_BezierLabelColour", &TrackConfigValues::m_BezierLabelColour);
    f.Field("m_BezierLabelFontSize", &TrackConfigValues::m_BezierLabelFontSize);
    f.Field("m_PathTargetOffset", &TrackConfigValues::m_PathTargetOffset);
    f.Field("m_PathLookAt", &TrackConfigValues::m_PathLookAt);
    f.Field("m_PathSpeed", &TrackConfigValues::m_PathSpeed);
    f.Field("m_PathStartEndDistance", &TrackConfigValues::m_PathStartEndDistance);
    f.Field("m_PathFOV", &TrackConfigValues::m_PathFOV);
}

std::shared_ptr<const TrackConfigValues> TrackConfigValues::GetInstance() { return TrackConfigValuesInstance(); }

void TrackConfigValues::SetInstance(std::shared_ptr<const TrackConfigValues> instance) {
    TrackConfigValuesInstance() = std::move(instance);
}

void TrackConfigValues::RegisterType() {
    Engine::TypeRegistry::Register<TrackConfigValues, Engine::DataAsset>("Tamsel.Racing.TrackConfigValues");
}

}  // namespace Tamsel::Racing
