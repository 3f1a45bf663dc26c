/*
 * Draws the time-scale, quality and texture-report buttons, and pushes the chosen time scale to
 * the engine. A button press only stores the scale in m_TimeScale; Update writes it out while
 * m_ShouldSetTimeScale is set. The quality buttons act on a level read afresh at the start of each
 * draw. OnAwake publishes the object as the current override and to the game status, and OnDestroy
 * withdraws it from both.
 */
#include "tools/debug/GameStatusDebugging.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "engine/render/QualitySettings.h"
#include "game/stage/status/GameStatus.h"

namespace Tamsel::Racing {

namespace {

std::string FastForwardLabel(float scale) { return Tamsel::Format("x{0}", scale); }

// Compares the whole flag value rather than single bits: 60 is still reported although it differs
// from 61 by one bit.
bool IsHiddenTexture(Engine::HideFlags flags) {
    const int value = static_cast<int>(flags);
    return value == 61 || value == 63 || value == 45;
}

}  // namespace

// Units are compared before sizes because Size is in the entry's own unit; by size alone, 900 kb
// would come before 2.5 mb. Equal entries give false, as the sort requires.
bool GameStatusDebugging::sAssetMemory::Compare(const sAssetMemory& a, const sAssetMemory& b) {
    if (a.IsMB != b.IsMB) return a.IsMB;
    return a.Size > b.Size;
}

std::vector<std::string> GameStatusDebugging::TextureReport(const std::vector<Engine::TextureMemoryInfo>& textures) {
    std::vector<sAssetMemory> entries;
    float total = 0.0f;
    float extra = 0.0f;
    for (const Engine::TextureMemoryInfo& texture : textures) {
        // Units are decimal and the division drops the remainder: 1,234,567 bytes become 1234 kb,
        // then 1.234 mb, printed as "1.23 mb". 999,999 bytes stay in kilobytes, as "999.00 kb".
        const std::int64_t kilobytes = texture.bytes / 1000;
        const float megabytes = static_cast<float>(kilobytes) / 1000.0f;
        // Tested before the hide flags, so an unnamed texture counts towards the extra sum even
        // when hidden.
        if (texture.name.empty()) {
            extra += megabytes;
            continue;
        }
        if (IsHiddenTexture(texture.hideFlags)) continue;
        total += megabytes;
        sAssetMemory entry;
        entry.IsMB = texture.bytes >= 1'000'000;
        entry.Size = entry.IsMB ? megabytes : static_cast<float>(kilobytes);
        entry.Output =
            Tamsel::Format("TEXTURE ANALYSIS: {0} {1:F2} {2}", texture.name, entry.Size, entry.IsMB ? "mb" : "kb");
        entries.push_back(std::move(entry));
    }
    // The stable sort leaves entries of equal unit and size in the order they came in.
    std::stable_sort(entries.begin(), entries.end(), &sAssetMemory::Compare);
    std::vector<std::string> lines;
    lines.reserve(entries.size() + 2);
    for (sAssetMemory& entry : entries) lines.push_back(std::move(entry.Output));
    lines.push_back(Tamsel::Format("TEXTURE ANALYSIS TOTAL: {0:F2} mb", total));
    // The unnamed textures are summed in megabytes, like the total.
    lines.push_back(Tamsel::Format("TEXTURE ANALYSIS extra: {0:F2} mb", extra));
    return lines;
}

void GameStatusDebugging::LogTextureReport() {
    for (const std::string& line : TextureReport(Engine::ProfilerCounters::Textures())) Engine::Debug::LogWarning(line);
}

void GameStatusDebugging::OnAwake() {
    DebugTimeScaleOverride::SetCurrent(this);
    if (!GameStatus::IsInstanceNull()) GameStatus::Instance()->SetDebugging(this);
    // With no stored preference the default 0 leaves the component disabled.
    setEnabled(Engine::PlayerPrefs::GetInt(GameStatus::PLAYER_PREF_SAVE_KEY_MENU, 0) == 1);
}

void GameStatusDebugging::OnDestroy() {
    // Clears each link only if it still points here, so a successor that has already registered
    // itself is not removed.
    if (DebugTimeScaleOverride::Current() == this) DebugTimeScaleOverride::SetCurrent(nullptr);
    if (!GameStatus::IsInstanceNull() && GameStatus::Instance()->Debugging() == this)
        GameStatus::Instance()->SetDebugging(nullptr);
}

void GameStatusDebugging::Update() {
    if (m_ShouldSetTimeScale) Engine::Time::setTimeScale(m_TimeScale);
}

void GameStatusDebugging::DrawDeviceDebug(const Engine::GUIStyle& style) {
    // Must come before the tier buttons, which test and display this value. A press changes the
    // engine's level, not this copy, so the label follows on the next draw.
    m_QualityLevel = Engine::QualitySettings::GetQualityLevel();
    ShowFastForward(0.5f, style, 2);
    ShowFastForward(3.0f, style, 1);
    ShowFastForward(10.0f, style, 0);
    // Offsets count from the right edge: with ten columns, offsets 4, 3 and 2 give columns 5, 6
    // and 7.
    IncrementTier(style, TierButtonOffset);
    ShowTier(style, TierButtonOffset - 1);
    DecreaseTier(style, TierButtonOffset - 2);
    PrintMemory(style, 0);
}

void GameStatusDebugging::ShowFastForward(float scale, const Engine::GUIStyle& style, int offset) {
    // At normal speed each button offers its own scale; at another speed all of them read x1.
    // Going from x3 to x10 therefore takes two presses.
    const bool atNormalSpeed = m_TimeScale == 1.0f;
    const float shown = atNormalSpeed ? scale : 1.0f;
    if (Engine::GUI::Button(GetButtonRect(ColumnAt(offset), m_AdjustedNbGUIButtons.y - 1), FastForwardLabel(shown),
                            style))
        m_TimeScale = shown;
}

void GameStatusDebugging::IncrementTier(const Engine::GUIStyle& style, int offset) {
    // A negative level, such as the initial -1, draws no button.
    if (m_QualityLevel < 0) return;
    if (Engine::GUI::Button(GetButtonRect(ColumnAt(offset), TierButtonRow), std::string("Tier DOWN"), style)) {
        // The lowest tier is 0: a press there keeps it.
        Engine::QualitySettings::SetQualityLevel(std::max(m_QualityLevel - 1, 0));
        CancelAllTouches();
    }
}

void GameStatusDebugging::ShowTier(const Engine::GUIStyle& style, int offset) {
    // Drawn as a button but used as a read-out: the press result is ignored.
    Engine::GUI::Button(GetButtonRect(ColumnAt(offset), TierButtonRow), Tamsel::Format("Tier: {0}", m_QualityLevel),
                        style);
}

void GameStatusDebugging::DecreaseTier(const Engine::GUIStyle& style, int offset) {
    const int levels = Engine::QualitySettings::count();
    if (m_QualityLevel >= levels) return;
    if (Engine::GUI::Button(GetButtonRect(ColumnAt(offset), TierButtonRow), std::string("Tier UP"), style)) {
        // The highest tier is the last one: a press there keeps it.
        Engine::QualitySettings::SetQualityLevel(std::min(m_QualityLevel + 1, std::max(levels - 1, 0)));
        CancelAllTouches();
    }
}

void GameStatusDebugging::PrintMemory(const Engine::GUIStyle& style, int offset) {
    (void)offset;
    if (Engine::GUI::Button(GetButtonRect(m_AdjustedNbGUIButtons.x - 1, m_AdjustedNbGUIButtons.y - 2),
                            std::string("Analyze Memory"), style)) {
        CancelAllTouches();
        LogTextureReport();
    }
}

void GameStatusDebugging::DescribeFields(Engine::FieldTable<GameStatusDebugging>& fields) {
    fields.Field("m_TimeScale", &GameStatusDebugging::m_TimeScale);
    fields.Field("m_ShouldSetTimeScale", &GameStatusDebugging::m_ShouldSetTimeScale);
}

}  // namespace Tamsel::Racing
