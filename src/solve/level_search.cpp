// SPDX-License-Identifier: GPL-2.0-or-later
#include "solve/level_search.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <unordered_map>
#include <utility>

#include "assets/config.h"
#include "solve/bounds.h"
#include "game/game_values.h"
#include "level/level_model.h"

namespace {

// Everything of the level model after the terrain grid; the grid itself is
// kept once per distinct grid.
constexpr size_t TailOffset = offsetof(LevelModel, keyx);
constexpr size_t TailBytes = sizeof(LevelModel) - TailOffset;
using Grid = decltype(LevelModel::terrain);

struct Position {
    uint64_t key;
    uint32_t grid;  // index into the grid pool
    uint32_t node;  // index into the search tree
    int32_t frames; // frames played to get here
    int32_t enemyTick;
    unsigned char tail[TailBytes];
};

struct Node {
    uint32_t parent;
    uint8_t input;
};

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

uint64_t IsCoin(int32_t code) { return code == CopperCoin || code == SilverCoin || code == GoldCoin; }

// Grids met during one search, each kept once, with its part of a position
// key (coins read as floor: they only change the score).
class GridPool {
public:
    uint32_t Add(const Grid& grid) {
        uint64_t exact = 0, key = 0;
        for (const auto& row : grid) {
            for (int32_t code : row) {
                exact = Mix(exact, static_cast<uint64_t>(code));
                key = Mix(key, static_cast<uint64_t>(IsCoin(code) ? Floor : code));
            }
        }
        auto [first, last] = byHash_.equal_range(exact);
        for (auto it = first; it != last; ++it) {
            if (std::memcmp(grids_[it->second].data, grid, sizeof(Grid)) == 0) {
                return it->second;
            }
        }
        grids_.push_back({});
        std::memcpy(grids_.back().data, grid, sizeof(Grid));
        grids_.back().key = key;
        const uint32_t id = static_cast<uint32_t>(grids_.size() - 1);
        byHash_.emplace(exact, id);
        return id;
    }
    const Grid& operator[](uint32_t id) const { return grids_[id].data; }
    uint64_t Key(uint32_t id) const { return grids_[id].key; }

private:
    struct Stored {
        Grid data;
        uint64_t key;
    };
    std::vector<Stored> grids_;
    std::unordered_multimap<uint64_t, uint32_t> byHash_;
};

// The fewest frames in which each position key has been reached: an
// open-addressing table (a key of 0 is stored as 1, 0 marks a free slot).
class FramesByKey {
public:
    FramesByKey() : keys_(1 << 16, 0), frames_(1 << 16, 0) {}

    // Records `frames` for the key unless it was reached in as few before.
    bool Improve(uint64_t key, int32_t frames) {
        key = key == 0 ? 1 : key;
        if ((count_ + 1) * 2 > keys_.size()) {
            Grow();
        }
        size_t mask = keys_.size() - 1;
        for (size_t i = (key ^ (key >> 29)) & mask;; i = (i + 1) & mask) {
            if (keys_[i] == key) {
                if (frames_[i] <= frames) {
                    return false;
                }
                frames_[i] = frames;
                return true;
            }
            if (keys_[i] == 0) {
                keys_[i] = key;
                frames_[i] = frames;
                ++count_;
                return true;
            }
        }
    }
    // Still the best way to this key?
    bool Best(uint64_t key, int32_t frames) const {
        key = key == 0 ? 1 : key;
        size_t mask = keys_.size() - 1;
        for (size_t i = (key ^ (key >> 29)) & mask;; i = (i + 1) & mask) {
            if (keys_[i] == key) {
                return frames_[i] == frames;
            }
            if (keys_[i] == 0) {
                return false;
            }
        }
    }

private:
    void Grow() {
        std::vector<uint64_t> keys(keys_.size() * 2, 0);
        std::vector<int32_t> frames(frames_.size() * 2, 0);
        keys.swap(keys_);
        frames.swap(frames_);
        count_ = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] != 0) {
                Improve(keys[i], frames[i]);
            }
        }
    }

    std::vector<uint64_t> keys_;
    std::vector<int32_t> frames_;
    size_t count_ = 0;
};

bool HasZappers() {
    for (const auto& row : lm.terrain) {
        for (int32_t code : row) {
            if (code == ZapperOn || code == ZapperOff) {
                return true;
            }
        }
    }
    return false;
}

// What tells two positions apart for winning, beyond the grid: the mushroom
// changes only the lives and the timer only how much time is left (the
// search keeps the quickest way to a position), and the enemy's counter
// matters only up to the step it allows. In the loosened game nothing can
// kill the player, so the enemy, the timers and the zappers tell nothing.
struct PositionKey {
    bool zappers;
    bool finalLevel;
    bool loose;

