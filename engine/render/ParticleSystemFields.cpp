// Reading, writing and copying particle systems in documents: the codecs of
// MinMaxCurve, MinMaxGradient, bursts and the modules, and the component's
// field table. Every read value is checked before it is taken: a value out
// of its range is reported and the member keeps what it had, so a bad
// document gives a system that plays with its defaults instead of one that
// never ends or overflows.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/content/FieldCodecs.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

namespace {

using MainModule = ParticleSystem::MainModule;
using EmissionModule = ParticleSystem::EmissionModule;
using ShapeModule = ParticleSystem::ShapeModule;
using TextureSheetModule = ParticleSystem::TextureSheetAnimationModule;
using ColorOverLifetimeModule = ParticleSystem::ColorOverLifetimeModule;
using SizeOverLifetimeModule = ParticleSystem::SizeOverLifetimeModule;
using TrailModule = ParticleSystem::TrailModule;

// Finite() picks one of these overloads by the member's type. They have to stand above
// ParticleFieldCheck: its call is resolved from what is declared before the template, so a float
// overload added further down would not be found. NaN and both infinities fail.
bool ParticleFinite(float value) { return std::isfinite(value); }
bool ParticleFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool ParticleFinite(const Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
// One bad number in one key fails the whole curve, so Finite() then gives back the whole curve,
// not single keys. A curve without keys passes, which the constant modes rely on.
bool ParticleFinite(const AnimationCurve& curve) {
    for (const Keyframe& k : curve.keys())
        if (!std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inTangent) ||
            !std::isfinite(k.outTangent))
            return false;
    return true;
}
// Colour keys and alpha keys are two separate lists with their own times, so both are walked.
bool ParticleFinite(const Gradient& gradient) {
    for (const GradientColorKey& k : gradient.colorKeys())
        if (!ParticleFinite(k.color) || !std::isfinite(k.time)) return false;
    for (const GradientAlphaKey& k : gradient.alphaKeys())
        if (!std::isfinite(k.alpha) || !std::isfinite(k.time)) return false;
    return true;
}
// Both ends count as inside. NaN fails because each comparison with it is false, so a Range rule
// needs no separate finite check; writing this as !(value < min || value > max) would let NaN
// through.
bool ParticleInRange(float value, float min, float max) { return value >= min && value <= max; }
// The upper bound for rules that only have a lower one. The largest finite float still turns
// +infinity away, since infinity <= max() is false; using infinity() here would accept it.
constexpr float kParticleNoMax = std::numeric_limits<float>::max();  // finite, whatever the size

/// Checks the members a record read against their rules; a member that
/// breaks its rule is reported and given back the value it had before.
template <typename V>
class ParticleFieldCheck {
public:
    // Keeps references only, so both records must outlive the check, and `before` must stay
    // unchanged until the last rule has run, since it is where the replaced values come from.
    ParticleFieldCheck(ReadContext& context, const V& before, V& after)
        : m_Context(context), m_Before(before), m_After(after) {}

