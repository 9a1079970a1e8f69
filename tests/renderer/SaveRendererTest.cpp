/*
 * Checks the pictures that the shared SaveRenderer makes of saves: their size, decoration, fire
 * and what happens to unreadable data. SmallSave builds a save in memory, and serialising it gives
 * the collapsed form, so both forms go through Render. One instance serves all tests and threads,
 * which is why the tests also check that no fire and no other save's content ends up in a picture.
 */
#include "renderer/SaveRenderer.h"

#include "simulation/ElementIds.h"
#include "simulation/Walls.h"
#include "simulation/saves/GameSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

/// Ten blocks by five, with one particle at (10, 10) and a wall in the last block.
GameSave SmallSave(int type, std::uint32_t decoration = 0) {
    GameSave save(10, 5);
    save.particles.push_back({.type = type, .x = 10, .y = 10, .temp = 300, .dcolour = decoration});
    save.wallMap[4][9] = WL_WALL;
    return save;
}

// Takes the save by value, so a const save can be drawn through a copy. value() throws if Render
// gave no picture, which spares the callers a check.
ImageBuffer Picture(GameSave save, bool decorations = true, bool fire = true) {
    return SaveRenderer::Instance().Render(save, decorations, fire).value();
}

} // namespace

TEST(SaveRenderer, DrawsTheAreaOfTheSaveAndLeavesItAsItCame) {
    GameSave expanded = SmallSave(PT_SAND, 0xFF00FF00);
    GameSave collapsed(expanded.Serialise());
    for (GameSave* save : {&expanded, &collapsed}) {
        const auto picture = SaveRenderer::Instance().Render(*save, true, false);
        ASSERT_TRUE(picture);
        // Ten by five blocks of four pixels make 40 by 20, and the wall's block ends at (39, 19).
        // Green comes out as 0xFE because blending at alpha 255 gives 255 * 255 >> 8 = 254.
        EXPECT_EQ(picture->Width(), 40);
        EXPECT_EQ(picture->Height(), 20);
        EXPECT_EQ(picture->At(10, 10), 0x00FE00);
        EXPECT_EQ(picture->At(39, 19), WallTypes[WL_WALL].colour);
    }
    EXPECT_FALSE(expanded.Collapsed());
    EXPECT_TRUE(collapsed.Collapsed());
}

TEST(SaveRenderer, WithoutDecorationsOnlyBlackOnesShow) {
    EXPECT_EQ(Picture(SmallSave(PT_SAND, 0xFF00FF00), false).At(10, 10),
              Picture(SmallSave(PT_SAND)).At(10, 10));
    EXPECT_EQ(Picture(SmallSave(PT_SAND, 0xFF030303), false).At(10, 10), 0);
}

TEST(SaveRenderer, FireBuildsUpAndIsNotCarriedIntoTheNextPicture) {
    const GameSave steam = SmallSave(PT_WTRV);
    // (9, 9) is next to the particle and in the same block, so fire lights it up. The last picture
    // is made after one with fire and must match the first.
    const Pixel plain = Picture(steam, true, false).At(9, 9);
    EXPECT_GT(Picture(steam, true, true).At(9, 9), plain);
    EXPECT_EQ(Picture(steam, true, false).At(9, 9), plain);
}

TEST(SaveRenderer, ASaveThatCannotBeReadYieldsNoPicture) {
    GameSave save(SmallSave(PT_SAND).Serialise());
    // Half of the data is cut off, so it cannot be expanded. The save has to stay collapsed after
    // the failure.
    save.sourceData.resize(save.sourceData.size() / 2);
    EXPECT_FALSE(SaveRenderer::Instance().Render(save, true, true));
    EXPECT_TRUE(save.Collapsed());
}

TEST(SaveRenderer, TwoThreadsEachGetTheirOwnPicture) {
    const GameSave saves[] = {GameSave(SmallSave(PT_SAND).Serialise()),
                              GameSave(SmallSave(PT_WTRV).Serialise())};
    // Each thread fills its own vector, and the results are read after the join, so the test
    // itself needs no lock.
    std::vector<ImageBuffer> pictures[2];
    const auto draw = [&](int which) {
        for (int round = 0; round < 4; round++)
            pictures[which].push_back(Picture(saves[which]));
    };
    std::thread worker(draw, 0);
    draw(1);
    worker.join();

    for (int which : {0, 1}) {
        const ImageBuffer expected = Picture(saves[which]);
        for (const ImageBuffer& picture : pictures[which])
            EXPECT_TRUE(std::ranges::equal(picture.Pixels(), expected.Pixels()));
    }
}
