#pragma once
// The state of a board cell. Only `filled` blocks a placement; the detection of full
// rows, columns and squares treats every state but `unfilled` as occupied, so the
// shadow of a dragged piece already completes a group.
namespace ninefold {

enum class BlockState : int {
    unfilled = 0,
    halfFilled = 1,   // shows the shadow of the piece being dragged
    pieceFilled = 2,  // covered by a picture piece of the jigsaw game
    filled = 3,
};

}  // namespace ninefold