    // `ok` is worked out by the caller before the call, from the value just read. A failed rule
    // costs only its own member: with a duration of 0 and loop false read over a new main module,
    // duration goes back to 5 while loop stays false.
    template <typename M>
    void Require(std::string_view name, M V::*member, bool ok, std::string_view rule) {
        if (ok) return;
        // Held until the function returns, so that the report below is made while the context
        // stands at this field.
        auto place = m_Context.AtField(name);
        m_Context.Report(eContentIssue::WrongValue,
                         std::string("must be ") + std::string(rule) + "; the value was left out");
        // The earlier value is put back as it was and is not checked against the rule itself.
        m_After.*member = m_Before.*member;
    }
    template <typename M>
    void Finite(std::string_view name, M V::*member) {
        Require(name, member, ParticleFinite(m_After.*member), "finite");
    }
    void Range(std::string_view name, float V::*member, float min, float max, std::string_view rule) {
        Require(name, member, ParticleInRange(m_After.*member, min, max), rule);
    }
    // For enum members: a value that matches no enumerator is replaced, so later code that
    // switches on the member does not meet an unknown one. The rule text is built from the enum's
    // type, so the report says which set of names applies.
    template <NamedEnum E>
    void Defined(std::string_view name, E V::*member) {
        Require(name, member, EnumIsDefined(m_After.*member), "a value of " + FieldCodecs::TypeName(typeid(E)));
    }
    // Lets a rule that is not a plain range compute its own `ok` for Require. It is the live
    // record, so a member already given back shows its earlier value here.
    const V& value() const { return m_After; }

private:
    ReadContext& m_Context;
    const V& m_Before;
    V& m_After;
};

// The field table of each record, built once.

const FieldTable<MinMaxCurve>& MinMaxCurveFields() {
    // Built by the first call and shared by all later ones; the returned reference stays valid
    // while the program runs. Reading, writing and the defaults in WriteParticleRecord go through
    // this one table, so a member without a line here is neither read nor written.
    static const FieldTable<MinMaxCurve> s_Table = [] {
        FieldTable<MinMaxCurve> f;
        f.Field("mode", &MinMaxCurve::mode);
        f.Field("constantMin", &MinMaxCurve::constantMin);
        f.Field("constantMax", &MinMaxCurve::constantMax);
        f.Field("curveMultiplier", &MinMaxCurve::curveMultiplier);
        f.Field("curve", &MinMaxCurve::curve);
        f.Field("curveMin", &MinMaxCurve::curveMin);
        f.Field("curveMax", &MinMaxCurve::curveMax);
        return f;
    }();
    return s_Table;
}

const FieldTable<MinMaxGradient>& MinMaxGradientFields() {
    static const FieldTable<MinMaxGradient> s_Table = [] {
        FieldTable<MinMaxGradient> f;
        f.Field("mode", &MinMaxGradient::mode);
        f.Field("colorMin", &MinMaxGradient::colorMin);
        f.Field("colorMax", &MinMaxGradient::colorMax);
        f.Field("gradient", &MinMaxGradient::gradient);
        f.Field("gradientMin", &MinMaxGradient::gradientMin);
        f.Field("gradientMax", &MinMaxGradient::gradientMax);
        return f;
    }();
    return s_Table;
}

// `count` is a MinMaxCurve, so in a document it may take any of that type's forms: 30, [10, 20] or
// an object.
const FieldTable<Burst>& BurstFields() {
    static const FieldTable<Burst> s_Table = [] {
        FieldTable<Burst> f;
        f.Field("time", &Burst::time);
        f.Field("count", &Burst::count);
        f.Field("cycleCount", &Burst::cycleCount);
        f.Field("repeatInterval", &Burst::repeatInterval);
        f.Field("probability", &Burst::probability);
        return f;
    }();
    return s_Table;
}

// This table also does the copying of the main module, unlike those of the other modules. A new
// member of MainModule needs a line here, or copies of a system will silently lack it.
const FieldTable<MainModule>& MainModuleFields() {
    static const FieldTable<MainModule> s_Table = [] {
        FieldTable<MainModule> f;
        f.Field("duration", &MainModule::duration);
        f.Field("loop", &MainModule::loop);
        f.Field("prewarm", &MainModule::prewarm);
        f.Field("startDelay", &MainModule::startDelay);
        f.Field("startLifetime", &MainModule::startLifetime);
        f.Field("startSpeed", &MainModule::startSpeed);
        f.Field("startSize3D", &MainModule::startSize3D);
        f.Field("startSize", &MainModule::startSize);
        f.Field("startSizeX", &MainModule::startSizeX);
        f.Field("startSizeY", &MainModule::startSizeY);
        f.Field("startSizeZ", &MainModule::startSizeZ);
        f.Field("startRotation3D", &MainModule::startRotation3D);
        f.Field("startRotation", &MainModule::startRotation);
        f.Field("startRotationX", &MainModule::startRotationX);
        f.Field("startRotationY", &MainModule::startRotationY);
        f.Field("startRotationZ", &MainModule::startRotationZ);
        f.Field("flipRotation", &MainModule::flipRotation);
        f.Field("startColor", &MainModule::startColor);
        f.Field("gravityModifier", &MainModule::gravityModifier);
        f.Field("simulationSpace", &MainModule::simulationSpace);
        f.Field("customSimulationSpace", &MainModule::customSimulationSpace);
        f.Field("simulationSpeed", &MainModule::simulationSpeed);
        f.Field("useUnscaledTime", &MainModule::useUnscaledTime);
        f.Field("scalingMode", &MainModule::scalingMode);
        f.Field("playOnAwake", &MainModule::playOnAwake);
        f.Field("maxParticles", &MainModule::maxParticles);
        f.Field("stopAction", &MainModule::stopAction);
        return f;
    }();
    return s_Table;
}

const FieldTable<EmissionModule>& EmissionModuleFields() {
    static const FieldTable<EmissionModule> s_Table = [] {
        FieldTable<EmissionModule> f;
        f.Field("enabled", &EmissionModule::enabled);
        f.Field("rateOverTime", &EmissionModule::rateOverTime);
        f.Field("rateOverDistance", &EmissionModule::rateOverDistance);
        // The list is read burst by burst through the Burst codec, which applies the Burst rules
        // to each element.
        f.Field("bursts", &EmissionModule::bursts);
        return f;
    }();
    return s_Table;
}

const FieldTable<ShapeModule>& ShapeModuleFields() {
    static const FieldTable<ShapeModule> s_Table = [] {
        FieldTable<ShapeModule> f;
        f.Field("enabled", &ShapeModule::enabled);
        f.Field("shapeType", &ShapeModule::shapeType);
        f.Field("radius", &ShapeModule::radius);
        f.Field("radiusThickness", &ShapeModule::radiusThickness);
        f.Field("angle", &ShapeModule::angle);
        f.Field("arc", &ShapeModule::arc);
        f.Field("length", &ShapeModule::length);
        f.Field("position", &ShapeModule::position);
        f.Field("rotation", &ShapeModule::rotation);
        f.Field("scale", &ShapeModule::scale);
        f.Field("randomDirectionAmount", &ShapeModule::randomDirectionAmount);
        return f;
    }();
    return s_Table;
}

const FieldTable<TextureSheetModule>& TextureSheetModuleFields() {
    static const FieldTable<TextureSheetModule> s_Table = [] {
        FieldTable<TextureSheetModule> f;
        f.Field("enabled", &TextureSheetModule::enabled);
        f.Field("numTilesX", &TextureSheetModule::numTilesX);
        f.Field("numTilesY", &TextureSheetModule::numTilesY);
        f.Field("startFrame", &TextureSheetModule::startFrame);
        f.Field("frameOverTime", &TextureSheetModule::frameOverTime);
        f.Field("cycleCount", &TextureSheetModule::cycleCount);
        return f;
    }();
    return s_Table;
}

const FieldTable<ColorOverLifetimeModule>& ColorOverLifetimeModuleFields() {
    static const FieldTable<ColorOverLifetimeModule> s_Table = [] {
        FieldTable<ColorOverLifetimeModule> f;
        f.Field("enabled", &ColorOverLifetimeModule::enabled);
        f.Field("color", &ColorOverLifetimeModule::color);
        return f;
    }();
    return s_Table;
}

const FieldTable<SizeOverLifetimeModule>& SizeOverLifetimeModuleFields() {
    static const FieldTable<SizeOverLifetimeModule> s_Table = [] {
        FieldTable<SizeOverLifetimeModule> f;
        f.Field("enabled", &SizeOverLifetimeModule::enabled);
        f.Field("size", &SizeOverLifetimeModule::size);
        return f;
    }();
    return s_Table;
}

const FieldTable<TrailModule>& TrailModuleFields() {
    static const FieldTable<TrailModule> s_Table = [] {
        FieldTable<TrailModule> f;
        f.Field("enabled", &TrailModule::enabled);
        f.Field("ratio", &TrailModule::ratio);
        f.Field("lifetime", &TrailModule::lifetime);
        return f;
    }();
    return s_Table;
}

// The rules of each record's members.

void CheckParticleFields(ParticleFieldCheck<MinMaxCurve>& c) {
    // These rules run only for the object form. The number and [min, max] forms make their own
    // finite checks in Read and set the mode through the constructor.
    c.Defined("mode", &MinMaxCurve::mode);
    c.Finite("constantMin", &MinMaxCurve::constantMin);
    c.Finite("constantMax", &MinMaxCurve::constantMax);
    c.Finite("curveMultiplier", &MinMaxCurve::curveMultiplier);
    c.Finite("curve", &MinMaxCurve::curve);
    c.Finite("curveMin", &MinMaxCurve::curveMin);
    c.Finite("curveMax", &MinMaxCurve::curveMax);
}

void CheckParticleFields(ParticleFieldCheck<MinMaxGradient>& c) {
    c.Defined("mode", &MinMaxGradient::mode);
    c.Finite("colorMin", &MinMaxGradient::colorMin);
    c.Finite("colorMax", &MinMaxGradient::colorMax);
    c.Finite("gradient", &MinMaxGradient::gradient);
    c.Finite("gradientMin", &MinMaxGradient::gradientMin);
    c.Finite("gradientMax", &MinMaxGradient::gradientMax);
}

// `count` has no rule here because the MinMaxCurve codec has already checked it by the time this
// runs.
void CheckParticleFields(ParticleFieldCheck<Burst>& c) {
    c.Range("time", &Burst::time, 0.0f, kParticleNoMax, "0 or more");
    // 0 is a valid value with its own meaning, so only negative counts are refused.
    c.Require("cycleCount", &Burst::cycleCount, c.value().cycleCount >= 0, "0 (for ever) or more");
    // The floor keeps the interval above zero, so that a repeating burst moves forward in time
    // with each cycle. A document's 0 is refused and a new burst keeps 0.01.
    c.Range("repeatInterval", &Burst::repeatInterval, 0.0001f, kParticleNoMax, "at least 0.0001 seconds");
    c.Range("probability", &Burst::probability, 0.0f, 1.0f, "between 0 and 1");
}

// The curves and the start colour are missing here on purpose: their codecs check them while the
// table is read. Only plain numbers and enums are left to rule on.
void CheckParticleFields(ParticleFieldCheck<MainModule>& c) {
    // A cycle must have a length, above all for a looping system, where it is what separates one
    // round from the next. 0 and negative values are refused along with NaN.
    c.Range("duration", &MainModule::duration, 0.05f, kParticleNoMax, "at least 0.05 seconds");
    c.Range("flipRotation", &MainModule::flipRotation, 0.0f, 1.0f, "between 0 and 1");
    c.Defined("simulationSpace", &MainModule::simulationSpace);
    // 0 is allowed and makes the system's time stand still.
    c.Range("simulationSpeed", &MainModule::simulationSpeed, 0.0f, 100.0f, "between 0 and 100");
    c.Defined("scalingMode", &MainModule::scalingMode);
    // Both limits are included: 0 and 100000 are taken, while 100001 is reported and a new system
    // keeps 1000. The rule text is made from the same constant, so the two cannot drift apart.
    c.Require("maxParticles", &MainModule::maxParticles,
              c.value().maxParticles >= 0 && c.value().maxParticles <= ParticleSystem::MAX_PARTICLES,
              "between 0 and " + std::to_string(ParticleSystem::MAX_PARTICLES));
    c.Defined("stopAction", &MainModule::stopAction);
}

void CheckParticleFields(ParticleFieldCheck<EmissionModule>&) {}  // its values check themselves

// Sizes that must not be negative and fractions get a range. Angle, arc, length and the three
// vectors need only be finite, so negative values are taken for them.
void CheckParticleFields(ParticleFieldCheck<ShapeModule>& c) {
    c.Defined("shapeType", &ShapeModule::shapeType);
    c.Range("radius", &ShapeModule::radius, 0.0f, kParticleNoMax, "0 or more");
    c.Range("radiusThickness", &ShapeModule::radiusThickness, 0.0f, 1.0f, "between 0 and 1");
    c.Finite("angle", &ShapeModule::angle);
    c.Finite("arc", &ShapeModule::arc);
    c.Finite("length", &ShapeModule::length);
    c.Finite("position", &ShapeModule::position);
    c.Finite("rotation", &ShapeModule::rotation);
    c.Finite("scale", &ShapeModule::scale);
    c.Range("randomDirectionAmount", &ShapeModule::randomDirectionAmount, 0.0f, 1.0f, "between 0 and 1");
}

// A sheet needs at least one column and one row to have a frame at all. Unlike in a burst, a
// cycleCount of 0 has no special meaning here and is refused.
void CheckParticleFields(ParticleFieldCheck<TextureSheetModule>& c) {
    c.Require("numTilesX", &TextureSheetModule::numTilesX, c.value().numTilesX >= 1, "1 or more");
    c.Require("numTilesY", &TextureSheetModule::numTilesY, c.value().numTilesY >= 1, "1 or more");
    c.Require("cycleCount", &TextureSheetModule::cycleCount, c.value().cycleCount >= 1, "1 or more");
}

// Empty but needed: ReadParticleRecord calls CheckParticleFields for every record type, and these
// two would not compile without an overload. Their only value besides `enabled` is checked by its
// own codec.
void CheckParticleFields(ParticleFieldCheck<ColorOverLifetimeModule>&) {}
void CheckParticleFields(ParticleFieldCheck<SizeOverLifetimeModule>&) {}

void CheckParticleFields(ParticleFieldCheck<TrailModule>& c) {
    c.Range("ratio", &TrailModule::ratio, 0.0f, 1.0f, "between 0 and 1");
}

/// A record: its fields over what `out` holds, checked, then taken.
template <typename V>
bool ReadParticleRecord(const nlohmann::json& json, V& out, ReadContext& context, const FieldTable<V>& table) {
    // Only a value of the wrong kind fails the record as a whole, and then `out` is left
    // untouched. Trouble with single members is reported, yet the record still counts as read.
    if (!json.is_object()) {
        FieldCodecs::ReportWrongType(context, "an object", json);
        return false;
    }
    // Starts from what `out` holds, so members the document does not mention keep their values.
    // For {"radius": -2, "arc": 90} over a new shape, the copy first gets radius -2, the check
    // puts back 1, and the result has radius 1, arc 90 and all else unchanged.
    V value = out;
    table.Read(value, json, context);
    // `out` serves as the "before" record, so it must not be assigned until the checks are done.
    ParticleFieldCheck<V> check(context, out, value);
    CheckParticleFields(check);
    out = std::move(value);
    return true;
}

/// A record's fields, those that hold a new record's values left out when the context asks.
template <typename V>
nlohmann::json WriteParticleRecord(const V& value, WriteContext& context, const FieldTable<V>& table) {
    // There is one such object per record type, built on the first write from that call's table,
    // so a type must always be passed the same table. It is written with no defaults to compare
    // against, which keeps every field in it.
    static const nlohmann::json s_Defaults = [&table] {
        WriteContext plain("", {}, false, false);
        return table.Write(V{}, plain, nullptr);
    }();
    // Leaving a field out loses nothing when the document is read over a new record, because that
    // record already holds the same value.
    return table.Write(value, context, context.omitDefaults() ? &s_Defaults : nullptr);
}

// Tells whether the short forms would lose anything: they have no room for a multiplier or for
// curve keys, even keys the current mode does not use. The mode itself is left to the caller.
bool IsPlainCurve(const MinMaxCurve& value) {
    return value.curveMultiplier == 1.0f && value.curve.length() == 0 && value.curveMin.length() == 0 &&
           value.curveMax.length() == 0;
}

// Gradients are compared by their written form against that of a new Gradient, both made with the
// same context so that equal gradients give equal output. The two colours must match as well,
// since reading a single colour sets both.
bool IsPlainGradient(const MinMaxGradient& value, WriteContext& context) {
    const nlohmann::json none = FieldCodec<Gradient>::Write(Gradient(), context);
    auto same = [&](const Gradient& g) { return FieldCodec<Gradient>::Write(g, context) == none; };
    return value.mode == ParticleSystemGradientMode::Color && value.colorMin == value.colorMax &&
           same(value.gradient) && same(value.gradientMin) && same(value.gradientMax);
}

}  // namespace

