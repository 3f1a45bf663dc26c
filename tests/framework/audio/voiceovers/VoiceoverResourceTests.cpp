// Voice-over resources: the locale folders of a line's clip, its override
// and its unlocalized form, the playback duration, equality by settings
// (never by a colliding hash), random sets in their modes, sequences, the
// catalog line, and the voice-over pack chosen along the locale chain, with
// a damaged pack refused.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/assets/AssetPackBuilder.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "framework/audio/voiceovers/assets/AssetPackVoiceover.h"
#include "framework/audio/voiceovers/assets/CatalogVoiceover.h"
#include "framework/audio/voiceovers/assets/RandomVoiceover.h"
#include "framework/audio/voiceovers/assets/VoiceoverSequence.h"
#include "framework/audio/voiceovers/initialization/VoiceoversSettings.h"
#include "framework/content/assets/catalogs/SyncCatalogs.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/Exceptions.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "tests/framework/audio/voiceovers/VoiceoverTestSupport.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"
#include "tests/support/SoundFiles.h"

namespace {

using namespace VoiceoverTesting;
using Tamsel::Audio::Voiceovers::Assets::AssetPackVoiceover;
using Tamsel::Audio::Voiceovers::Assets::CatalogVoiceover;
using Tamsel::Audio::Voiceovers::Assets::RandomVoiceover;
using Tamsel::Audio::Voiceovers::Assets::RandomVoiceoverMode;
using Tamsel::Audio::Voiceovers::Assets::VoiceoverResourceCollection;
using Tamsel::Audio::Voiceovers::Assets::VoiceoverSequence;
using Tamsel::Audio::Voiceovers::Initialization::AssetPackSettings;
using Tamsel::Localization::Locale;

/// A line whose hash code is the same whatever its settings (test-only kind).
class CollidingVoiceoverForTests : public Voiceover {
public:
    // A constant still satisfies the rule that equal lines have equal hash codes, but it tells
    // nothing apart. Any difference between two such lines has to be found by Equals.
    std::size_t HashCode() const override { return 42; }
};

// Adds a localization service that the tests can switch at will. The pack tests below build on the
// same fixture.
class VoiceoverResourceTest : public VoiceoverTest {
protected:
    // The service has to exist before SetLocale, which writes to it. The locale is set before the
    // service is registered, so lookups begin with fr-CA.
    void SetUp() override {
        VoiceoverTest::SetUp();
        Engine::TypeRegistry::Register<CollidingVoiceoverForTests, Voiceover>("Tests.CollidingVoiceoverForTests");
        service = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        SetLocale("fr-CA");
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(service);
    }
    // Changes the registered service in place, so the next lookup sees the new locale without
    // registering it again.
    void SetLocale(const char* tag) { service->CurrentLocale = Locale::Parse(std::string_view(tag)); }
    /// A line loaded from the shipped resources, reset as the manager would.
    static std::shared_ptr<VoiceoverResource> Shipped(const std::string& name) {
        // A missing asset comes back as null and is passed on, so callers check the result before
        // using it.
        auto line = Engine::Content::LoadAsset<VoiceoverResource>("Voiceovers/" + name);
        if (line) line->Reset();
        return line;
    }
    // Tells two cases apart: "none" means there is no clip, while an empty string means a clip
    // that was not loaded from the resources, such as one made by MakeLine.
    static std::string ClipPath(const std::shared_ptr<VoiceoverResource>& line) {
        auto clip = line->AudioClip();
        return clip ? clip->resourcePath() : std::string("none");
    }

