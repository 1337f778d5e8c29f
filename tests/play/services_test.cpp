#include <fstream>

#include "support/played_game.h"

namespace test {
namespace {

class Services : public PlayedGame {
protected:
    std::vector<Value> AnalyticsLines() {
        std::vector<Value> lines;
        std::ifstream file(SaveDirectory() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(Value::ParseJson(line));
        return lines;
    }

    static std::vector<std::string> Keys(const Value& map) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : map.AsMap()) keys.push_back(key);
        return keys;
    }
};

// What each kind of line holds, in the order it holds it; the optional parameters may be left out.
struct Layout {
    std::vector<std::string> Keys;
};

bool IsOrderedSubsetOf(const std::vector<std::string>& keys, const std::vector<std::string>& layout) {
    std::size_t at = 0;
    for (const std::string& key : keys) {
        while (at < layout.size() && layout[at] != key) ++at;
        if (at == layout.size()) return false;
        ++at;
    }
    return true;
}

TEST_F(Services, HalfAnHourOfPlayLeavesItsAnalyticsInTheSaveFolder) {
    StartWithTutorial({"--fps", "20"});
    int turns = 0;
    PlayUntil([&](const Value&) { return ++turns >= 1800; }, "half an hour", 1900);
    Quit();

    const std::map<std::string, std::vector<std::string>> layouts{
        {"newMaxMerge", {"mergeNumber", "timeInGame", "userLevel"}},
        {"playerLevelUp", {"level", "currentUnitLevel", "timeInGame", "levelReward"}},
        {"video_ad_watched", {"context", "timeInGame"}},
        {"video_ad_cancel", {"context", "timeInGame"}},
        {"userAction",
         {"actName", "adWatched", "gemsGained", "gemsSpent", "actReward", "actCancel", "turboSpeed", "timeInGame",
          "currentUnitLevel", "actContext"}},
    };
    std::set<std::string> events;
    std::set<std::string> properties;
    const std::vector<Value> lines = AnalyticsLines();
    ASSERT_GT(lines.size(), 20u);
    for (const Value& line : lines) {
        ASSERT_TRUE(line["at"].AsText().starts_with("20")) << line.ToJson();
        if (const Value* property = line.Find("property")) {
            properties.insert(property->AsText());
            EXPECT_TRUE(line["value"].IsText());
        } else if (const Value* event = line.Find("event")) {
            const std::string name = event->AsText();
            events.insert(name.starts_with("tutorial_step_") ? "tutorial_step_" : name);
            const std::vector<std::string> keys = Keys(line["params"]);
            if (name.starts_with("tutorial_step_")) {
                EXPECT_EQ(name.size(), 17u) << name;
                EXPECT_TRUE(keys.empty());
                continue;
            }
            ASSERT_TRUE(layouts.contains(name)) << line.ToJson();
            EXPECT_TRUE(IsOrderedSubsetOf(keys, layouts.at(name))) << line.ToJson();
            if (name == "userAction") EXPECT_EQ(keys.front(), "actName");
            if (name == "newMaxMerge") EXPECT_EQ(keys.size(), 3u) << line.ToJson();
            if (name == "playerLevelUp") {
                EXPECT_THAT(line["params"]["levelReward"].AsText(), ::testing::StartsWith("{\"Coins\":"));
            }
        } else {
            EXPECT_TRUE(line.Find("screen") && line.Find("class")) << line.ToJson();
        }
    }
    EXPECT_THAT(events, ::testing::IsSupersetOf({"tutorial_step_", "newMaxMerge", "playerLevelUp"}));
    EXPECT_THAT(properties, ::testing::Contains("max_merge"));
}

}  // namespace
}  // namespace test