// --- MinMaxCurve: a number, [min, max] or an object of its fields.

bool FieldCodec<MinMaxCurve>::Read(const nlohmann::json& json, MinMaxCurve& out, ReadContext& context) {
    // Strings are handed to the float codec too, which decides whether to accept them; whatever
    // number comes out must still be finite.
    if (json.is_number() || json.is_string()) {
        float value = 0.0f;
        if (!FieldCodec<float>::Read(json, value, context)) return false;
        if (!std::isfinite(value)) {
            context.Report(eContentIssue::WrongValue, "must be finite; the value was left out");
            return false;
        }
        // Replaces the whole curve rather than merging: 3 gives Constant mode with both constants
        // 3, multiplier 1 and no keys, whatever `out` held before.
        out = MinMaxCurve(value);
        return true;
    }
    if (json.is_array()) {
        // Both bounds are collected first, so a bad second element leaves `out` as it was instead
        // of half changed.
        float bounds[2] = {};
        if (json.size() != 2) {
            FieldCodecs::ReportWrongType(context, "a number, [min, max] or an object", json);
            return false;
        }
        for (std::size_t i = 0; i < 2; ++i) {
            // Lives for one pass of the loop, so a report made in it belongs to this element.
            auto place = context.AtIndex(i);
            if (!FieldCodec<float>::Read(json[i], bounds[i], context)) return false;
            if (!std::isfinite(bounds[i])) {
                context.Report(eContentIssue::WrongValue, "must be finite; the value was left out");
                return false;
            }
        }
        // [2, 5] becomes the TwoConstants mode with constantMin 2 and constantMax 5.
        out = MinMaxCurve(bounds[0], bounds[1]);
        return true;
    }
    // Anything else ends here; null or a boolean is then reported as not being an object. Objects
    // merge: {"constantMax": 3} over a curve made from 5 leaves constantMin at 5 and the mode as
    // it was.
    return ReadParticleRecord(json, out, context, MinMaxCurveFields());
}