    std::shared_ptr<Tamsel::Localization::TableLocalizationService> service;
};

TEST_F(VoiceoverResourceTest, ALineFindsItsClipInTheFirstLocaleFolderOfTheChain) {
    auto line = Shipped("RACE_WRONG_WAY");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(ClipPath(line), "Audio/VO/fr/RACE_WRONG_WAY") << "fr-CA, then fr";
    ASSERT_NE(line->AudioClip(), nullptr);
    EXPECT_GT(line->AudioClip()->length(), 0.5f) << "the spoken line";
    EXPECT_FLOAT_EQ(line->PlaybackDuration(), line->AudioClip()->length()) << "no stored duration: the clip's length";

    SetLocale("en");
    // The clip is looked up on a copy made after the switch, because the first line has already
    // resolved its French clip.
    auto copy = Engine::Instantiate(*line);
    EXPECT_EQ(ClipPath(copy), "Audio/VO/en/RACE_WRONG_WAY") << "a new copy after the switch";

    auto overridden = Engine::Instantiate(*line);
    // The current locale is still English here, so a French path can come from the override alone.
    overridden->LocaleOverride = "fr";
    EXPECT_EQ(ClipPath(overridden), "Audio/VO/fr/RACE_WRONG_WAY") << "the override wins over the locale";

    // The name matches a shipped line on purpose: a localized lookup would find that clip and
    // return its path in place of the empty one.
    auto plain = MakeLine("RACE_WRONG_WAY", 1.5f);
    plain->SetIsLocalized(false);
    // The clip lasts 1.5 seconds and the stored value is 2.5, so the result shows which of the two
    // was used.
    plain->SetPlaybackDuration(2.5f);
    EXPECT_EQ(plain->AudioClip()->name(), "RACE_WRONG_WAY");
    EXPECT_EQ(ClipPath(plain), "") << "its own clip, not a locale folder's";
    EXPECT_FLOAT_EQ(plain->PlaybackDuration(), 2.5f) << "a stored duration wins over the clip";
}

TEST_F(VoiceoverResourceTest, EqualityComparesTheSettingsAndTheHashOnlyBuckets) {
    auto a = MakeLine("SAME", 1.0f);
    auto b = MakeLine("SAME", 3.0f);
    b->SetIsForced(true);
    b->SetPostPlaybackDelayDuration(2.0f);
    EXPECT_TRUE(a->Equals(*b)) << "clips, forced flag and post-playback delay take no part";
    // Follows from the equality above: equal lines must share a hash code, so the settings Equals
    // leaves out may not enter the hash either.
    EXPECT_EQ(a->HashCode(), b->HashCode());
    // The disable duration does take part, so this single change is enough to make the two lines
    // differ.
    b->SetDisableDuration(1.0f);
    EXPECT_FALSE(a->Equals(*b));

    auto first = Engine::DataAsset::CreateInstance<CollidingVoiceoverForTests>();
    auto second = Engine::DataAsset::CreateInstance<CollidingVoiceoverForTests>();
    // The two lines differ in name alone, which the constant hash cannot show.
    first->SetName("HELLO");
    second->SetName("GOODBYE");
    ASSERT_EQ(first->HashCode(), second->HashCode());
    EXPECT_FALSE(first->Equals(*second)) << "colliding hash codes do not make two lines equal";

    // Both collections are empty and keep their defaults, so their kind is what separates them.
    auto sequence = Engine::DataAsset::CreateInstance<VoiceoverSequence>();
    auto set = Engine::DataAsset::CreateInstance<RandomVoiceover>();
    EXPECT_FALSE(sequence->Equals(*set)) << "a sequence is not a random set";
    EXPECT_FALSE(a->Equals(*sequence));
}

TEST_F(VoiceoverResourceTest, RandomSetsDrawByTheirMode) {
    auto x = MakeLine("X", 1.0f);
    auto y = MakeLine("Y", 1.0f);
    auto alternating = Engine::DataAsset::CreateInstance<RandomVoiceover>();
    alternating->SetRandomMode(RandomVoiceoverMode::PreviousExcluded);
    // With two items and the previous one excluded there is one choice left at each draw, so the
    // set must alternate strictly and a single repeat fails the test.
    alternating->SetVoiceovers({x, y});
    alternating->Reset();
    auto previous = alternating->GetNextVoiceover();
    for (int draw = 0; draw < 8; ++draw) {
        auto next = alternating->GetNextVoiceover();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, previous) << "never the item just played";
        previous = next;
    }
    auto single = Engine::DataAsset::CreateInstance<RandomVoiceover>();
    single->SetRandomMode(RandomVoiceoverMode::Exhaustive);
    single->SetVoiceovers({x});
    // Unlike a longer exhaustive set, a single item does not run out, so repeated draws keep
    // returning it.
    for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(single->GetNextVoiceover(), x) << "one item: always it";
}

