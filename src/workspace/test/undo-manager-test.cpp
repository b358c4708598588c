/*
 * Tests the undo history by driving it as an editor would: a state is stored before a change, then
 * undo and redo trade the state now shown for a stored one. Each state is a small config told
 * apart by its WIDTH, so an expected number names the snapshot that must come back.
 */
#include "undo-manager.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

ShedConfig widthOf(int w) {
    return {{"WIDTH", w}};
}

TEST(UndoManager, keepsTheLatestHundredSnapshots) {
    UndoManager undo;
    for (int i = 0; i <= 100; ++i) undo.snapshot(widthOf(i)); // 101 snapshots
    ShedConfig current = widthOf(999);
    int steps = 0;
    // Each pass hands over the shown state and gets the one before it, from width 100 down to 1,
    // until undo has nothing left.
    while (auto previous = undo.undo(current)) {
        current = *previous;
        ++steps;
    }
    EXPECT_EQ(steps, 100);
    EXPECT_EQ(current["WIDTH"], 1); // the very first snapshot was dropped
}

TEST(UndoManager, undoThenRedoRestoresExactlyAndASnapshotEmptiesRedo) {
    UndoManager undo;
    undo.snapshot(widthOf(10));
    ShedConfig shown = {{"WIDTH", 12}, {"DOORS", Json::array({{{"wall", "east"}}})}, {"N", 0.1}};
    auto back = undo.undo(shown);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["WIDTH"], 10);
    auto forward = undo.redo(*back);
    ASSERT_TRUE(forward);
    // The whole config is compared, so the nested door and the fraction 0.1 must come back
    // exactly.
    EXPECT_EQ(*forward, shown);

    undo.undo(*forward);
    EXPECT_TRUE(undo.canRedo());
    undo.snapshot(widthOf(11));
    EXPECT_FALSE(undo.canRedo());
    EXPECT_FALSE(UndoManager().undo(shown));
}

TEST(UndoManager, aBatchIsOneStepUntilItEnds) {
    UndoManager undo;
    // Only the first call of an open batch stores a state: width 10 is kept and 11 to 19 add
    // nothing.
    for (int w = 10; w < 20; ++w) undo.beginBatch(widthOf(w));
    undo.endBatch();
    undo.beginBatch(widthOf(20));
    auto first = undo.undo(widthOf(21));
    auto second = undo.undo(*first);
    EXPECT_EQ((*first)["WIDTH"], 20);
    EXPECT_EQ((*second)["WIDTH"], 10);
    EXPECT_FALSE(undo.canUndo());
    undo.clear();
    EXPECT_FALSE(undo.canRedo());
    EXPECT_FALSE(undo.batchOpen());
}

} // namespace
} // namespace tc
