/*
 * Picks a move by beam search over boards packed as bit masks. The constructor turns the shape
 * catalogue into masks and spawn chances once; for each Choose, Prepare lists the distinct
 * orientations of the pieces on offer, and the search then expands a frontier one move at a time.
 * Value scores a position by adding the offer terms to Evaluate's view of the bare board. Offers
 * go by one index throughout, so Prepare must run before Value or FitsSomewhere. Offers and the
 * table of seen positions are members reused from call to call, so one object can run one search
 * at a time.
 */
#include "bot/BotBrain.h"

#include <algorithm>
#include <array>
#include <limits>

#include "pieces/BlockContainer.h"
#include "pieces/ContainersWeight.h"
#include "pieces/DataBlockStyles.h"

namespace ninefold {

namespace {

constexpr BotBits MakeBrainColumn(int column) {
    BotBits bits = 0;
    for (int r = 0; r < BotBoard::kSide; ++r) bits |= BotBoard::Cell(r, column);
    return bits;
}
constexpr BotBits MakeBrainRow(int row) {
    BotBits bits = 0;
    for (int c = 0; c < BotBoard::kSide; ++c) bits |= BotBoard::Cell(row, c);
    return bits;
}
// k counts the squares row by row and j the cells inside one: k = 5, j = 7 gives row 3 * 1 + 2 = 5
// and column 3 * 2 + 1 = 7.
constexpr std::array<BotBits, 9> MakeBrainSquares() {
    std::array<BotBits, 9> squares{};
    for (int k = 0; k < 9; ++k)
        for (int j = 0; j < 9; ++j) squares[k] |= BotBoard::Cell(3 * (k / 3) + j / 3, 3 * (k % 3) + j % 3);
    return squares;
}

constexpr BotBits kFirstColumn = MakeBrainColumn(0);
constexpr BotBits kLastColumn = MakeBrainColumn(BotBoard::kSide - 1);
constexpr BotBits kFirstRow = MakeBrainRow(0);
constexpr BotBits kLastRow = MakeBrainRow(BotBoard::kSide - 1);
constexpr std::array<BotBits, 9> kBrainSquares = MakeBrainSquares();

// The mean of the game's draws: a base of 20 … 25 and a streak extra of 10 … 12.
constexpr float kBrainMeanBase = 22.5f;
constexpr float kBrainMeanStreakExtra = 11.0f;

// The farthest element lies kMaxSide - 1 rows down and as many columns across, and a row is kSide
// bits: a 3 x 3 shape on a side of 9 reaches 2 * 9 + 2 = 20. Evaluate sizes its array by this.
constexpr int kBrainMaxOffset = (ShapeMatrix::kMaxSide - 1) * (BotBoard::kSide + 1);
constexpr size_t kBrainSeenSlots = size_t(1) << 16;

// Folds both halves of the board and the rest of the position into one key. The closing shifts
// bring high bits down into the low ones, from which firstSeen takes the slot.
uint64_t MixBrainKey(BotBits board, uint32_t extra) {
    uint64_t h = static_cast<uint64_t>(board) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint64_t>(board >> 64) * 0xC2B2AE3D27D4EB4Full + extra;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h | 1;  // 0 marks a free slot
}

}  // namespace

// One position in the search, with the path to it cut down to its points and its first move. A
// piece on offer is either a bit of tray or the index in box, so a move into the box must clear
// its bit.
struct BotBrain::Node {
    BotBoard board;
    float points = 0;
    float value = 0;
    BotMove first;
    uint8_t tray = 0;  // bit i: tray piece i is still on offer
    int8_t box = -1;   // the offer in the box, or -1
    int8_t rotationsUsed = 0;
    int8_t streak = 0;  // drops left in which a clear continues the streak
};

BotBrain::BotBrain(BotWeights weights, int beamWidth)
    : weights_(weights), beamWidth_(std::max(1, beamWidth)), seenKeys_(kBrainSeenSlots, 0) {
    const DataBlockStyles& styles = styles_;
    ContainersWeight subsetWeights;
    int perLevel[4] = {};
    // Shapes are counted per level first, because the second loop shares a level's weight out
    // among them: 0.6 over 12 shapes gives 0.05 each. The level is used as an index, so it must
    // lie in 0..3.
    for (const BlockStyle& style : styles.GetAllStyles()) ++perLevel[static_cast<int>(style.level)];
    for (const BlockStyle& style : styles.GetAllStyles()) {
        if (!style.matrix) continue;
        const int level = static_cast<int>(style.level);
        const float subset = level >= 1 && level <= 3 ? subsetWeights.GetWeight(level - 1) : 0.0f;
        catalogue_.push_back(BotBoard::Describe(*style.matrix));
        // Evaluate fills its shifted boards for the offsets gathered here alone; one left out
        // would have it read an unset entry.
        for (int i = 0; i < catalogue_.back().offsetCount; ++i) {
            const int offset = catalogue_.back().offsets[i];
            if (std::find(catalogueOffsets_.begin(), catalogueOffsets_.end(), offset) ==
                catalogueOffsets_.end())
                catalogueOffsets_.push_back(offset);
        }
        spawnChance_.push_back(perLevel[level] ? subset / static_cast<float>(perLevel[level]) : 0.0f);
    }
}

// One group pays the base once, more pay it 2 * groups times: 22.5, then 4 * 22.5 = 90 for two and
// 6 * 22.5 = 135 for three. In a streak the base is 33.5, so two groups give 134.
float BotBrain::ExpectedPoints(int groups, int blocks, bool streak) {
    if (groups <= 0) return static_cast<float>(blocks);
    const float base = kBrainMeanBase + (streak ? kBrainMeanStreakExtra : 0.0f);
    return base * static_cast<float>(groups < 2 ? 1 : 2 * groups);
}

float BotBrain::Evaluate(const BotBoard& board) const {
    const BotBits all = BotBoard::AllCells();
    const BotBits filled = board.Bits();
    const BotBits empty = ~filled & all;
    // Bit p of each mask: the neighbour of cell p on that side is filled or a wall.
    const BotBits left = ((filled << 1) & ~kFirstColumn & all) | kFirstColumn;
    // The shift carries the first column of the next row into the last column; setting that column
    // as wall covers the stray bits.
    const BotBits right = ((filled >> 1) & ~kLastColumn) | kLastColumn;
    const BotBits up = ((filled << BotBoard::kSide) & all) | kFirstRow;
    const BotBits down = (filled >> BotBoard::kSide) | kLastRow;

    const BotBits holes = empty & left & right & up & down;
    // The four triples also match a cell blocked on every side, which is taken out because it is
    // already charged as a hole.
    const BotBits nooks =
        empty & ((left & right & up) | (left & right & down) | (left & up & down) | (right & up & down)) &
        ~holes;
    // Each change is counted at the cell to its right, and the last column adds the change at the
    // right wall. An empty row gives 2, a full row 0, and a row with one filled cell in its middle
    // 4.
    const int rowTransitions = BotBoard::Count(empty & left) + BotBoard::Count(filled & ~left) +
                               BotBoard::Count(empty & kLastColumn);
    const int columnTransitions =
        BotBoard::Count(empty & up) + BotBoard::Count(filled & ~up) + BotBoard::Count(empty & kLastRow);
    int mixedSquares = 0;
    for (BotBits square : kBrainSquares) mixedSquares += (square & filled) && (square & empty);

    // The empty cells shifted by every offset that a catalogue shape uses, once: each
    // shape's places are then a few ANDs.
    BotBits shifted[kBrainMaxOffset + 1];
    for (int offset : catalogueOffsets_) shifted[offset] = empty >> offset;
    float dead = 0, tight = 0;
    for (size_t k = 0; k < catalogue_.size(); ++k) {
        const BotShapeBits& shape = catalogue_[k];
        // Bit p survives when each cell the shape would cover from p is empty. The start from the
        // shape's anchors matters because the shifts alone cannot tell a row's end.
        BotBits fits = shape.anchors;
        for (int i = 0; i < shape.offsetCount; ++i) fits &= shifted[shape.offsets[i]];
        if (!fits) {
            dead += spawnChance_[k];
            continue;
        }
        // One or two places: at most one bit is left once the lowest is taken away.
        const BotBits rest = fits & (fits - 1);
        if (!(rest & (rest - 1))) tight += spawnChance_[k];
    }

    const BotWeights& w = weights_;
    return w.empty * static_cast<float>(BotBoard::Count(empty)) -
           w.hole * static_cast<float>(BotBoard::Count(holes)) -
           w.nook * static_cast<float>(BotBoard::Count(nooks)) -
           w.rowTransition * static_cast<float>(rowTransitions) -
           w.columnTransition * static_cast<float>(columnTransitions) -
           w.squareMix * static_cast<float>(mixedSquares) - w.deadShape * dead - w.tightShape * tight;
}

// The box piece is added last, so its index is the size of the tray; Choose relies on that for
// boxOffer.
void BotBrain::Prepare(const BotSituation& situation) {
    offers_.clear();
    rotations_ = std::max(0, situation.rotations);
    hasBox_ = situation.hasBox;
    auto add = [&](const BotPiece& piece) {
        Offer offer;
        offer.blocks = piece.shape.BlockCount();
        const BlockStyle* style = styles_.FindStyle(piece.id);
        // A rotation is the price of lying differently from the catalogue, not of being turned
        // now: a piece that already lies turned costs one even with no quarter turn, and turning
        // it back is free. A piece without a style is measured against how it lies.
        const ShapeMatrix& origin = style && style->matrix ? *style->matrix : piece.shape;
        ShapeMatrix turned = piece.shape;
        std::vector<ShapeMatrix> seen;
        for (int quarter = 0; quarter < 4; ++quarter) {
            if (quarter > 0) turned = *BlockContainer::MatrixTransfer(turned);
            // Equal orientations are kept once, with the fewest quarter turns, as quarters are
            // tried in rising order: a full square keeps one.
            if (std::find(seen.begin(), seen.end(), turned) != seen.end()) continue;
            seen.push_back(turned);
            Orientation o;
            o.bits = BotBoard::Describe(turned);
            o.quarterTurns = quarter;
            o.turned = !(turned == origin);
            offer.orientations.push_back(o);
        }
        offers_.push_back(std::move(offer));
    };
    for (const BotPiece& piece : situation.tray) add(piece);
    if (situation.box) add(*situation.box);
}

bool BotBrain::FitsSomewhere(const BotBoard& board, int piece, int rotationsLeft) const {
    for (const Orientation& o : offers_[piece].orientations)
        if ((!o.turned || rotationsLeft > 0) && board.FitAnchors(o.bits)) return true;
    return false;
}

// Rotations already used count twice over: they cost turnedDrop, and they leave fewer for
// FitsSomewhere, so a plan that spends its last one can leave a piece stuck.
float BotBrain::Value(const Node& node) const {
    float v =
        node.points + Evaluate(node.board) - weights_.turnedDrop * static_cast<float>(node.rotationsUsed);
    const int rotationsLeft = rotations_ - node.rotationsUsed;
    for (int i = 0; i < static_cast<int>(offers_.size()); ++i) {
        const bool onOffer = (i < 8 && (node.tray >> i) & 1) || i == node.box;
        if (onOffer && !FitsSomewhere(node.board, i, rotationsLeft)) v -= weights_.stuckPiece;
    }
    if (hasBox_ && node.box < 0) v += weights_.boxEmpty;
    return v;
}

BotMove BotBrain::Choose(const BotSituation& situation) {
    ++chooses_;
    lastPositions_ = 0;
    Prepare(situation);
    const int trayCount = std::min<int>(static_cast<int>(situation.tray.size()), 7);
    const int boxOffer = situation.box ? static_cast<int>(situation.tray.size()) : -1;
    // Only the slots the last search filled are emptied: a whole sweep of the table
    // would cost more than a short search.
    for (uint32_t slot : seenUsed_) seenKeys_[slot] = 0;
    seenUsed_.clear();

    Node root;
    root.board = situation.board;
    root.tray = static_cast<uint8_t>((1u << trayCount) - 1);
    root.box = static_cast<int8_t>(boxOffer);
    root.streak = static_cast<int8_t>(std::clamp(situation.streakDrops, 0, 100));

    // Tells whether a position is new in this Choose and records it. Tray, box, rotations and
    // streak take a byte each of extra, with box + 1 turning -1 into 0. Points and first move are
    // not in the key, so of two paths to one position the first to arrive is kept.
    auto firstSeen = [&](const Node& n) {
        const uint32_t extra = static_cast<uint32_t>(n.tray) | (static_cast<uint32_t>(n.box + 1) << 8) |
                               (static_cast<uint32_t>(n.rotationsUsed) << 16) |
                               (static_cast<uint32_t>(n.streak) << 24);
        const uint64_t key = MixBrainKey(n.board.Bits(), extra);
        size_t slot = key & (kBrainSeenSlots - 1);
        for (size_t probe = 0; probe < 64; ++probe) {
            const size_t at = (slot + probe) & (kBrainSeenSlots - 1);
            uint64_t& cell = seenKeys_[at];
            if (cell == key) return false;
            if (cell == 0) {
                cell = key;
                seenUsed_.push_back(static_cast<uint32_t>(at));
                return true;
            }
        }
        return true;  // a crowded table only costs a repeated position
    };

    std::vector<Node> frontier{root};
    std::vector<Node> children;
    BotMove best;
    float bestValue = -std::numeric_limits<float>::infinity();
    bool isRoot = true;

    // Each pass extends the kept plans by one move. The loop ends because a move either clears a
    // tray bit or empties the box, and the box is refilled only by clearing another bit.
    while (!frontier.empty()) {
        children.clear();
        for (const Node& node : frontier) {
            const size_t before = children.size();
            const int rotationsLeft = rotations_ - node.rotationsUsed;
            auto emit = [&](Node& child, const BotMove& move) {
                child.first = isRoot ? move : node.first;
                if (firstSeen(child)) children.push_back(child);
            };
            auto placeOffer = [&](int offer, bool fromBox) {
                const Offer& o = offers_[offer];
                for (const Orientation& orientation : o.orientations) {
                    if (orientation.turned && rotationsLeft <= 0) continue;
                    for (BotBits fits = node.board.FitAnchors(orientation.bits); fits; fits &= fits - 1) {
                        const int at = BotBoard::LowestIndex(fits);
                        Node child = node;
                        const int groups = child.board.PlaceBits(orientation.bits.cells << at);
                        child.points += ExpectedPoints(groups, o.blocks, groups > 0 && node.streak > 0);
                        // After a clear and two misses the count is 1, so a clear on the next drop
                        // still earns the extra; after three misses it is 0 and the extra is gone.
                        child.streak =
                            static_cast<int8_t>(groups > 0 ? kStreakDrops : std::max(0, node.streak - 1));
                        if (orientation.turned) ++child.rotationsUsed;
                        if (fromBox)
                            child.box = -1;
                        else
                            child.tray = static_cast<uint8_t>(child.tray & ~(1u << offer));
                        BotMove move;
                        move.kind = BotMove::Kind::place;
                        // Only a move made from the root is answered, and there the box can hold
                        // nothing but boxOffer, so the caller gets -1 for it. Deeper down, a tray
                        // piece that the plan moved to the box keeps its tray index.
                        move.trayIndex = fromBox && offer == boxOffer ? -1 : offer;
                        move.quarterTurns = orientation.quarterTurns;
                        move.row = at / BotBoard::kSide;
                        move.column = at % BotBoard::kSide;
                        emit(child, move);
                    }
                }
            };
            for (int i = 0; i < trayCount; ++i)
                if ((node.tray >> i) & 1) placeOffer(i, false);
            if (node.box >= 0) placeOffer(node.box, true);
            if (hasBox_ && node.box < 0)
                for (int i = 0; i < trayCount; ++i) {
                    if (!((node.tray >> i) & 1)) continue;
                    Node child = node;
                    child.box = static_cast<int8_t>(i);
                    child.tray = static_cast<uint8_t>(child.tray & ~(1u << i));
                    BotMove move;
                    move.kind = BotMove::Kind::toBox;
                    move.trayIndex = i;
                    emit(child, move);
                }
            if (children.size() == before && !isRoot) {
                // Nothing more can be done: this plan ends the game.
                const float v = Value(node) - weights_.gameOver;
                if (v > bestValue) {
                    bestValue = v;
                    best = node.first;
                }
            }
        }
        isRoot = false;
        lastPositions_ += static_cast<int64_t>(children.size());

        std::vector<Node> next;
        next.reserve(children.size());
        for (Node& child : children) {
            child.value = Value(child);
            // A plan is complete once the tray is empty, as the next wave is not known; a piece
            // may still sit in the box, which Value has weighed. Complete plans compete for best
            // at once and are not cut by the beam.
            if (child.tray == 0) {
                if (child.value > bestValue) {
                    bestValue = child.value;
                    best = child.first;
                }
            } else {
                next.push_back(child);
            }
        }
        if (static_cast<int>(next.size()) > beamWidth_) {
            // Brings the best beamWidth_ children to the front without sorting them, which is
            // enough because the next pass expands each one kept.
            std::nth_element(next.begin(), next.begin() + beamWidth_, next.end(),
                             [](const Node& a, const Node& b) { return a.value > b.value; });
            next.resize(beamWidth_);
        }
        frontier.swap(next);
    }
    totalPositions_ += lastPositions_;
    return best;
}

}  // namespace ninefold
