#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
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
// those of the mode being played stay.
TEST_F(EventOverTest, TheEventsPicturesGoWithItsSummary) {
    const auto events = Assets::Load<EventDefinitions>("model/events");
    const std::shared_ptr<EventDefinition> trucks = events->Events.at(1);
    ASSERT_NE(trucks->GameModeSkin, CurrentSkin());
    const auto pageOf = [](const AGameModeSkin& skin) {
        return std::dynamic_pointer_cast<RenderTexture>(skin.GetUnitSkinByLevel(1)->SpriteFront()->Texture);
    };
    const std::shared_ptr<RenderTexture> home = pageOf(*CurrentSkin());
    Screenshot();
    ASSERT_TRUE(home && home->IsResident());

    TavrinGame::WindowMgr()->OpenWindowOnRoot(
        WindowID::EventOver, EventSummaryModel{.EventDefinition = trucks, .MaxCarLevel = 5, .MaxCarLevelCount = 2});
    RunSeconds(1);
    Screenshot();
    const std::shared_ptr<RenderTexture> event = pageOf(*trucks->GameModeSkin);
    ASSERT_TRUE(event && event->IsResident());

    TavrinGame::WindowMgr()->CloseWindow(WindowID::EventOver);
    RunSeconds(1);
    Screenshot();
    EXPECT_FALSE(event->IsResident());
    EXPECT_TRUE(home->IsResident());
}

}  // namespace
}  // namespace test