TEST_F(VoiceoverResourceTest, CollectionsThatLeadBackToThemselvesOrNestTooDeepLoseTheirItems) {
    EngineTesting::TempDir root;
    // Writes one collection file whose items refer to others by resource path. The items {"Line",
    // "LoopA"} become two objects joined by a comma, naming Voiceovers/Line and Voiceovers/LoopA.
    const auto write = [&](const std::string& name, const std::string& type, const std::vector<std::string>& items) {
        std::string list;
        for (const auto& item : items)
            list += std::string(list.empty() ? "" : ", ") + R"({"resource": "Voiceovers/)" + item + "\"}";
        CoreSpineTesting::WriteResourceFile(
            root.path(), "Voiceovers/" + name + ".json",
            R"({"type": "Tamsel.Audio.Voiceovers.Assets.)" + type + R"(", "fields": {"_voiceovers": [)" + list + "]}}");
    };
    CoreSpineTesting::WriteResourceFile(root.path(), "Voiceovers/Line.json",
                                        R"({"type": "Tamsel.Audio.Voiceovers.Assets.Voiceover"})");
    // LoopA holds LoopB and LoopB holds LoopA again, next to an ordinary line. Loading either one
    // leads back to itself.
    write("LoopA", "RandomVoiceover", {"LoopB"});
    write("LoopB", "VoiceoverSequence", {"Line", "LoopA"});
    // Taken from the class so that the chains grow or shrink with the limit and stay just over it
    // and exactly at it.
    const int bound = VoiceoverResourceCollection::MAX_NESTING;
    // A chain of sets, each holding the next; the last holds the line.
    const auto chain = [&](const std::string& name, int length) {
        for (int i = 1; i <= length; ++i)
            write(name + std::to_string(i), "RandomVoiceover",
                  {i == length ? std::string("Line") : name + std::to_string(i + 1)});
    };
    // The chain has two sets more than allowed. Deep3 heads exactly as many as the bound and fits,
    // Deep2 heads one more and is refused, and Deep1 then holds a set without items.
    chain("Deep", bound + 2);
    chain("Fits", bound);
    // The root is switched after the files have been written, and it applies to all loading until
    // it is set back at the end.
    Engine::Resources::SetRoot(root.path());

    struct Case {
        const char* name;
        const char* refused;  // the collection named in the error, if any
        int nesting;          // of the loaded one, after the refusal
    } cases[] = {
        {"LoopA", "LoopA", 0},  // LoopB, read inside it, saw it still empty
        {"Deep1", "Deep2", 2},  // the deepest sets load first and fit; Deep2 is the one past the bound
        {"Fits1", nullptr, bound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so an error from one collection cannot satisfy or spoil the
        // check of the next.
        Engine::ScopedLogCapture log;
        const auto loaded =
            Engine::Content::LoadAsset<VoiceoverResourceCollection>(std::string("Voiceovers/") + c.name);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Nesting(), c.nesting);
        if (c.refused)
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, std::string("collection \"") + c.refused + "\""));
        else
            EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
        // What descends the items ends.
        loaded->Reset();
        (void)loaded->HashCode();
        // Equals descends both collections, so this also needs the copy to have been cut at the
        // same place as the original.
        EXPECT_TRUE(loaded->Equals(*Engine::Instantiate(*loaded)));
        (void)loaded->PlaybackDuration();
        (void)loaded->AudioClip();
    }
    // The order matters: LoopA was loaded first and lost its items, so LoopB keeps both of its
    // entries, the line and the emptied LoopA.
    const auto sequence = Engine::Content::LoadAsset<VoiceoverResourceCollection>("Voiceovers/LoopB");
    EXPECT_EQ(sequence->Voiceovers().size(), 2u) << "the cycle is cut once, at the collection that closes it";
    // The root is global, so later tests need the shipped resources back.
    Engine::Resources::SetRoot(EngineTesting::ResourcesDir());
}

TEST_F(VoiceoverResourceTest, SequencesStepAndAddTheirOwnDelayToTheFirstItem) {
    auto one = MakeLine("ONE", 1.0f);
    auto two = MakeLine("TWO", 1.0f);
    auto three = MakeLine("THREE", 1.0f);
    one->SetDelayDuration(0.5f);
    two->SetDelayDuration(0.25f);
    auto sequence = Engine::DataAsset::CreateInstance<VoiceoverSequence>();
    sequence->SetVoiceovers({one, two, three});
    sequence->SetDelayDuration(1.0f);
    sequence->Reset();
    // With the first item current the sequence adds its own delay to the item's: 1.0 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(sequence->DelayDuration(), 1.5f);
    sequence->SetCurrentIndex(1);
    // From the second item on, the item's own 0.25 counts alone. Otherwise the sequence's delay
    // would be repeated between items.
    EXPECT_FLOAT_EQ(sequence->DelayDuration(), 0.25f);
    sequence->SetCurrentIndex(2);
    EXPECT_EQ(sequence->GetNextVoiceover(), nullptr) << "not looping";
    // Set again so that the looping call starts from the last item, wherever the call before left
    // the index.
    sequence->SetCurrentIndex(2);
    sequence->SetIsLooping(true);
    EXPECT_EQ(sequence->GetNextVoiceover(), one);
    sequence->SetCurrentIndex(7);
    // The looping step had already moved the index to 0. Valid positions are 0 to 2, so 7 is
    // dropped without an error and the index stays there.
    EXPECT_EQ(sequence->CurrentIndex(), 0) << "an index outside the list changes nothing";
}

