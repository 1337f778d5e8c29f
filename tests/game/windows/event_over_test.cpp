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

// The summary of an event that is over draws that event's best unit. If the event's pictures were let go, that picture
// alone is made again, and goes again with the window, while those of the mode being played stay. Made again, it loads
// pages of the unit's parts, so the board's own pages are not loaded beside them for that moment.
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
    for (const auto& page : eventPages) {
        if (page != shown) EXPECT_FALSE(page->IsResident()) << "a page of pictures that the summary does not show";
    }
    const auto& whileMade = StoredTexture::LoadedForAMoment::ResidentAtLastEnd();
    for (const Ref<Image>& image :
         CurrentSkin()->BackgroundTemplate->GetComponentsInChildren<Image>(Inactive::Include)) {
        const Texture* page = image->GetSprite() ? image->GetSprite()->Texture.get() : nullptr;
        EXPECT_EQ(std::ranges::count(whileMade, page), 0) << "a page of the board was loaded beside the parts' pages";
    }
    EXPECT_FALSE(whileMade.empty());

    TavrinGame::WindowMgr()->CloseWindow(WindowID::EventOver);
    RunSeconds(1);
    Screenshot();
    EXPECT_FALSE(shown->IsResident());
    EXPECT_TRUE(home->IsResident());
}

}  // namespace
}  // namespace test
