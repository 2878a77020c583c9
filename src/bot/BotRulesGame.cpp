/*
 * Plays whole games on a BotBoard without a scene. Play resets the state, then loops: it refills
 * an empty tray, tests for the end, hands the brain a BotSituation, checks the answer and applies
 * it. RefreshSections and ComputeSections keep the cumulative bounds that DrawSubset draws against
 * for each slot of a wave. Pieces and points draw from the same random_, so adding, dropping or
 * reordering a draw changes the rest of the game for a given seed.
 */
#include "bot/BotRulesGame.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Log.h"
#include "pieces/BlockContainer.h"
#include "pieces/BlockContainerSpawnManager.h"
#include "pieces/ContainersWeight.h"

namespace ninefold {

namespace {

using Spawner = BlockContainerSpawnManager;

// The mask keeps the turn count between 0 and 3: 5 quarters turn the shape once, -1 turns it three
// times.
ShapeMatrix RulesTurned(const ShapeMatrix& shape, int quarters) {
    ShapeMatrix out = shape;
    for (int i = 0; i < (quarters & 3); ++i) out = *BlockContainer::MatrixTransfer(out);
    return out;
}

}  // namespace

BotRulesGame::BotRulesGame(BotRulesGameOptions options, BotWeights weights)
    : options_(options), brain_(weights, options.beamWidth), random_(options.seed) {
    subsets_[0] = styles_.GetEasyLevelStyles();
    subsets_[1] = styles_.GetMediumStyles();
    subsets_[2] = styles_.GetHardStyles();
}

// Stores running sums, not single weights: rounded percents of 60 and 30 give the bounds 60, 90
// and 100. A missing weight counts as 0, and the last bound is fixed at 100 so rounding can't
// leave a gap.
void BotRulesGame::ComputeSections(const std::vector<float>& weights) {
    int sum = 0;
    for (int i = 0; i < 2; ++i) {
        sum += Spawner::RoundPercent(i < static_cast<int>(weights.size()) ? weights[i] : 0.0f);
        sections_[i] = sum;
    }
    sections_[2] = 100;
}

void BotRulesGame::RefreshSections() {
    const int score = result_.score;
    if (score < Spawner::kShiftFromScore) return;
    const Spawner::ShiftRow* row = nullptr;
    // The first row reached wins, so kShiftRows has to run from the highest fromScore down.
    for (const Spawner::ShiftRow& candidate : Spawner::kShiftRows)
        if (score >= candidate.fromScore) {
            row = &candidate;
            break;
        }
    if (!row) return;
    if (random_.Range(0, 100) < row->chance) {
        // Starts from the standard weights each time, so shifts don't pile up from wave to wave. A
        // shift of 10 adds 5 to medium, 5 to hard and takes 10 from easy.
        ContainersWeight shifted;
        shifted.AddWeight(ContainersWeight::kMedium, row->shift / 2.0f, 1.0f);
        shifted.AddWeight(ContainersWeight::kHard, row->shift / 2.0f, 1.0f);
        shifted.MinusWeight(ContainersWeight::kEasy, row->shift, 0.0f);
        ComputeSections(shifted.GetWeightList());
        shifted_ = true;
    } else if (shifted_) {
        ComputeSections(ContainersWeight().GetWeightList());
        shifted_ = false;
    }
}

const std::vector<BlockStyle>* BotRulesGame::DrawSubset() {
    const int r = random_.Range(0, sections_[2]);
    // With bounds 60, 90 and 100, a draw of 59 is easy, 60 is medium and 95 is hard.
    for (int i = 0; i < 3; ++i)
        if (r < sections_[i]) return &subsets_[i];
    return nullptr;
}

void BotRulesGame::DrawWave() {
    RefreshSections();
    for (int slot = 0; slot < 3; ++slot) {
        const std::vector<BlockStyle>* subset = DrawSubset();
        // A slot without a usable style is left out, so a wave can hold fewer than three pieces.
        if (!subset || subset->empty()) continue;
        const BlockStyle& style = (*subset)[random_.Range(0, static_cast<int>(subset->size()))];
        if (style.matrix) tray_.push_back({style.id, *style.matrix});
    }
    ++result_.waves;
}

bool BotRulesGame::NoSpace() const {
    const int onOffer = static_cast<int>(tray_.size()) + (box_ ? 1 : 0);
    // A last tray piece can still go into the free box, which empties the tray and brings a new
    // wave.
    if (options_.hasBox && onOffer == 1 && !box_) return false;
    auto fits = [&](const BotPiece& piece) {
        // This asks whether turning is switched on, not how many turns are left. When only an
        // unpaid turn would fit, the brain's empty move ends the game in Play.
        const int turns = options_.rotations > 0 ? 4 : 1;
        for (int q = 0; q < turns; ++q)
            if (board_.FitAnchors(BotBoard::Describe(RulesTurned(piece.shape, q)))) return true;
        return false;
    };
    for (const BotPiece& piece : tray_)
        if (fits(piece)) return false;
    return !(box_ && fits(*box_));
}

BotRulesGameResult BotRulesGame::Play() {
    using Clock = std::chrono::steady_clock;
    // Every call plays the same game again.
    result_ = {};
    random_.Seed(options_.seed);
    board_ = BotBoard();
    tray_.clear();
    box_.reset();
    shifted_ = false;
    // Needed before the first wave, since RefreshSections leaves the bounds alone at low scores.
    ComputeSections(ContainersWeight().GetWeightList());
    rotationsLeft_ = std::max(0, options_.rotations);
    // The brain's counters run on across calls, so the result reports differences.
    const int64_t choosesBefore = brain_.Chooses(), positionsBefore = brain_.TotalPositions();
    int lastClearTurn = -1;
    int clearsSoFar = 0;
    DrawWave();
    while (options_.maxTurns <= 0 || result_.turns < options_.maxTurns) {
        if (tray_.empty()) DrawWave();
        if (NoSpace()) {
            result_.gameOver = true;
            break;
        }
        BotSituation situation;
        situation.board = board_;
        situation.tray = tray_;
        situation.box = box_;
        situation.hasBox = options_.hasBox;
        situation.rotations = rotationsLeft_;
        if (clearsSoFar >= 2)
            situation.streakDrops = std::max(0, BotBrain::kStreakDrops - (result_.turns - lastClearTurn));

        const Clock::time_point start = Clock::now();
        const BotMove move = brain_.Choose(situation);
        result_.thinkSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        if (!move) {
            result_.gameOver = true;
            break;
        }

        const bool fromBox = move.trayIndex < 0;
        // A negative trayIndex means the box; the index is checked here before anything uses it.
        if (fromBox ? !box_ : move.trayIndex >= static_cast<int>(tray_.size())) {
            engine::LogError("BotRulesGame: the brain chose a piece that is not on offer");
            result_.gameOver = true;
            break;
        }
        if (move.kind == BotMove::Kind::toBox) {
            if (fromBox || box_ || !options_.hasBox) {
                engine::LogError("BotRulesGame: the brain chose a box move that is not allowed");
                result_.gameOver = true;
                break;
            }
            box_ = tray_[move.trayIndex];
            tray_.erase(tray_.begin() + move.trayIndex);
            ++result_.boxMoves;
            // Storing a piece is no turn: it doesn't count towards maxTurns or age the streak.
            continue;
        }

        const BotPiece piece = fromBox ? *box_ : tray_[move.trayIndex];
        const ShapeMatrix shape = RulesTurned(piece.shape, move.quarterTurns);
        const BlockStyle* style = styles_.FindStyle(piece.id);
        // Compared with the style's own matrix, so turning a square, which looks the same
        // afterwards, costs nothing.
        const bool turned = !(shape == (style && style->matrix ? *style->matrix : piece.shape));
        if (!board_.Fits(shape, move.row, move.column) || (turned && rotationsLeft_ <= 0)) {
            engine::LogError("BotRulesGame: the brain chose a drop that is not allowed");
            result_.gameOver = true;
            break;
        }
        if (turned) --rotationsLeft_;
        if (fromBox)
            box_.reset();
        else
            tray_.erase(tray_.begin() + move.trayIndex);

        const int groups = board_.Place(shape, move.row, move.column);
        ++result_.turns;
        // Without a clear the drop earns one point per block, and lastClearTurn stays as it was.
        if (groups <= 0) {
            result_.score += shape.BlockCount();
            continue;
        }
        // As GameScore draws them: the base, then the streak extra.
        const bool streak = clearsSoFar >= 2 && result_.turns - lastClearTurn <= BotBrain::kStreakDrops;
        int base = random_.Range(20, 26);
        if (streak) base += random_.Range(10, 13);
        // One group counts once, two count four times: a base of 22 plus 11 for the streak gives
        // 33 or 132.
        result_.score += base * (groups < 2 ? 1 : 2 * groups);
        ++result_.clears;
        ++clearsSoFar;
        lastClearTurn = result_.turns;
    }
    result_.chooses = brain_.Chooses() - choosesBefore;
    result_.positions = brain_.TotalPositions() - positionsBefore;
    return result_;
}

}  // namespace ninefold
