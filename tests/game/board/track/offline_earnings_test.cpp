/*
 * Lays a board, pauses the app, lets three hours pass and restarts without resuming first, then
 * expects the window for offline earnings to be open.
 */
#include "engine/platform/application.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "support/board_test.h"

namespace test {
namespace {

using OfflineEarningsTest = BoardTest;

TEST_F(OfflineEarningsTest, TimeInTheBackgroundCountsEvenIfTheGameIsClosedFromThere) {
    Lay("2* . . .");
    Application::SetPaused(true);
    _clock.Advance(3 * 3600);
    Restart();
    RunSeconds(1);
    EXPECT_TRUE(TavrinGame::WindowMgr()->IsWindowOpened(WindowID::OfflineEarnings));
}

}  // namespace
}  // namespace test