TEST_F(VoiceoverResourceTest, ACatalogLineLoadsItsLocaleKeyAndGivesItBackWhenItEnds) {
    Tamsel::Catalogs::SyncCatalogs::Initialize();
    // The catalogs become ready over several frames. The limit of ten makes a failed start-up end
    // at the assertion below instead of looping forever.
    for (int frame = 0; frame < 10 && !Tamsel::Catalogs::SyncCatalogs::Ready(); ++frame) Frames(1);
    ASSERT_TRUE(Tamsel::Catalogs::SyncCatalogs::Ready());
    // The cast gives null both for a missing asset and for one of another kind, so the check below
    // covers both.
    auto line = std::dynamic_pointer_cast<CatalogVoiceover>(Shipped("CHALLENGEZONE_INTRO"));
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->AudioClip(), nullptr);
    // The key follows the same locale chain as a clip in the resources: fr-CA leads to the fr
    // entry.
    EXPECT_EQ(line->HandleKey(), "Audio/VO/fr/CHALLENGEZONE_INTRO");
    EXPECT_GT(line->PlaybackDuration(), 0.5f) << "the spoken line";
    EXPECT_FLOAT_EQ(line->PlaybackDuration(), line->AudioClip()->length());
    // Ending the line releases its clip and empties the key, so everything that needs the clip is
    // checked before this call.
    line->OnEnded();
    EXPECT_EQ(line->HandleKey(), "");
    EXPECT_TRUE(CatalogVoiceover::IsValidKey("Audio/VO/en/CHALLENGEZONE_INTRO"));
    // The key is well formed, but the catalog has no German entry. Validity means being listed,
    // not having the right pattern.
    EXPECT_FALSE(CatalogVoiceover::IsValidKey("Audio/VO/de/CHALLENGEZONE_INTRO"));
    // The cast selects the overload that takes a C string, the one that can receive null.
    EXPECT_THROW(CatalogVoiceover::IsValidKey(static_cast<const char*>(nullptr)), Tamsel::ArgumentNullException);
}

