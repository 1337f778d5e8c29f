/*
 * Checks that RoundedSeconds rounds to the nearest whole second and a half to the even neighbour,
 * so 1.5 and 2.5 both give 2.
 */
#include "game/model/notifications/notification_presets.h"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(NotificationPresets, RemainingTimesRoundHalvesToEven) {
    for (const auto& [seconds, rounded] : std::vector<std::pair<double, std::int64_t>>{
             {0.5, 0}, {1.5, 2}, {2.5, 2}, {2.51, 3}, {3599.4, 3599}, {-0.4, 0}}) {
        EXPECT_EQ(game::RoundedSeconds(seconds), rounded) << seconds;
    }
}

}  // namespace
}  // namespace test
