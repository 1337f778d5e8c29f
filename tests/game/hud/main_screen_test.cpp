#include "engine/audio/sound.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/vibrator.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/stored_texture.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/track/earning_area.h"
#include "game/hud/displays/currency_add_display.h"
#include "game/hud/hints/hint_message_controller.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/events/game_events.h"
#include "game/progression/live_events/event_definitions.h"
#include "game/world/scenery/coin_emitter.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"
#include "game/world/views/unit_view.h"
#include "services/vibration/vibrations.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace test {
namespace {

using MainScreenTest = GameTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* Counter = "Screen/Hud/Top/MainCurrency/Counter/Amount";

TEST_F(MainScreenTest, StartsWithThePlayersSavedSettings) {
    EXPECT_FALSE(Sound::IsMuted());
    GlobalData::AppData()->SetSoundsEnabled(false);
    GlobalData::AppData()->SetLowFPSModeEnabled(true);
    Restart();

    EXPECT_TRUE(Sound::IsMuted());
    EXPECT_FALSE(Music::IsMuted());
    EXPECT_EQ(Application::Settings().FrameRate, 30);
    EXPECT_EQ(GlobalData::AppData()->AppOpenCount(), 2);
}

TEST_F(MainScreenTest, ChangesOfModeFollowOneAnotherAndTheCounterFollowsThem) {
    Wallet().SetCurrency(CurrencyID::Coins, 111, Currency::NoFlyIn);
    Wallet().SetCurrency(CurrencyID::EventCoins, 222, Currency::NoFlyIn);
    std::vector<std::string> transitions;
    TavrinGame::EventAggregator()->Register<EventGameModeTransition>(this, [&](const EventGameModeTransition& event) {
        transitions.push_back(
            event.Finished ? GameMode::Current()->Definition()->GameModePrefix() + " " + TextAt(Counter) : "start");
    });

    MainScreen().ChangeMode(OtherMode());
    MainScreen().ChangeMode(GameMode::Main());
    RunSeconds(0.9);
    EXPECT_FALSE(MainScreen().Ready());
    EXPECT_TRUE(At("Overlay/Splash/Picture")->IsActiveSelf());
    Screenshot();
    RunSeconds(3);

    EXPECT_THAT(transitions, ElementsAre("start", "cars 222", "start", "main 111"));
    EXPECT_TRUE(MainScreen().Ready());
    EXPECT_FALSE(At("Overlay/Splash/Picture")->IsActiveSelf());
}

// Under the splash the mode that is left goes before the new one comes: the new mode's unit pictures, which load the
// pages of the units' parts for a moment, are made while neither board's own pages are loaded.
// The board's still picture is as large as the screen; under the splash nothing of it is seen, and its memory goes
// to the pages of the mode that comes.
TEST_F(MainScreenTest, UnderTheSplashOfAChangeOfModeTheBoardsStillPictureGivesItsMemoryBack) {
    const std::size_t screen = static_cast<std::size_t>(Screen::Width()) * Screen::Height() * 4;
    RunFrame(FrameSeconds, Engine::Drawing::Draw);
    ASSERT_TRUE(Camera::Main()->KeepsStill);
    const std::size_t withPicture = RenderTexture::ResidentBytes();
    MainScreen().ChangeMode(OtherMode());
    std::optional<std::size_t> without;
    for (int frame = 0; frame < 600 && !MainScreen().Ready(); ++frame) {
        RunFrame(FrameSeconds, Engine::Drawing::Draw);
        if (!Camera::Main()->KeepsStill && !without) without = RenderTexture::ResidentBytes();
    }
    ASSERT_TRUE(without) << "the splash hides the board for a while";
    EXPECT_GE(withPicture, *without + screen) << "the picture's memory went with it";
    EXPECT_TRUE(Camera::Main()->KeepsStill) << "and comes back with the board";
}

// A window that opens as a new unit is found covers the board as its pictures are made, which load the pages of the
// unit's parts: the still picture has gone by then, rather than with that frame's drawing.
TEST_F(MainScreenTest, UnderAWindowTheStillPictureGoesBeforeTheWorkAheadOfDrawing) {
    const std::size_t screen = static_cast<std::size_t>(Screen::Width()) * Screen::Height() * 4;
    RunFrame(FrameSeconds, Engine::Drawing::Draw);
    ASSERT_TRUE(Camera::Main()->KeepsStill);
    const std::size_t withPicture = RenderTexture::ResidentBytes();
    TavrinGame::WindowMgr()->OpenWindowOnRoot("Confirmation");
    std::optional<std::size_t> atWork;
    Graphics::BeforeNextDraw({this, [&] { atWork = RenderTexture::ResidentBytes(); }});
    RunFrame(FrameSeconds, Engine::Drawing::Draw);
    ASSERT_FALSE(Camera::Main()->KeepsStill);
    ASSERT_TRUE(atWork);
    EXPECT_GE(withPicture, *atWork + screen);
}

// The splash is drawn until the board at rest shows; its page goes as soon as it is no longer drawn, rather than beside
// the board's pages and the windows that may come at once.
TEST_F(MainScreenTest, TheSplashsPageGoesOnceTheChangeOfModeIsOver) {
    for (const std::shared_ptr<GameModeDefinition>& mode : {OtherMode(), GameMode::Main()}) {
        SCOPED_TRACE(mode->GameModePrefix());
        const auto splash = std::dynamic_pointer_cast<StoredTexture>(mode->SplashScreen()->Texture);
        ASSERT_TRUE(splash);
        MainScreen().ChangeMode(mode);
        bool shown = false;
        for (int frame = 0; frame < 600 && !MainScreen().Ready(); ++frame) {
            RunFrame(FrameSeconds, Engine::Drawing::Draw);
            shown = shown || splash->IsResident();
        }
        ASSERT_TRUE(shown);
        for (int frame = 0; frame < 2; ++frame) RunFrame(FrameSeconds, Engine::Drawing::Draw);
        EXPECT_FALSE(splash->IsResident());
    }
}

// A splash spans the screen. Where half of its pixels still give one to each of the screen's, it is kept at half size,
// and drawn from the level that the whole page would have given; on wider screens, and for a splash made with fewer
// pixels to begin with, it is kept whole.
TEST_F(MainScreenTest, ASplashIsKeptAtHalfSizeWhereHalfItsPixelsStillFillTheScreen) {
    const auto events = Assets::Load<EventDefinitions>("model/events");
    const auto splashOf = [&](int event) {
        return std::dynamic_pointer_cast<StoredTexture>(
            events->Events.at(event)->GameModeDefinition->SplashScreen()->Texture);
    };
    struct Case {
        std::shared_ptr<StoredTexture> Splash;
        glm::ivec2 Screen;
        bool IsHalved;
    };
    // The gems' splash has a pixel to each unit of the canvas, the neon one three to four.
    for (const auto& [splash, screen, isHalved] :
         {Case{splashOf(3), {540, 960}, true}, Case{splashOf(3), {540, 1260}, true},
          Case{splashOf(3), {720, 1280}, false}, Case{splashOf(3), {1080, 1920}, false},
          Case{splashOf(0), {540, 960}, false}}) {
        SCOPED_TRACE(fmt::format("{} x {} on {} x {}", splash->Width(), splash->Height(), screen.x, screen.y));
        Screen::Resize(screen);
        StoredTexture::ReleaseAll();
        const std::size_t before = StoredTexture::ResidentBytes();
        splash->Bind();
        const std::size_t whole = std::size_t{4} * splash->Width() * splash->Height();
        if (isHalved) {
            EXPECT_LE(StoredTexture::ResidentBytes() - before, whole / 2);
        } else {
            EXPECT_GE(StoredTexture::ResidentBytes() - before, whole);
        }
    }
}

TEST_F(MainScreenTest, AChangeOfModeMakesTheNewPicturesWhileNeitherBoardsPagesAreLoaded) {
    const std::shared_ptr<EventDefinition> trucks = Assets::Load<EventDefinitions>("model/events")->Events.at(1);
    trucks->ApplySkin();
    const auto backdropPage = [](const AGameModeSkin& skin) {
        for (const Ref<Image>& image : skin.BackgroundTemplate->GetComponentsInChildren<Image>(Inactive::Include)) {
            const auto page =
                image->GetSprite() ? std::dynamic_pointer_cast<StoredTexture>(image->GetSprite()->Texture) : nullptr;
            if (page) return page;
        }
        throw std::runtime_error("the board's backdrop shows no atlas page");
    };
    const auto picturesOf = [](const AGameModeSkin& skin) {
        return std::dynamic_pointer_cast<RenderTexture>(skin.GetUnitSkinByLevel(1)->SpriteFront()->Texture);
    };
    const std::shared_ptr<RenderTexture> homePictures = picturesOf(*CurrentSkin());
    Screenshot();
    const std::shared_ptr<StoredTexture> homeBackdrop = backdropPage(*CurrentSkin());
    const std::shared_ptr<StoredTexture> eventBackdrop = backdropPage(*trucks->GameModeSkin);
    ASSERT_NE(eventBackdrop, homeBackdrop);
    ASSERT_TRUE(homePictures->IsResident() && homeBackdrop->IsResident());

    // Answers whether the new mode's pictures were made while none of those pages was loaded.
    const auto change = [this](const std::shared_ptr<GameModeDefinition>& mode,
                               const std::vector<std::shared_ptr<StoredTexture>>& boards) {
        MainScreen().ChangeMode(mode);
        std::optional<bool> apart;
        for (int frame = 0; frame < 600 && !MainScreen().Ready(); ++frame) {
            const std::size_t pictures = RenderTexture::ResidentBytes();
            RunFrame(FrameSeconds, Engine::Drawing::Draw);
            if (apart || RenderTexture::ResidentBytes() <= pictures) continue;
            const auto& atTheMost = StoredTexture::LoadedForAMoment::ResidentAtLastEnd();
            apart = std::ranges::none_of(boards,
                                         [&](const auto& page) { return std::ranges::count(atTheMost, page.get()); });
        }
        return apart;
    };
    EXPECT_EQ(change(trucks->GameModeDefinition, {homeBackdrop, eventBackdrop}), true) << "into the event";
    EXPECT_TRUE(eventBackdrop->IsResident());
    EXPECT_FALSE(homePictures->IsResident());

    EXPECT_EQ(change(GameMode::Main(), {homeBackdrop, eventBackdrop}), true) << "home";
    EXPECT_TRUE(homePictures->IsResident());
    EXPECT_TRUE(homeBackdrop->IsResident());
    EXPECT_FALSE(eventBackdrop->IsResident());
}

// The window of a new unit covers the screen: the board is not drawn under it, and its pages go to make room for the
// pages of the unit's parts, from which the window builds the unit. As the window closes the board comes back, and the
// unit is shown as a still of itself, so that the parts' pages have gone before the board's are loaded again.
TEST_F(MainScreenTest, UnderTheNewUnitsWindowTheBoardsPagesGoAndTheUnitsPartsNeverLieBesideThem) {
    const auto pagesOf = [](const SceneObject& root) {
        std::vector<std::shared_ptr<StoredTexture>> pages;
        for (const Ref<Image>& image : root.GetComponentsInChildren<Image>()) {
            const auto page =
                image->GetSprite() ? std::dynamic_pointer_cast<StoredTexture>(image->GetSprite()->Texture) : nullptr;
            if (page && std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
        }
        return pages;
    };
    const auto resident = [](const std::vector<std::shared_ptr<StoredTexture>>& pages) {
        return std::ranges::count_if(pages, [](const auto& page) { return page->IsResident(); });
    };
    RunFrame(FrameSeconds, Engine::Drawing::Draw);
    std::vector<std::shared_ptr<StoredTexture>> board = pagesOf(*At("Screen/Background"));
    ASSERT_EQ(resident(board), std::ssize(board));

    const Ref<BaseWindowController> window =
        TavrinGame::WindowMgr()->OpenWindowOnRoot("NewUnitDiscovered")->WindowController();
    for (int frame = 0; frame < 120; ++frame) RunFrame(FrameSeconds, Engine::Drawing::Draw);
    ASSERT_EQ(window->State(), WindowState::Opened);
    const Ref<AUnitView> unit = window->GetComponentInChildren<AUnitView>();
    ASSERT_TRUE(unit);
    // Those that the window shows too stay, of course.
    const std::vector<std::shared_ptr<StoredTexture>> windowsOwn = pagesOf(window->Object());
    std::erase_if(board, [&](const auto& page) { return std::ranges::count(windowsOwn, page) > 0; });
    std::vector<std::shared_ptr<StoredTexture>> parts = pagesOf(unit->Object());
    std::erase_if(parts, [&](const auto& page) { return !page->IsResident() || std::ranges::count(board, page) > 0; });
    ASSERT_THAT(board, Not(IsEmpty()));
    ASSERT_THAT(parts, Not(IsEmpty()));
    EXPECT_EQ(resident(board), 0) << "the board's pages, under the window";

    TavrinGame::WindowMgr()->CloseWindow("NewUnitDiscovered");
    std::vector<std::vector<bool>> partsBesideTheBoard;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrame(FrameSeconds, Engine::Drawing::Draw);
        if (resident(board) == 0) continue;
        partsBesideTheBoard.emplace_back();
        for (const auto& page : parts) partsBesideTheBoard.back().push_back(page->IsResident());
    }
    EXPECT_FALSE(TavrinGame::WindowMgr()->IsWindowOpened("NewUnitDiscovered"));
    EXPECT_EQ(resident(board), std::ssize(board)) << "the board is back";
    // A page that the board draws too, such as the common one, stays.
    for (std::size_t part = 0; part < parts.size(); ++part) {
        if (parts[part]->IsResident()) continue;
        const auto frames = std::ranges::count_if(partsBesideTheBoard, [&](const auto& in) { return in[part]; });
        EXPECT_EQ(frames, 0) << "frames in which part page " << part << " lay beside the board's";
    }
    EXPECT_LT(resident(parts), std::ssize(parts)) << "some of the parts' pages are theirs alone";
}

TEST_F(MainScreenTest, HintsDriftToTheMiddleAndLikeFloatingAmountsGoBackToTheirPool) {
    const Ref<Canvas> canvas = GameMode::Current()->MainCanvas();
    HintMessagesManager::SpawnMessage(HintMessagesManager::TrackIsFullTerm(), HintMessagesManager::ColorNegative(),
                                      {2.5f, -1, 0}, *canvas);
    CurrencyAddDisplay::Spawn({CurrencyID::Coins, 2480}, canvas->Object(), {300, 200, 0});
    RunSeconds(0.6);
    Screenshot();
    EXPECT_TRUE(Shows("The track is full!"));
    EXPECT_TRUE(Shows("+2,480"));
    const Vec3 position = Scenes::FindComponent<HintMessageController>()->GetTransform().Position();
    EXPECT_NEAR(position.x, 0, 0.1);
    EXPECT_NEAR(position.y, -1, 0.001);

    RunSeconds(1.5);
    EXPECT_FALSE(Scenes::FindComponent<HintMessageController>());
    EXPECT_FALSE(Scenes::FindComponent<CurrencyAddDisplay>());
}

// Hints all drift to the middle: one that comes while another still floats takes its place rather than lying on it.
TEST_F(MainScreenTest, AHintThatComesWhileAnotherFloatsTakesItsPlace) {
    const Ref<Canvas> canvas = GameMode::Current()->MainCanvas();
    for (const Term& term : {HintMessagesManager::AllSlotsOccupiedTerm(), HintMessagesManager::AllSlotsOccupiedTerm(),
                             HintMessagesManager::TrackIsFullTerm()}) {
        HintMessagesManager::SpawnMessage(term, HintMessagesManager::ColorNegative(), {2.5f, -1, 0}, *canvas);
        RunSeconds(0.3);
    }
    EXPECT_EQ(Scenes::FindComponents<HintMessageController>().size(), 1u);
    EXPECT_TRUE(Shows("The track is full!"));
    RunSeconds(2);
    EXPECT_FALSE(Scenes::FindComponent<HintMessageController>());
}

TEST_F(MainScreenTest, TheBackKeySaysHowToLeaveAndASecondPressSoonAfterLeaves) {
    const auto pressBack = [this] {
        Input::Push(Key::Back);
        RunFrames();
    };
    pressBack();
    EXPECT_TRUE(Shows("Press back again to leave"));
    EXPECT_FALSE(Application::IsQuitRequested());
    RunSeconds(3);
    pressBack();
    EXPECT_FALSE(Application::IsQuitRequested()) << "long after the first, a press only says so again";
    RunSeconds(1);
    pressBack();
    EXPECT_TRUE(Application::IsQuitRequested());
}

// One amount rises at a time: laps that end while it shows add to it, and the next one rises once it has gone.
TEST_F(MainScreenTest, LapsThatEndCloseTogetherFloatUpAsOneAmount) {
    const Ref<FinishLine> finish = GameMode::Current()->EarningArea()->FinishLine;
    finish->DisplayEarnings({CurrencyID::Coins, 700});
    RunSeconds(0.1);
    finish->DisplayEarnings({CurrencyID::Coins, 80});
    RunSeconds(0.5);
    finish->DisplayEarnings({CurrencyID::Coins, 9});
    RunSeconds(0.1);
    EXPECT_TRUE(Shows("+789"));
    RunSeconds(0.3);
    finish->DisplayEarnings({CurrencyID::Coins, 40});
    RunSeconds(0.1);
    EXPECT_TRUE(Shows("+40"));
    EXPECT_FALSE(Shows("+789"));
}

TEST_F(MainScreenTest, AButtonClicksAndVibratesOnlyOnceThatIsSwitchedOn) {
    std::vector<std::int64_t> pulses;
    int clicks = 0;
    Vibrator::OnPulse.Add(this, [&](std::int64_t milliseconds) { pulses.push_back(milliseconds); });
    Sound::OnPlayed.Add(this, [&](const SoundClip& clip) { clicks += &clip == CurrentSounds().ButtonClick.get(); });
    const Ref<Button> button = Make("{base: ui/button_green}", At("Overlay"))->GetComponent<Button>();

    button->Click();
    Vibrations::SetVibrationsEnabled(true);
    button->Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(pulses, ElementsAre(12));
}

}  // namespace
}  // namespace test