nlohmann::json FieldCodec<MinMaxCurve>::Write(const MinMaxCurve& value, WriteContext& context) {
    // The shortest form that reads back the same is chosen. A constant whose two bounds differ,
    // such as 5 after setConstant(3) (min 5, max 3), goes out as an object, because the number 3
    // would read back with min 3. Two equal constants stay an array, which keeps the TwoConstants
    // mode.
    if (IsPlainCurve(value)) {
        if (value.mode == ParticleSystemCurveMode::Constant && value.constantMin == value.constantMax)
            return FieldCodecs::FloatToJson(value.constantMax);
        if (value.mode == ParticleSystemCurveMode::TwoConstants)
            return nlohmann::json::array(
                {FieldCodecs::FloatToJson(value.constantMin), FieldCodecs::FloatToJson(value.constantMax)});
    }
    return WriteParticleRecord(value, context, MinMaxCurveFields());
}

void FieldCodec<MinMaxCurve>::Copy(const MinMaxCurve& from, MinMaxCurve& to, CopyContext&) { to = from; }

// --- MinMaxGradient: a colour or an object of its fields.

bool FieldCodec<MinMaxGradient>::Read(const nlohmann::json& json, MinMaxGradient& out, ReadContext& context) {
    // An array here is always one colour, never a pair; two colours need the object form.
    if (json.is_array()) {
        Color color;
        if (!FieldCodec<Color>::Read(json, color, context)) return false;
        if (!ParticleFinite(color)) {
            context.Report(eContentIssue::WrongValue, "must be finite; the value was left out");
            return false;
        }
        // As with a number for a curve, this resets the mode and drops any gradients held before.
        out = MinMaxGradient(color);
        return true;
    }
    return ReadParticleRecord(json, out, context, MinMaxGradientFields());
}

