// Track cards and stadium pieces built in code: the player's saved-track
// store behind a game status of the test's own, the onboarding at a step the
// test sets, voice-overs that record what they play, a flow whose card and
// stadium actions are accepted (LastUsedActionKey tells which), and card,
// item and scroller templates with every part a card shows.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextMesh.h"
#include "framework/audio/AudioPackageTypes.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/audio/VOController.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/saving/NativeMemoryWarning.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/grid/files/StageScreenshotHandler.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "game/track_selection/LikeButton.h"
#include "game/track_selection/MapScrollData.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"
#include "game/track_selection/TrackSharingButton.h"
#include "game/track_selection/TracksTypes.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace TracksTesting {

using namespace Tamsel::Racing;
using Grids::StageData;
using Grids::StageDataManager;

/// The onboarding at the step the test sets, with its skip flag.
class TestOnboarding : public IFtuxProgress {
public:
    // 99990 is the one value IsFtuxCompleted accepts, so a fresh instance reports a finished
    // onboarding. The challenge part has its own threshold: step 69 makes both checks false, step
    // 70 completes the challenge part while the whole onboarding is still open.
    int step = 99990;
    bool skip = false;
    bool IsFtuxCompleted() const override { return step == 99990; }
    bool IsChallengeFTUXCompleted() const override { return step > 69; }
    int CurrentFtuxStepNumber() const override { return step; }
    bool SkipFtuxConfigActive() const override { return skip; }
};

/// The game status the cards tell the selected stage.
class TestGameStatus : public IChallengeGameStatus {
public:
    // Written by SetSelectedStageId and public, so a test can read straight from here which stage
    // a tapped card chose.
    std::string selected;
    // Both arguments are dropped, so nothing about a seated race can be checked through this
    // status.
    void SeatNewRace(const std::shared_ptr<VehicleDefinition>&, const std::vector<GameEnums::eVehicleID>&) override {}
    void SetSelectedStageId(std::string stageId) override { selected = std::move(stageId); }
    const std::string& SelectedStageId() const override { return selected; }
};

/// A stage id the track files accept: a GUID ending in `n`.
inline std::string StageId(int n) {
    // The number is padded with zeros to the twelve characters of the last GUID group: 7 becomes
    // eleven zeros and a 7, 120 becomes nine zeros and 120. Keep `n` non-negative, since a minus
    // sign would land inside the id.
    std::string digits = std::to_string(n);
    return "00000000-0000-4000-8000-" + std::string(12 - digits.size(), '0') + digits;
}

