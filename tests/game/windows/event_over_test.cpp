#include <set>

#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/stored_texture.h"
#include "engine/ui/image.h"
#include "framework/view/windows/window_manager.h"
#include "game/progression/live_events/event_data_so.h"
#include "game/progression/live_events/event_definitions.h"
#include "game/windows/event_over/event_over_window_controller.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace test {
namespace {

using EventOverTest = GameTest;

// A picture on a page of its own holds what the sprite's area of its page holds, where it is opaque and where not.
void ExpectTheSame(const Bitmap& alone, const Sprite& sprite) {
    const Bitmap page = sprite.Texture->ReadPixels();
    const Vec2 pageSize(page.Width(), page.Height());
    const glm::ivec2 origin = glm::round(sprite.Uv.Min() * pageSize);
    ASSERT_EQ(glm::ivec2(alone.Width(), alone.Height()), glm::ivec2(glm::round(sprite.Uv.Size() * pageSize)));
    int differing = 0;
    int opaque = 0;
    for (int y = 0; y < alone.Height(); ++y) {
        for (int x = 0; x < alone.Width(); ++x) {
            const Color32 want = page.At(origin.x + x, origin.y + y);
            const Color32 got = alone.At(x, y);
            differing += std::max({std::abs(want.R - got.R), std::abs(want.G - got.G), std::abs(want.B - got.B),
                                   std::abs(want.A - got.A)}) > 8;
            opaque += got.A == 255;
        }
    }
    EXPECT_LE(differing, alone.Width() * alone.Height() / 100) << "of " << alone.Width() * alone.Height();
    EXPECT_GT(opaque, alone.Width() * alone.Height() / 5);
}

// The summary of an event that is over draws that event's best unit. If the event's pictures were let go, that picture
// alone is made again, on a page of its own rather than the page of pictures that it lay on, and goes again with the
// window, while those of the mode being played stay. Made, it loads pages of the unit's parts, so the board's own
// pages are not loaded beside them for that moment. It looks as the picture on the event's page does.
TEST_F(EventOverTest, TheEventsPicturesGoWithItsSummary) {
    const auto events = Assets::Load<EventDefinitions>("model/events");
    const std::shared_ptr<EventDefinition> trucks = events->Events.at(1);
    const AGameModeSkin& skin = *trucks->GameModeSkin;
    ASSERT_NE(trucks->GameModeSkin, CurrentSkin());
    const auto pageOf = [](const std::shared_ptr<Sprite>& sprite) {
        return std::dynamic_pointer_cast<RenderTexture>(sprite->Texture);
    };
    const std::shared_ptr<RenderTexture> home = pageOf(CurrentSkin()->GetUnitSkinByLevel(1)->SpriteFront());
    // As after a visit to the event in which every truck came: their pictures were made, and let go on the way home.
    std::set<std::shared_ptr<RenderTexture>> eventPages;
    for (int level = 1; level <= skin.GetUnitSkinCount(); ++level) {
        const auto unit = skin.GetUnitSkinByLevel(level);
        eventPages.insert({pageOf(unit->SpriteFront()), pageOf(unit->SpriteTop())});
    }
    ASSERT_GE(eventPages.size(), 2u);
    Screenshot();
    AGameModeSkin::LetPicturesGoExcept(CurrentSkin().get());
    Screenshot();
    ASSERT_TRUE(home && home->IsResident());

    TavrinGame::WindowMgr()->OpenWindowOnRoot(
        WindowID::EventOver, EventSummaryModel{.EventDefinition = trucks, .MaxCarLevel = 5, .MaxCarLevelCount = 2});
    RunSeconds(1);
    Screenshot();
    const std::shared_ptr<RenderTexture> shown = pageOf(skin.GetUnitPictureAlone(5));
    EXPECT_EQ(shown, pageOf(Scenes::FindComponent<EventOverWindowController>()->MaxLvlCarDisplay->GetSprite()));
    EXPECT_TRUE(shown->IsResident());
    EXPECT_FALSE(eventPages.contains(shown));
    EXPECT_LE(std::size_t{4} * shown->Width() * shown->Height(), 200'000u) << "bytes of the picture alone";
    for (const auto& page : eventPages) {
        EXPECT_FALSE(page->IsResident()) << "a page of pictures that the summary does not show";
    }
    const auto& whileMade = StoredTexture::LoadedForAMoment::ResidentAtLastEnd();
    for (const Ref<Image>& image :
         CurrentSkin()->BackgroundTemplate->GetComponentsInChildren<Image>(Inactive::Include)) {
        const Texture* page = image->GetSprite() ? image->GetSprite()->Texture.get() : nullptr;
        EXPECT_EQ(std::ranges::count(whileMade, page), 0) << "a page of the board was loaded beside the parts' pages";
    }
    EXPECT_FALSE(whileMade.empty());

    const Bitmap alone = shown->ReadPixels();
    TavrinGame::WindowMgr()->CloseWindow(WindowID::EventOver);
    RunSeconds(1);
    Screenshot();
    EXPECT_FALSE(shown->IsResident());
    EXPECT_TRUE(home->IsResident());

    const std::shared_ptr<Sprite> usual = skin.GetUnitSkinByLevel(5)->SpriteFront();
    Screenshot();
    ExpectTheSame(alone, *usual);
}

// The gems are drawn straight from one page of every gem, 20 megabytes. The summary shows its one gem from a copy of
// that gem's texels on a page of its own, made while the board's pages have gone, and the page of every gem goes
// again at once; the copy goes with the window, and comes back with the next summary.
TEST_F(EventOverTest, AGemsSummaryShowsACopyOfItsGemRatherThanThePageOfEveryGem) {
    const auto events = Assets::Load<EventDefinitions>("model/events");
    const std::shared_ptr<EventDefinition> gems = events->Events.at(3);
    ASSERT_EQ(gems->GameModeSkin->EventGameModePrefix, "gems");
    const std::shared_ptr<Sprite> gem = gems->GameModeSkin->GetUnitSkinByLevel(20)->SpriteFront();
    const auto everyGem = std::dynamic_pointer_cast<StoredTexture>(gem->Texture);
    ASSERT_TRUE(everyGem);
    const std::vector<Texture*> boardsPages = [] {
        std::vector<Texture*> pages;
        for (const Ref<Image>& image :
             CurrentSkin()->BackgroundTemplate->GetComponentsInChildren<Image>(Inactive::Include)) {
            if (image->GetSprite()) pages.push_back(image->GetSprite()->Texture.get());
        }
        return pages;
    }();
    ASSERT_FALSE(boardsPages.empty());
    const auto summary = [&] {
        TavrinGame::WindowMgr()->OpenWindowOnRoot(
            WindowID::EventOver, EventSummaryModel{.EventDefinition = gems, .MaxCarLevel = 20, .MaxCarLevelCount = 3});
        RunSeconds(1);
        Screenshot();
        return Scenes::FindComponent<EventOverWindowController>()->MaxLvlCarDisplay->GetSprite();
    };

    const std::shared_ptr<Sprite> shown = summary();
    const auto copy = std::dynamic_pointer_cast<RenderTexture>(shown->Texture);
    ASSERT_TRUE(copy) << "shown from the page of every gem";
    EXPECT_FALSE(everyGem->IsResident());
    EXPECT_LE(static_cast<std::size_t>(copy->Width()) * copy->Height() * 4 * 4 / 3, 1'000'000u) << "bytes";
    EXPECT_EQ(shown->Size, gem->Size);
    EXPECT_EQ(shown->Pivot, gem->Pivot);
    const auto& whileMade = StoredTexture::LoadedForAMoment::ResidentAtLastEnd();
    EXPECT_EQ(std::ranges::count(whileMade, everyGem.get()), 1);
    for (Texture* page : boardsPages) {
        EXPECT_EQ(std::ranges::count(whileMade, page), 0) << "a page of the board was loaded beside every gem";
    }

    // Texel for texel the gem, where it is opaque and where it is not.
    ExpectTheSame(copy->ReadPixels(), *gem);

    TavrinGame::WindowMgr()->CloseWindow(WindowID::EventOver);
    RunSeconds(1);
    Screenshot();
    EXPECT_FALSE(copy->IsResident());
    EXPECT_EQ(summary(), shown) << "the same copy, made again";
    EXPECT_TRUE(copy->IsResident());
    EXPECT_FALSE(everyGem->IsResident());
}

}  // namespace
}  // namespace test