nlohmann::json FieldCodec<MinMaxGradient>::Write(const MinMaxGradient& value, WriteContext& context) {
    // The short form is used for any single colour, since it holds everything a plain gradient
    // has.
    if (IsPlainGradient(value, context)) return FieldCodec<Color>::Write(value.colorMax, context);
    return WriteParticleRecord(value, context, MinMaxGradientFields());
}

void FieldCodec<MinMaxGradient>::Copy(const MinMaxGradient& from, MinMaxGradient& to, CopyContext&) { to = from; }

// --- Bursts and modules: objects of their fields.

#define ENGINE_PARTICLE_RECORD_CODEC_(Type, Table)                                             \
    bool FieldCodec<Type>::Read(const nlohmann::json& json, Type& out, ReadContext& context) { \
        return ReadParticleRecord(json, out, context, Table());                                \
    }                                                                                          \
    nlohmann::json FieldCodec<Type>::Write(const Type& value, WriteContext& context) {         \
        return WriteParticleRecord(value, context, Table());                                   \
    }
// Gives each type its Read and Write over its own table. Copy stays outside the macro because the
// main module's differs from the rest.
ENGINE_PARTICLE_RECORD_CODEC_(Burst, BurstFields)
ENGINE_PARTICLE_RECORD_CODEC_(MainModule, MainModuleFields)
ENGINE_PARTICLE_RECORD_CODEC_(EmissionModule, EmissionModuleFields)
ENGINE_PARTICLE_RECORD_CODEC_(ShapeModule, ShapeModuleFields)
ENGINE_PARTICLE_RECORD_CODEC_(TextureSheetModule, TextureSheetModuleFields)
ENGINE_PARTICLE_RECORD_CODEC_(ColorOverLifetimeModule, ColorOverLifetimeModuleFields)
ENGINE_PARTICLE_RECORD_CODEC_(SizeOverLifetimeModule, SizeOverLifetimeModuleFields)
ENGINE_PARTICLE_RECORD_CODEC_(TrailModule, TrailModuleFields)
#undef ENGINE_PARTICLE_RECORD_CODEC_