    uint64_t operator()(uint64_t gridKey) const {
        uint64_t h = gridKey;
        const int32_t values[] = {lm.keyx,     lm.keyy,     lm.doorx,   lm.doory,    lm.keyx2,    lm.keyy2,
                                  lm.door2x,   lm.door2y,   lm.gatex,   lm.gatey,    lm.buttonx,  lm.buttony,
                                  lm.gemx,     lm.gemy,     lm.outx,    lm.outy,     lm.telex[0], lm.teley[0],
                                  lm.telex[1], lm.teley[1], lm.monx,    lm.mony,     lm.xmonx,    lm.xmony,
                                  lm.x,        lm.y,        lm.gateClosed};
        for (int32_t v : values) {
            h = Mix(h, static_cast<uint64_t>(v));
        }
        const uint64_t flags = lm.exitOpen | lm.haveKey << 1 | lm.haveKey2 << 2 | lm.haveScroll << 3 |
                               lm.haveBoot << 4 | lm.ankhActive << 5 | lm.ringActive << 6 | lm.onButton << 7 |
                               lm.teleLatch << 8;
        h = Mix(h, flags);
        if (loose) {
            return h;
        }
        h = Mix(Mix(h, static_cast<uint64_t>(lm.ex)), static_cast<uint64_t>(lm.ey));
        if (lm.ankhActive) {
            h = Mix(h, static_cast<uint64_t>(lm.timeLeft - (lm.ankhStart - config.ankhFrames)));
        }
        if (lm.ringActive) {
            h = Mix(h, static_cast<uint64_t>(lm.timeLeft - (lm.ringStart - config.ringFrames)));
        }
        if (zappers) {
            h = Mix(h, static_cast<uint64_t>(lm.pulseCount));
        }
        const int32_t tick = game.enemyTick > lm.enemyDelay + 1 ? lm.enemyDelay + 1 : game.enemyTick;
        h = Mix(h, static_cast<uint64_t>(tick));
        if (finalLevel) {
            // The second eruption comes when the timer reads 75.
            h = Mix(h, lm.timeLeft > 75);
        }
        return h;
    }
};

// The loosened game's timer: far more frames than any walk through a level
// takes; a position that would need more is counted as a limit reached.
constexpr int32_t LooseFrames = 20000;

void ToFloor(std::initializer_list<int32_t> codes) {
    for (auto& row : lm.terrain) {
        for (int32_t& code : row) {
            if (std::find(codes.begin(), codes.end(), code) != codes.end()) {
                code = Floor;
            }
        }
    }
}

// Crumbling floor and wall traps a level may hold and still have them kept
// in the loosened game: each one doubles the grids a search can meet.
constexpr int32_t TrapsKept = 8;

int32_t CountTraps() {
    int32_t traps = 0;
    for (const auto& row : lm.terrain) {
        for (int32_t code : row) {
            traps += code == CrumblingFloor || code == WallTrap;
        }
    }
    return traps;
}

// The level at its start turned into the loosened game (see SolveLoosened).
void Loosen() {
    lm.ankhActive = true;
    lm.ankhStart = std::numeric_limits<int32_t>::min() + config.ankhFrames;
    lm.timeLeft = LooseFrames;
    lm.enemyDelay = LooseFrames;
    ToFloor({Ankh, Ring, ZapperOn, ZapperOff, CopperCoin, SilverCoin, GoldCoin});
    if (CountTraps() > TrapsKept) {
        ToFloor({CrumblingFloor, WallTrap});
    }
}

} // namespace

class LevelSearch::Search {
public:
    Search(SearchRules rules, uint64_t limit) : rules_(std::move(rules)), limit_(limit) {}

