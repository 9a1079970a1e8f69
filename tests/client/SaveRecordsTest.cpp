/*
 * Checks on two record types that a copy gets a GameSave of its own, while a move hands over the
 * same object.
 */
#include "client/SaveFile.h"
#include "client/SaveInfo.h"

#include <gtest/gtest.h>

namespace {

void ExpectCopiesToOwnTheirSave(auto record) {
    const auto withoutSave = record;
    EXPECT_EQ(withoutSave.GetGameSave(), nullptr);

    record.SetGameSave(std::make_unique<GameSave>(3, 2));
    // Starting from a copy without a save makes the assignment below create one, not overwrite
    // one.
    auto copy = withoutSave;
    copy = record;
    record.GetGameSave()->wallMap[1][2] = 8;
    record.SetGameSave(nullptr);
    ASSERT_NE(copy.GetGameSave(), nullptr);
    EXPECT_EQ(copy.GetGameSave()->wallMap[1][2], 0);

    const GameSave* borrowed = copy.GetGameSave();
    const auto moved = std::move(copy);
    EXPECT_EQ(moved.GetGameSave(), borrowed);
}

} // namespace

TEST(SaveRecords, CopiesOwnTheirSave) {
    ExpectCopiesToOwnTheirSave(SaveFile("Saves/dam.cms"));
    ExpectCopiesToOwnTheirSave(SaveInfo(7, 0, 3, 1, "ada", "Dam"));
}