void FieldCodec<Burst>::Copy(const Burst& from, Burst& to, CopyContext&) { to = from; }
// Goes field by field with the context instead of assigning, because the Ref in
// customSimulationSpace may need to point elsewhere in the copy. A plain assignment would leave it
// on the original's transform.
void FieldCodec<MainModule>::Copy(const MainModule& from, MainModule& to, CopyContext& context) {
    MainModuleFields().Copy(from, to, context);  // a custom simulation space inside the copy is the copy's
}
// Assignment copies the burst list too, so the two systems can change their bursts independently.
void FieldCodec<EmissionModule>::Copy(const EmissionModule& from, EmissionModule& to, CopyContext&) { to = from; }
void FieldCodec<ShapeModule>::Copy(const ShapeModule& from, ShapeModule& to, CopyContext&) { to = from; }
void FieldCodec<TextureSheetModule>::Copy(const TextureSheetModule& from, TextureSheetModule& to, CopyContext&) {
    to = from;
}
void FieldCodec<ColorOverLifetimeModule>::Copy(const ColorOverLifetimeModule& from, ColorOverLifetimeModule& to,
                                               CopyContext&) {
    to = from;
}
void FieldCodec<SizeOverLifetimeModule>::Copy(const SizeOverLifetimeModule& from, SizeOverLifetimeModule& to,
                                              CopyContext&) {
    to = from;
}
void FieldCodec<TrailModule>::Copy(const TrailModule& from, TrailModule& to, CopyContext&) { to = from; }