// Publishes the services the cards look up and builds the scene parts. The builders nest: Scroller
// makes an ItemTemplate, which makes one or two Cards, which are put together with Child, Label
// and Button. Their raw pointers do not own the objects, which live in the scene.
class TracksTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterTracksTypes();
        RegisterMainMenuTypes();
        Tamsel::Audio::RegisterAudioTypes();
        auto localization = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        // The locale is chosen before the service is published, so whoever looks the service up
        // finds English already set.
        localization->CurrentLocale = Tamsel::Localization::Locale::Parse("en");
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(localization);
        onboarding = std::make_shared<TestOnboarding>();
        RacingServices::Set<IFtuxProgress>(onboarding);
        status = std::make_unique<TestGameStatus>();
        // The current status is handed over as a raw pointer while the fixture keeps ownership, so
        // it has to be withdrawn before `status` is released.
        IChallengeGameStatus::SetCurrent(status.get());
        records = std::make_shared<StageDataManager>();
        // The same store is published and kept in `records`, so a track added through AddTrack
        // lands where the code under test looks for it.
        RacingServices::Set(records);
        // Each test starts with enough storage; one that wants the memory warning calls
        // SetFreeStorage(false) itself.
        SetFreeStorage(true);
        // The flags are static and outlive a test. They are cleared here and again in TearDown, so
        // a voice-over noted in one test cannot silence or change another.
        VOController::PerStadiumSessionFlags::ResetFlags();
        // Every card's thumbnail renderer gets this one instance as its shared material, so a
        // change made to the shared material itself would show on all cards at once.
        thumbnailMaterial = std::make_shared<Engine::Material>("Legacy Shaders/Diffuse");
        thumbnailMaterial->setColor({0.8f, 0.6f, 0.4f, 1.0f});
    }
    void TearDown() override {
        // Withdrawn first: releasing the status while it is still current would leave a dangling
        // pointer behind. The base fixture goes last because the steps above still work with what
        // it set up.
        IChallengeGameStatus::SetCurrent(nullptr);
        status.reset();
        VOController::PerStadiumSessionFlags::ResetFlags();
        StatusTest::TearDown();
    }

    /// Plenty of free storage, or too little for a track.
    static void SetFreeStorage(bool enough) {
        // `enough` is captured by value because the source is called long after this function has
        // returned. It stays installed until the next call replaces it.
        NativeMemoryWarning::SetFreeSpaceSource([enough]() -> std::int64_t { return enough ? 4096 : 3; });
    }

    /// A flow on the main menu that accepts the cards' and the stadium's actions.
    static void StartFlow() {
        // The flow manager must exist before this call, as the instance is used without a check.
        // The order matters: Initialize, then the actions, then Launch, so the flow starts with
        // the replaced actions in place.
        auto& flow = *Tamsel::Flow::FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        for (const char* key : {"GO_TO_STADIUM_CLOSE_UP_POPUP", "GO_TO_BUILDER_SCENE", "GO_TO_MEMORY_WARNING_POPUP",
                                "CLOSE", "GO_TO_GARAGE", "GO_TO_CAR_SELECTION", "GO_TO_CAR_SELECTION_MULTIPLAYER"}) {
            // Each action is made with the key of the view the flow starts on, so none of them
            // needs a garage, builder or popup view of its own.
            auto action = std::make_shared<Tamsel::Flow::ActionNode>(key, "RX_MAIN_MENU");
            // Find gives access to the stored entry, so a key the flow already knows is
            // overwritten in place and only a missing one is added.
            if (auto* found = flow.FlowActions.Find(key))
                *found = action;
            else
                flow.FlowActions.Add(key, action);
        }
        flow.Launch();
        Frames(3);
        // Cleared after the launch has settled, so a key that LastAction returns later comes from
        // the test's own taps and not from starting up.
        flow.SetLastUsedActionKey("");
    }
    // This is a reference to the flow's own text, not a copy. Copy it before triggering another
    // action if the two are to be compared.
    static const std::string& LastAction() { return Tamsel::Flow::FlowManager::Instance()->LastUsedActionKey(); }
    // Names come back in the order of the controller's record, so a test can compare the whole
    // sequence at once.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& line : VOController::PlayedVoiceOvers()) names.push_back(line.Name);
        return names;
    }

    /// A saved track of the player in the next free slot.
    std::shared_ptr<StageData> AddTrack(int n, bool disconnected = false, bool shared = false) {
        // `n` feeds both the id and the name, so AddTrack(3) gives an id ending in 3 and the name
        // Track_3. Use a different number for each track: the same one yields the same id again.
        auto record = std::make_shared<StageData>();
        record->StageId = StageId(n);
        record->StageName = "Track_" + std::to_string(n);
        record->IsEmpty = false;
        record->HasDisconnectedStartTrack = disconnected;
        record->IsWorldwideMap = shared;
        // Handed over last, when every field is set, so the store receives a complete record.
        records->AddOrReplaceData(record);
        return record;
    }
    /// A world track (not the player's).
    static std::shared_ptr<StageData> WorldTrack(int n, bool liked) {
        // The record is not put into `records`; that is what keeps it from being one of the
        // player's. The like count is 41 whether or not `liked` is set, which gives a known number
        // to compare with after a tap.
        auto record = std::make_shared<StageData>();
        record->StageId = StageId(n);
        record->StageName = "World_" + std::to_string(n);
        record->IsEmpty = false;
        record->IsWorldwideMap = true;
        record->UserHasLiked = liked;
        record->LikeCount = 41;
        return record;
    }

    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
        return Engine::GameObject::Create(name, parent->transform());
    }
    // The TextMesh is added first, so it is already on the object when the BoundedText arrives.
    static Tamsel::UI::Components::Text::BoundedText* Label(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* go = Child(parent, name);
        go->AddComponent<Engine::TextMesh>();
        return go->AddComponent<Tamsel::UI::Components::Text::BoundedText>();
    }
    // T needs an m_UIButton that can take an EliteUIButton, as UploadButton and LikeButton have.
    // The T component is returned, and the button is reached through it.
    template <typename T>
    static T* Button(Engine::GameObject* parent, const std::string& name) {
        Engine::GameObject* go = Child(parent, name);
        go->AddComponent<Engine::BoxCollider>()->setSize({10, 10, 1});
        auto* button = go->AddComponent<EliteUIButton>();
        auto* sharing = go->AddComponent<T>();
        sharing->m_UIButton = button;
        return sharing;
    }

    /// A card with every part it shows.
    MapVisual* Card(Engine::GameObject* parent, const std::string& name) {
        // The component sits on the card's root while all the parts hang below Body, whose
        // transform is m_Visual. Moving or hiding the body therefore affects every part and leaves
        // the object that carries the MapVisual alone.
        Engine::GameObject* card = Child(parent, name);
        Engine::GameObject* body = Child(card, "Body");
        auto* visual = card->AddComponent<MapVisual>();
        visual->m_Visual = body->transform();
        visual->m_MapName = Label(body, "Name");
        auto* shot = Child(body, "Thumbnail")->AddComponent<Engine::MeshRenderer>();
        shot->setSharedMaterial(thumbnailMaterial);
        visual->m_MapScreenshot = shot;
        visual->m_DisconnectedTrack = Child(body, "Disconnected");
        visual->m_CreateNewTrackBackground = Child(body, "CreateNew")->AddComponent<Tamsel::Sprites::TamselSprite>();
        visual->m_MapFrame = Child(body, "Frame")->AddComponent<Tamsel::Sprites::TamselSprite>();
        Engine::GameObject* buttonObject = Child(body, "MapButton");
        // Child sets no position, so this 100 by 150 box surrounds the 10 by 10 boxes of the
        // upload and like buttons at the same spot.
        buttonObject->AddComponent<Engine::BoxCollider>()->setSize({100, 150, 1});
        visual->m_MapButton = buttonObject->AddComponent<Tamsel::UI::UIButton>();
        visual->m_MapHintUIButtonEffect = buttonObject->AddComponent<HintUIButtonEffect>();
        visual->m_UploadButton = Button<UploadButton>(body, "Upload");
        visual->m_LikeButton = Button<LikeButton>(body, "Like");
        Engine::GameObject* counter = Child(body, "LikeCounter");
        // The count label is a child of the counter object, so switching the counter off hides the
        // number with it.
        visual->m_LikeCounter = counter;
        visual->m_LikeCounterText = Label(counter, "Count");
        visual->m_LoadingBackground = Child(body, "LoadingBackground");
        visual->m_LoadingIcon = Child(body, "LoadingDots")->transform();
        visual->m_LoadingText = Child(body, "LoadingText");
        return visual;
    }

    /// An inactive item template under `scroller` with one or two cards.
    MapScrollDataItem* ItemTemplate(Engine::GameObject* scroller, bool twoCards) {
        Engine::GameObject* root = Child(scroller, "CardItem");
        auto* item = root->AddComponent<MapScrollDataItem>();
        item->ToBeDisplayed = Child(root, "Cards");
        item->m_TopMapVisual = Card(item->ToBeDisplayed.get(), "Top");
        // With one card m_BottomMapVisual is left unassigned, which is how an item differs between
        // one-row and two-row scrollers.
        if (twoCards) item->m_BottomMapVisual = Card(item->ToBeDisplayed.get(), "Bottom");
        // Switched off only after everything is built. Whoever uses the template directly has to
        // activate it, as LoneItem does.
        root->SetActive(false);
        return item;
    }

    /// A scroller's data of that stage type over a fresh template.
    MapScrollData* Scroller(GameEnums::eStageType type, bool twoCards) {
        // The scroller comes back without records; the test supplies them. Its template is a child
        // of the same root object and goes away with it.
        Engine::GameObject* root = Engine::GameObject::Create("Cards");
        auto* data = root->AddComponent<MapScrollData>();
        data->m_StageType = type;
        data->m_ScrollItemAsset = ItemTemplate(root, twoCards);
        return data;
    }

    /// A one-card item bound to `record` outside any scroller.
    MapScrollDataItem* LoneItem(const std::shared_ptr<StageData>& record) {
        // Uses the template itself as the item instead of a copy. It is activated before
        // Initialize, so the record is bound to a live object.
        Engine::GameObject* holder = Engine::GameObject::Create("Holder");
        MapScrollDataItem* item = ItemTemplate(holder, false);
        item->gameObject()->SetActive(true);
        item->Initialize(record, nullptr);
        return item;
    }

    /// Writes `bytes` as the record's device thumbnail (<id>.png).
    static void WriteThumbnail(const std::string& stageId, const std::string& bytes) {
        const auto folder = Grids::StageScreenshotHandler::DefaultFolder();
        // Existing folders are no error here, so several thumbnails can be written in one test.
        std::filesystem::create_directories(folder);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on return. Binary mode keeps line-end translation from altering the PNG bytes,
        // and an older file of that id is replaced.
        std::ofstream(folder / (stageId + ".png"), std::ios::binary) << bytes;
    }
    static std::string PngBytes(int width, int height, Engine::Color color) {
        Engine::Texture2D texture(width, height, Engine::TextureFormat::RGBA32, false);
        // One colour for each pixel: a 4 by 2 image needs 8 entries.
        std::vector<Engine::Color> pixels(static_cast<std::size_t>(width * height), color);
        texture.SetPixels(pixels);
        texture.Apply();
        const auto png = texture.EncodeToPNG();
        // Built from iterators because PNG data contains zero bytes, at which a C string would
        // end. The result fits WriteThumbnail as it is.
        return std::string(png.begin(), png.end());
    }

    std::shared_ptr<TestOnboarding> onboarding;
    std::unique_ptr<TestGameStatus> status;
    std::shared_ptr<StageDataManager> records;
    std::shared_ptr<Engine::Material> thumbnailMaterial;
};

}  // namespace TracksTesting
