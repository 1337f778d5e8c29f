#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/stored_texture.h"
#include "engine/ui/image.h"
#include "framework/view/windows/window_manager.h"
#include "game/progression/live_events/event_data_so.h"
#include "game/progression/live_events/event_definitions.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace test {
namespace {

using EventOverTest = GameTest;

// The summary of an event that is over draws that event's best unit, whose pictures go again with the window, while
// those of the mode being played stay. Made again all at once, they load every page of the event's units' parts, so
// the board's own pages are not loaded beside them for that moment.
TEST_F(EventOverTest, TheEventsPicturesGoWithItsSummary) {
    const auto events = Assets::Load<EventDefinitions>("model/events");
    const std::shared_ptr<EventDefinition> trucks = events->Events.at(1);
    ASSERT_NE(trucks->GameModeSkin, CurrentSkin());
    const auto pageOf = [](const AGameModeSkin& skin) {
        return std::dynamic_pointer_cast<RenderTexture>(skin.GetUnitSkinByLevel(1)->SpriteFront()->Texture);
    };
    const std::shared_ptr<RenderTexture> home = pageOf(*CurrentSkin());
    // As after a visit to the event: its pictures were made, and let go on the way home.
    pageOf(*trucks->GameModeSkin);
    Screenshot();
    AGameModeSkin::LetPicturesGoExcept(CurrentSkin().get());
    Screenshot();
    ASSERT_TRUE(home && home->IsResident());

    TavrinGame::WindowMgr()->OpenWindowOnRoot(
        WindowID::EventOver, EventSummaryModel{.EventDefinition = trucks, .MaxCarLevel = 5, .MaxCarLevelCount = 2});
    RunSeconds(1);
    Screenshot();
    const std::shared_ptr<RenderTexture> event = pageOf(*trucks->GameModeSkin);
    ASSERT_TRUE(event && event->IsResident());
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
    EXPECT_FALSE(event->IsResident());
    EXPECT_TRUE(home->IsResident());
}

}  // namespace
}  // namespace test