// --- The component.

void DescribeParticleSystemFields(FieldTable<ParticleSystem>& f) {
    // The modules are private, so they are registered as getter and setter pairs over the
    // accessors. The spelled-out reference return type matters: without it each getter would
    // return a copy of the module. The live state (particles, clock, playing or paused) is not in
    // this table, so documents carry only the settings.
    f.Property(
        "main", [](const ParticleSystem& p) -> const MainModule& { return p.main(); },
        [](ParticleSystem& p, MainModule value) { p.main() = std::move(value); });
    f.Property(
        "emission", [](const ParticleSystem& p) -> const EmissionModule& { return p.emission(); },
        [](ParticleSystem& p, EmissionModule value) { p.emission() = std::move(value); });
    f.Property(
        "shape", [](const ParticleSystem& p) -> const ShapeModule& { return p.shape(); },
        [](ParticleSystem& p, ShapeModule value) { p.shape() = std::move(value); });
    f.Property(
        "textureSheetAnimation",
        [](const ParticleSystem& p) -> const TextureSheetModule& { return p.textureSheetAnimation(); },
        [](ParticleSystem& p, TextureSheetModule value) { p.textureSheetAnimation() = std::move(value); });
    f.Property(
        "colorOverLifetime",
        [](const ParticleSystem& p) -> const ColorOverLifetimeModule& { return p.colorOverLifetime(); },
        [](ParticleSystem& p, ColorOverLifetimeModule value) { p.colorOverLifetime() = std::move(value); });
    f.Property(
        "sizeOverLifetime",
        [](const ParticleSystem& p) -> const SizeOverLifetimeModule& { return p.sizeOverLifetime(); },
        [](ParticleSystem& p, SizeOverLifetimeModule value) { p.sizeOverLifetime() = std::move(value); });
    f.Property(
        "trails", [](const ParticleSystem& p) -> const TrailModule& { return p.trails(); },
        [](ParticleSystem& p, TrailModule value) { p.trails() = std::move(value); });
    // Public members, so plain fields are enough, and neither needs a rule: every value of their
    // types is usable.
    f.Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed);
    f.Field("randomSeed", &ParticleSystem::randomSeed);
}

}  // namespace Engine