    bool Advance(uint64_t budget) {
        if (done_) {
            return true;
        }
        if (!begun_) {
            begun_ = true;
            if (!Begin()) {
                return done_ = true;
            }
        }
        SearchResult& result = result_;
        const uint64_t stop = budget > UINT64_MAX - nodes_.size() ? UINT64_MAX : nodes_.size() + budget;
        for (; f_ < static_cast<int32_t>(queue_.size()); ++f_) {
            while (!queue_[f_].empty()) {
                if (nodes_.size() >= stop) {
                    result.positions = nodes_.size();
                    return false;
                }
                const Position from = queue_[f_].back();
                queue_[f_].pop_back();
                if (!frames_.Best(from.key, from.frames)) {
                    continue; // reached more quickly since
                }
                for (uint8_t input : FrameInputs) {
                    Restore(from);
                    const FrameOutcome outcome = rules_.frame(input);
                    if (outcome == FrameOutcome::Completed) {
                        result.winnable = true;
                        result.timeToSpare = lm.timeLeft;
                        result.inputs = PathTo(from.node);
                        result.inputs.push_back(input);
                        return Finish();
                    }
                    if (outcome == FrameOutcome::Playing) {
                        // Most frames leave the grid as it was.
                        const uint32_t grid = std::memcmp(grids_[from.grid], lm.terrain, sizeof(Grid)) == 0
                                                  ? from.grid
                                                  : grids_.Add(lm.terrain);
                        Push(from.node, input, grid, from.frames + 1);
                    }
                }
                if (nodes_.size() > limit_) {
                    result.limitReached = true;
                    return Finish();
                }
            }
        }
        return Finish();
    }

    const SearchResult& Result() const { return result_; }

private:
    // The start position queued; false when there is nothing to search.
    bool Begin() {
        SearchResult& result = result_;
        rules_.start();
        result.timeLimit = lm.timeLeft;
        if (rules_.loose) {
            Loosen();
        }
        start_ = game;
        key_ = PositionKey{HasZappers(), rules_.finalLevel, rules_.loose};
        bounds_.Measure();
        // A position whose frames plus bound pass this cannot finish in time.
        const int32_t lastFrame = lm.timeLeft + 1;
        queue_.resize(lastFrame + 1);
        result.invalid = lm.levelInvalid;
        result.hopeless = bounds_.FromPlayer() > lastFrame;
        if (result.invalid) {
            return false;
        }
        nodes_.push_back({0, 0});
        Push(0, 0, grids_.Add(lm.terrain));
        return true;
    }

    bool Finish() {
        result_.positions = nodes_.size();
        return done_ = true;
    }

    void Push(uint32_t parent, uint8_t input, uint32_t grid, int32_t frames = 0) {
        const int32_t bound = bounds_.FromPlayer();
        const int32_t f = frames + bound;
        if (f >= static_cast<int32_t>(queue_.size())) {
            // Out of time: in the loosened game only when the finish can
            // be reached at all.
            result_.limitReached |= rules_.loose && bound < LooseFrames;
            return;
        }
        const uint64_t key = key_(grids_.Key(grid));
        if (!frames_.Improve(key, frames)) {
            return;
        }
        if (InGrid(lm.x, lm.y)) {
            result_.reached[lm.y][lm.x] |= lm.exitOpen ? 2 : 1;
        }
        if (frames > 0) {
            nodes_.push_back({parent, input});
        }
        Position& p = queue_[f].emplace_back();
        p.key = key;
        p.grid = grid;
        p.node = static_cast<uint32_t>(nodes_.size() - 1);
        p.frames = frames;
        p.enemyTick = game.enemyTick;
        std::memcpy(p.tail, reinterpret_cast<const unsigned char*>(&lm) + TailOffset, TailBytes);
    }

    void Restore(const Position& p) {
        std::memcpy(lm.terrain, grids_[p.grid], sizeof(Grid));
        std::memcpy(reinterpret_cast<unsigned char*>(&lm) + TailOffset, p.tail, TailBytes);
        game = start_;
        game.enemyTick = p.enemyTick;
    }

    std::vector<uint8_t> PathTo(uint32_t node) const {
        std::vector<uint8_t> path;
        for (; node != 0; node = nodes_[node].parent) {
            path.push_back(nodes_[node].input);
        }
        return {path.rbegin(), path.rend()};
    }

    SearchRules rules_;
    uint64_t limit_;
    bool begun_ = false, done_ = false;
    int32_t f_ = 0; // the queue being taken from
    SearchResult result_;
    PositionKey key_{};
    GameValues start_{};
    FinishBounds bounds_;
    GridPool grids_;
    FramesByKey frames_;
    std::vector<Node> nodes_;
    std::vector<std::vector<Position>> queue_; // by frames plus bound
};

LevelSearch::LevelSearch(SearchRules rules, uint64_t positionLimit)
    : search_(std::make_unique<Search>(std::move(rules), positionLimit)) {}

LevelSearch::~LevelSearch() = default;

bool LevelSearch::Advance(uint64_t positions) { return search_->Advance(positions); }

const SearchResult& LevelSearch::Result() const { return search_->Result(); }

SearchResult RunSearch(SearchRules rules, uint64_t positionLimit) {
    LevelSearch search(std::move(rules), positionLimit);
    search.Advance(UINT64_MAX);
    return search.Result();
}
