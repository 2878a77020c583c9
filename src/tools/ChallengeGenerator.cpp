/*
 * Builds a random board backwards from a plan meant to win it. GenerateChallenge draws three
 * pieces, picks a place for each on the board as the earlier drops leave it, and adds to the start
 * board the cells that the chosen groups still lack; Simulate then replays the plan from the new
 * start before the next piece is planted. Filler, obstacles and, for the collect challenge,
 * cherries follow. The draws share one seeded random, so adding, dropping or reordering a draw
 * changes the boards that a seed gives. ChallengeLevelText turns the result into the level file's
 * text.
 */
#include "tools/ChallengeGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Random.h"
#include "pieces/DataBlockStyles.h"

namespace ninefold {

namespace {

// ParseLevel in LevelFactory.cpp faults a level that does not have three pieces, so this number
// cannot change alone.
constexpr int kPlanPieces = 3;

// Rows, columns, then squares, as bits.
std::vector<BotBits> PlanGroups(bool squares) {
    // Row i and column i are pushed in turn: row 0, column 0, row 1 and so on. The squares come
    // last.
    std::vector<BotBits> groups;
    for (int i = 0; i < LevelBoard::kSide; ++i) {
        BotBits row = 0, column = 0;
        for (int j = 0; j < LevelBoard::kSide; ++j) {
            row |= BotBoard::Cell(i, j);
            column |= BotBoard::Cell(j, i);
        }
        groups.push_back(row);
        groups.push_back(column);
    }
    if (squares)
        for (int s = 0; s < LevelBoard::kSide; ++s) {
            // The square's top left cell is (3 * (s / 3), 3 * (s % 3)): for s = 5 it is (3,6), and
            // j = 7 adds two rows and one column, giving (5,7).
            BotBits square = 0;
            for (int j = 0; j < LevelBoard::kSide; ++j)
                square |= BotBoard::Cell(3 * (s / 3) + j / 3, 3 * (s % 3) + j % 3);
            groups.push_back(square);
        }
    return groups;
}

// The n-th set bit of bits (n from 0).
int NthBit(BotBits bits, int n) {
    // Each pass drops the lowest set bit, so n must be below the number of set bits. For bits
    // 0b10110 and n = 1, bit 1 goes and index 2 is returned.
    for (int i = 0; i < n; ++i) bits &= bits - 1;
    return BotBoard::LowestIndex(bits);
}

// The bits must not be empty. The callers test for that first, or limit their draws to the number
// of set bits.
int DrawBit(engine::Random& random, BotBits bits) {
    return NthBit(bits, random.Range(0, BotBoard::Count(bits)));
}

// Rounds to the nearest whole number, halves away from zero: a ramp of 0.5 from 60 to 15 gives 60
// - 23 = 37.
int Lerp(double ramp, int from, int to) {
    return from + static_cast<int>(std::lround(ramp * (to - from)));
}

// The board after the first `steps` drops of the plan; false when one does not fit.
bool Simulate(const LevelBoard& start, const std::vector<int>& ids, const std::vector<LevelStep>& plan,
              size_t steps, LevelBoard& out, BotBits* clearedPlain = nullptr) {
    // On failure, out keeps the board as it was before the drop that did not fit.
    out = start;
    for (size_t i = 0; i < steps && i < plan.size(); ++i) {
        const BotShapeBits* shape = LevelShapeBits(ids[plan[i].key]);
        const int anchor = plan[i].row * LevelBoard::kSide + plan[i].column;
        if (!shape || !(out.FitAnchors(*shape) & (BotBits(1) << anchor))) return false;
        const BotBits plainBefore = out.Occupied() & ~out.Obstacles();
        const LevelBoard::Drop d = out.PlaceBits(shape->cells << anchor);
        // A cell counts only if it was plain both at the start and just before the drop. This
        // leaves out the pieces' own cells on empty ground and obstacles that earlier drops wore
        // down to plain.
        if (clearedPlain) *clearedPlain |= d.cleared & plainBefore & start.Occupied() & ~start.Obstacles();
    }
    return true;
}

}  // namespace

GeneratedChallenge GenerateChallenge(LevelMode mode, uint64_t seed, ChallengeKnobs knobs) {
    GeneratedChallenge out;
    engine::Random random(seed);
    const bool squares = mode == LevelMode::collect;
    const double ramp = std::clamp(knobs.ramp, 0.0, 1.0);
    const std::vector<BotBits> groups = PlanGroups(squares);

    LevelBoard start(squares);
    std::vector<int> ids;
    for (int k = 0; k < kPlanPieces; ++k) ids.push_back(random.Range(1, DataBlockStyles::kStyleCount + 1));

    // Early levels let a piece complete two groups more often: more ways to win.
    const int twoGroupsPercent = squares ? Lerp(ramp, 60, 15) : Lerp(ramp, 95, 60);
    // The clear challenge needs groups that pay for their cells: its places are chosen.
    const int samples = squares ? 1 : Lerp(ramp, 16, 4);
    // planCells gathers the cells under the pieces planted so far. now is the board after their
    // drops, while start is the board before them; fitting looks at now, filling changes start.
    BotBits planCells = 0;
    LevelBoard now = start;
    for (int k = 0; k < kPlanPieces; ++k) {
        const BotShapeBits* shape = LevelShapeBits(ids[k]);
        const BotBits anchors = now.FitAnchors(*shape);
        if (!anchors) {
            out.fault = "a planted piece does not fit";
            return out;
        }
        // A few places are tried (more on early levels); each takes the groups through the
        // piece that need the fewest new cells, and the place whose groups pay most wins.
        const int wanted = random.Range(0, 100) < twoGroupsPercent ? 2 : 1;
        int anchor = -1;
        LevelBoard best = start;
        int bestWorth = 0;
        for (int trial = 0; trial < samples; ++trial) {
            const int at = DrawBit(random, anchors);
            const BotBits cells = shape->cells << at;
            // The groups through the piece that can still be completed before it drops.
            std::vector<BotBits> through;
            // A group is skipped when an earlier piece covered one of its cells and that cell is
            // empty again: filling it in the start board would block that earlier piece.
            for (BotBits g : groups)
                if ((g & cells) && !(g & planCells & ~now.Occupied())) through.push_back(g);
            // Shuffles the groups, because the choice below keeps the first of those with equal
            // cost.
            for (size_t i = 0; i + 1 < through.size(); ++i)
                std::swap(through[i], through[i + random.Range(0, static_cast<int>(through.size() - i))]);
            LevelBoard trialStart = start;
            int taken = 0, added = 0;
            for (int w = 0; w < wanted; ++w) {
                int pick = -1, pickCost = 0;
                LevelBoard pickStart = trialStart;
                for (size_t i = 0; i < through.size(); ++i) {
                    // Fill what the group lacks; a cell an earlier drop clears gets one more clear.
                    LevelBoard tryStart = trialStart;
                    bool possible = true;
                    int cost = 0;
                    for (BotBits need = through[i] & ~cells & ~now.Occupied(); need && possible;
                         need &= need - 1) {
                        const int cell = BotBoard::LowestIndex(need);
                        const int r = cell / LevelBoard::kSide, c = cell % LevelBoard::kSide;
                        const int count = tryStart.Count(r, c);
                        possible = count < LevelBoard::kMaxCount;
                        // Only a cell that was empty in the start board costs anything: going from
                        // 0 to 1 adds one, going from 1 to 2 adds nothing.
                        cost += count == 0;
                        tryStart.SetCount(r, c, count + 1);
                    }
                    // The start board itself must not hold a complete group, so fills that would
                    // make one are dropped.
                    if (!possible || tryStart.CompleteGroups() > 0) continue;
                    if (pick < 0 || cost < pickCost) {
                        pick = static_cast<int>(i);
                        pickCost = cost;
                        pickStart = tryStart;
                    }
                }
                // One group is enough; a second that cannot be had is no failure.
                if (pick < 0) break;
                through.erase(through.begin() + pick);
                trialStart = pickStart;
                ++taken;
                added += pickCost;
            }
            // What the groups bring towards the clear target, less the cells they add.
            const int worth = LevelBoard::kSide * taken - added;
            if (taken > 0 && (anchor < 0 || worth > bestWorth)) {
                anchor = at;
                best = trialStart;
                bestWorth = worth;
            }
        }
        if (anchor < 0) {
            out.fault = "no group can be planted for a piece";
            return out;
        }
        start = best;
        const BotBits cells = shape->cells << anchor;
        out.plan.push_back({k, anchor / LevelBoard::kSide, anchor % LevelBoard::kSide});
        planCells |= cells;
        // The new cells change what the earlier drops leave behind, so now is worked out again
        // from the start and not carried on from the last piece.
        if (!Simulate(start, ids, out.plan, static_cast<size_t>(k) + 1, now)) {
            out.fault = "the plan no longer fits";
            return out;
        }
    }

    // Filler away from the plan's pieces, then obstacles on filled cells, by the ramp.
    const int filler = squares ? random.Range(Lerp(ramp, 0, 6), Lerp(ramp, 4, 14) + 1)
                               : random.Range(0, Lerp(ramp, 1, 3) + 1);
    const int obstacles = squares ? random.Range(Lerp(ramp, 0, 2), Lerp(ramp, 1, 6) + 1)
                                  : random.Range(0, Lerp(ramp, 1, 4) + 1);
    for (int i = 0; i < filler; ++i) {
        // Staying off planCells keeps filler from lying under a planned piece.
        const BotBits free = BotBoard::AllCells() & ~start.Occupied() & ~planCells;
        if (!free) break;
        const int cell = DrawBit(random, free);
        start.SetCount(cell / LevelBoard::kSide, cell % LevelBoard::kSide, 1);
        // A filler cell that completes a group is taken back and not drawn again, so fewer than
        // filler cells may be added.
        if (start.CompleteGroups() > 0) start.SetCount(cell / LevelBoard::kSide, cell % LevelBoard::kSide, 0);
    }
    for (int i = 0; i < obstacles; ++i) {
        // The draw includes cells that the plan clears. Such a cell then outlasts a clear, which
        // can upset the plan, so the plan is replayed below to see what it really clears.
        const BotBits plain = start.Occupied() & ~start.Obstacles();
        if (!plain) break;
        const int cell = DrawBit(random, plain);
        start.SetCount(cell / LevelBoard::kSide, cell % LevelBoard::kSide,
                       random.Range(2, LevelBoard::kMaxCount + 1));
    }
    if (start.FilledCount() == 0 || start.CompleteGroups() > 0) {
        out.fault = "the board starts with a complete group";
        return out;
    }

    out.level.mode = mode;
    out.level.board = start;
    out.level.pieces = ids;
    if (mode == LevelMode::collect) {
        // Cherries on plain cells the plan clears.
        BotBits cleared = 0;
        LevelBoard end;
        Simulate(start, ids, out.plan, out.plan.size(), end, &cleared);
        // From 1 to 3 cherries at ramp 0 and from 3 to 5 at ramp 1, but no more than there are
        // cells to hold them.
        const int wanted =
            std::min(random.Range(Lerp(ramp, 1, 3), Lerp(ramp, 3, 5) + 1), BotBoard::Count(cleared));
        if (wanted < 1) {
            out.fault = "the plan clears no plain cell for a cherry";
            return out;
        }
        for (int i = 0; i < wanted; ++i) {
            const int cell = DrawBit(random, cleared);
            out.level.cherries |= BotBits(1) << cell;
            // Taking the cell out keeps two cherries off the same cell.
            cleared &= ~(BotBits(1) << cell);
        }
    }
    out.made = true;
    return out;
}

// ParseLevel compares a file with this output byte for byte, so a change of layout here makes
// existing files fail. Cherries come out in rising cell order; cell 40 is written as "(5,5)".
std::string ChallengeLevelText(const ChallengeLevel& level) {
    std::string text = "[MapData]\n";
    for (int r = 0; r < LevelBoard::kSide; ++r) {
        for (int c = 0; c < LevelBoard::kSide; ++c) text += static_cast<char>('0' + level.board.Count(r, c));
        text += '\n';
    }
    text += "[ContainersData]\n";
    for (int id : level.pieces) text += "Container_" + std::to_string(id) + "\n";
    if (level.mode == LevelMode::collect) {
        text += "[CollectItemLocation]\n";
        for (BotBits bits = level.cherries; bits; bits &= bits - 1) {
            const int i = BotBoard::LowestIndex(bits);
            text += "(" + std::to_string(i / LevelBoard::kSide + 1) + "," +
                    std::to_string(i % LevelBoard::kSide + 1) + ")\n";
        }
    }
    return text;
}

}  // namespace ninefold
