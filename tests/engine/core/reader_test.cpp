#include <gtest/gtest.h>

#include <array>

#include "engine/core/reader.h"

namespace test {
namespace {

using engine::TypeAnswers;

// The table only compares addresses, so any distinct ones stand for distinct types.
const std::type_info* FakeType(const std::array<char, 4096>& space, std::size_t index) {
    return reinterpret_cast<const std::type_info*>(&space.at(index * 8));
}

TEST(TypeAnswersTest, KeepsEveryAnswerAsTheTableGrowsAndKnowsWhatWasNeverAsked) {
    static const std::array<char, 4096> space{};
    TypeAnswers answers;
    EXPECT_EQ(answers.Find(FakeType(space, 0)), -1);
    for (std::size_t i = 0; i < 300; ++i) answers.Add(FakeType(space, i), i % 3 == 0);
    answers.Add(FakeType(space, 7), true);  // asked again, with a new answer

    for (std::size_t i = 0; i < 300; ++i) EXPECT_EQ(answers.Find(FakeType(space, i)), i % 3 == 0 || i == 7) << i;
    EXPECT_EQ(answers.Find(FakeType(space, 400)), -1);
}

}  // namespace
}  // namespace test