// Packs are looked for in two places, the data folder and the streaming assets. The tests fill
// both with files of their own, so each result depends on what the test has written.
class VoiceoverPackTest : public VoiceoverResourceTest {
protected:
    void SetUp() override {
        VoiceoverResourceTest::SetUp();
        // Pointing the streaming assets at a temporary folder keeps packs from elsewhere out of
        // the lookup.
        Engine::Application::setStreamingAssetsPath(streaming.path());
        // The framework settings name the settings of packages this test does
        // not link; those entries are skipped (with errors kept out of the output).
        Engine::ScopedLogCapture quiet;
        ASSERT_NE(Tamsel::Initialization::FrameworkSettings::Instance(), nullptr);
    }
    // The open pack is shared by all pack lines, not owned by one. It is closed first, before the
    // folders that hold its file are cleaned up.
    void TearDown() override {
        AssetPackVoiceover::CloseSharedAssetPack();
        VoiceoverResourceTest::TearDown();
    }
    // Builds the folder the same way for either root: the relative path from the settings, then
    // the platform's folder name. The tests compare whole paths, so both parts must match the
    // lookup.
    std::filesystem::path PackFolder(const std::filesystem::path& root) const {
        return root / settings.RelativePath / AssetPackVoiceover::PlatformFolderName();
    }
    /// A pack of one line "WELCOME_BACK" lasting `seconds`, at root/.../file.
    void WritePack(const std::filesystem::path& root, const std::string& file, float seconds) const {
        EngineTesting::TempDir source;
        // The stream is a temporary and closes at the end of this statement, so the sound is
        // completely on disk before the pack is built from the folder.
        std::ofstream(source.path() / "WELCOME_BACK.wav", std::ios::binary)
            << SoundFiles::Encode(SoundFiles::Tone(static_cast<int>(seconds * 8000), 1, 8000, 440.0), 1, 8000,
                                  SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        std::filesystem::create_directories(PackFolder(root));
        ASSERT_TRUE(Engine::AssetPackBuilder::BuildToFile(source.path(), PackFolder(root) / file));
    }
    // The content is no real pack. That is enough for the path lookup, which chooses by file name
    // and does not open the file.
    void Touch(const std::filesystem::path& root, const std::string& file) const {
        std::filesystem::create_directories(PackFolder(root));
        std::ofstream(PackFolder(root) / file) << "x";
    }

    EngineTesting::TempDir streaming;
    AssetPackSettings settings;
};

TEST_F(VoiceoverPackTest, ThePackIsTakenAlongTheChainPersistentFolderFirst) {
    SetLocale("zh-Hant-TW");
    // From the most to the least specific: the full tag, language with script, language with
    // region, then the language alone. File names are in lower case although the locale tag is
    // not.
    const std::vector<std::string> order = {"voiceovers.zh-hant-tw.engine3d", "voiceovers.zh-hant.engine3d",
                                            "voiceovers.zh-tw.engine3d", "voiceovers.zh.engine3d"};
    EXPECT_FALSE(AssetPackVoiceover::GetAssetPackPath(&settings).has_value());
    // Files appear from the least wanted to the most wanted; each one is taken at once.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Touch(streaming.path(), *it);
        // Locale comes before folder: in the second round the zh-tw pack in the streaming assets
        // wins over the zh pack already in the data folder.
        EXPECT_EQ(AssetPackVoiceover::GetAssetPackPath(&settings), PackFolder(streaming.path()) / *it);
        Touch(dataDir(), *it);
        EXPECT_EQ(AssetPackVoiceover::GetAssetPackPath(&settings), PackFolder(dataDir()) / *it)
            << "the data folder before the streaming assets";
    }
    EXPECT_THROW(AssetPackVoiceover::GetAssetPackPath(nullptr), Tamsel::ArgumentNullException);
    // The old forms are mapped as well as reshaped: ES_LA becomes es-419 and pt_BR loses its
    // region, while ZH_HANT just changes case and separator.
    EXPECT_EQ(AssetPackVoiceover::ConvertLegacyLocaleID(std::string("ES_LA")), "es-419");
    EXPECT_EQ(AssetPackVoiceover::ConvertLegacyLocaleID(std::string("pt_BR")), "pt");
    EXPECT_EQ(AssetPackVoiceover::ConvertLegacyLocaleID(std::string("ZH_HANT")), "zh-hant");
}

TEST_F(VoiceoverPackTest, ALineComesFromItsLocalePackAndADamagedPackGivesNoClip) {
    // The two packs hold the same line at different lengths, 1.25 and 0.75 seconds, so the clip's
    // length tells which pack it came from.
    WritePack(streaming.path(), "voiceovers.fr.engine3d", 1.25f);
    WritePack(streaming.path(), "voiceovers.en.engine3d", 0.75f);
    auto line = Shipped("WELCOME_BACK");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->AudioClip(), nullptr);
    EXPECT_FLOAT_EQ(line->AudioClip()->length(), 1.25f) << "fr-CA takes the French pack";

    // The same line object is asked again without a copy or a reset. A pack line has to notice the
    // new locale by itself.
    SetLocale("en");
    ASSERT_NE(line->AudioClip(), nullptr);
    EXPECT_FLOAT_EQ(line->AudioClip()->length(), 0.75f) << "a locale change closes the pack and opens the English one";

    // A download cut short: the French pack in the data folder is truncated.
    WritePack(dataDir(), "voiceovers.fr.engine3d", 1.25f);
    const auto damaged = PackFolder(dataDir()) / "voiceovers.fr.engine3d";
    // Half a file keeps its name and place, so the lookup still chooses it, ahead of the intact
    // French pack in the streaming assets.
    std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) / 2);
    // The English pack is the open one at this point, so the change to French forces a new choice,
    // which now finds the data folder's file first.
    SetLocale("fr");
    Engine::ScopedLogCapture errors;
    // The result is null and not the 1.25 second clip: a damaged pack does not make the lookup
    // move on to the next folder.
    EXPECT_EQ(line->AudioClip(), nullptr);
    EXPECT_TRUE(errors->Contains("voiceovers.fr.engine3d")) << "the error names the pack";
    EXPECT_EQ(line->AudioClip(), nullptr) << "and it is not opened again";
}

}  // namespace
