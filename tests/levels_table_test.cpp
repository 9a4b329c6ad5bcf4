// SPDX-License-Identifier: GPL-2.0-or-later
// The built-in level table as the game builds it: the per-level values, the
// gates, the codes and placements every level keeps to, and the level in
// which each kind of object first appears.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "solve/level_designs.h"

namespace {

// BuildLevel takes its level number as uint8_t, so this count cannot go above 255 without the cast
// in SetUpTestSuite wrapping. The lists of levels below and the last entry of bands are tied to it
// too.
constexpr int LevelCount = 151;

// Holds a snapshot of each finished level, so the tests compare plain data and never build a level
// themselves. They only read the snapshots, so they can run in any order.
class LevelTable : public testing::Test {
protected:
    // Every level built once, in order.
    static void SetUpTestSuite() {
        UseSilentPresentation();
        for (int n = 1; n <= LevelCount; ++n) {
            BuildLevel(static_cast<uint8_t>(n));
            // BuildLevel leaves its result in the shared lm, which the next round builds over, so
            // the model is copied out before going on.
            built.push_back(lm);
        }
    }
    // Levels are numbered from 1 and the vector from 0, so level 151 is built[150]. n must lie in
    // 1 to LevelCount, as there is no range check.
    static const LevelModel& Level(int n) { return built[n - 1]; }

    // Static because googletest makes a new fixture object for each test, while the levels are
    // built once for the whole suite.
    static std::vector<LevelModel> built;
};

std::vector<LevelModel> LevelTable::built;

// Finds objects that exist only as a terrain code. Objects with coordinates of their own are
// looked up by comparing those with NoPlace instead.
bool Holds(const LevelModel& m, int32_t code) {
    for (const auto& row : m.terrain) {
        for (int32_t c : row) {
            if (c == code) {
                return true;
            }
        }
    }
    return false;
}

// Only the exceptions are listed, and any other level gets 600: level 112 gives 120, level 113 is
// not in the map and gives 600.
int32_t ExpectedTime(int n) {
    static const std::map<int, int32_t> times = {{30, 1200}, {65, 1200}, {40, 1800}, {92, 800},
                                                 {112, 120}, {133, 700}, {151, 450}};
    auto it = times.find(n);
    return it == times.end() ? 600 : it->second;
}

// The table is keyed by the delay, with the levels that use it as the value, so the lookup goes
// through the sets. Level 1 is found under 7; level 4 is in no set and gets 3.
int32_t ExpectedDelay(int n) {
    static const std::map<int32_t, std::set<int>> delays = {
        {2, {7, 9, 15, 16, 19, 27, 42, 47, 48, 49, 55, 81, 84, 88, 94, 120, 121, 122, 131, 135, 139, 142, 149}},
        {5, {2, 3, 11, 14, 32, 33, 61}},
        {7, {1, 20, 26, 39, 40, 95}}};
    // A level belongs in one set at most. If it stood in two, the smaller delay would win, because
    // the map is walked in ascending order.
    for (const auto& [delay, levels] : delays) {
        if (levels.count(n)) {
            return delay;
        }
    }
    return 3;
}

TEST_F(LevelTable, TimersAndEnemyDelaysAreTheListedOnes) {
    for (int n = 1; n <= LevelCount; ++n) {
        EXPECT_EQ(Level(n).timeLeft, ExpectedTime(n)) << "level " << n;
        EXPECT_EQ(Level(n).enemyDelay, ExpectedDelay(n)) << "level " << n;
    }
}

// The count and the set fail separately: a level that gains a gate changes the count, while a gate
// that merely starts open changes only the set.
TEST_F(LevelTable, EightySixLevelsHaveAGateOpenOnlyInFourOfThem) {
    int gates = 0;
    std::set<int> open;
    for (int n = 1; n <= LevelCount; ++n) {
        if (Level(n).gatex != NoPlace) {
            ++gates;
            // gateClosed is read only where a gate is placed, so its value in a level without one
            // does not matter here.
            if (Level(n).gateClosed == 0) {
                open.insert(n);
            }
        }
    }
    EXPECT_EQ(gates, 86);
    EXPECT_EQ(open, (std::set<int>{16, 51, 130, 151}));
}

// This holds in one direction only: a gate without a button passes.
TEST_F(LevelTable, EveryButtonHasAGateToOpen) {
    for (int n = 1; n <= LevelCount; ++n) {
        if (Level(n).buttonx != NoPlace) {
            EXPECT_NE(Level(n).gatex, NoPlace) << "level " << n;
        }
    }
}

TEST_F(LevelTable, EveryLevelIsValidWithItsBorderWalledAndOnlyTheBuiltInCodes) {
    // 13 and 21 to 27 are absent, so a level that uses one of them fails with its cell named. A
    // new terrain code in the table has to be added here.
    const std::set<int32_t> allowed = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 28, 29};
    for (int n = 1; n <= LevelCount; ++n) {
        const LevelModel& m = Level(n);
        EXPECT_FALSE(m.levelInvalid) << "level " << n;
        for (int32_t cy = 0; cy < GridCells; ++cy) {
            for (int32_t cx = 0; cx < GridCells; ++cx) {
                const int32_t code = m.terrain[cy][cx];
                // True for the outer ring of cells, corners included. There only Wall passes,
                // while inside any allowed code does.
                const bool border = cx == 0 || cy == 0 || cx == GridCells - 1 || cy == GridCells - 1;
                if (border) {
                    EXPECT_EQ(code, Wall) << "level " << n << " cell " << cx << "," << cy;
                } else {
                    EXPECT_TRUE(allowed.count(code)) << "level " << n << " code " << code << " at " << cx << "," << cy;
                }
            }
        }
    }
}

// Two units are in use: the start fields x, y, ex and ey count cells, the placements count pixels.
// Only a placement may be NoPlace; the starts must exist in every level.
TEST_F(LevelTable, PlacementsAndStartsLieInTheInterior) {
    auto inCells = [](int32_t v) { return v >= 1 && v <= 19; };
    // 20 and 380 are cells 1 and 19 at 20 pixels a cell, the same interior that inCells describes.
    // The remainder test rejects a position between two cells, such as 30 with cells of 20.
    auto inPixels = [](int32_t v) { return v == NoPlace || (v % CellSize == 0 && v >= 20 && v <= 380); };
    for (int n = 1; n <= LevelCount; ++n) {
        const LevelModel& m = Level(n);
        EXPECT_TRUE(inCells(m.x) && inCells(m.y) && inCells(m.ex) && inCells(m.ey)) << "level " << n;
        const int32_t pairs[][2] = {{m.keyx, m.keyy},         {m.doorx, m.doory},       {m.keyx2, m.keyy2},
                                    {m.door2x, m.door2y},     {m.gatex, m.gatey},       {m.buttonx, m.buttony},
                                    {m.gemx, m.gemy},         {m.outx, m.outy},         {m.mushx, m.mushy},
                                    {m.telex[0], m.teley[0]}, {m.telex[1], m.teley[1]}, {m.monx, m.mony},
                                    {m.xmonx, m.xmony}};
        for (const auto& p : pairs) {
            // The last condition catches half a placement: NoPlace with 40 passes inPixels twice,
            // but fails because just one of the two is NoPlace.
            EXPECT_TRUE(inPixels(p[0]) && inPixels(p[1]) && (p[0] == NoPlace) == (p[1] == NoPlace))
                << "level " << n << " placement " << p[0] << "," << p[1];
        }
        // Pairs of objects come together: a key with its door, a
        // teleporter with its partner, a one-way entry with its exit.
        EXPECT_EQ(m.keyx == NoPlace, m.doorx == NoPlace) << "level " << n;
        // Comparing x alone is enough, since the loop above already demands that x and y are
        // absent together.
        EXPECT_EQ(m.keyx2 == NoPlace, m.door2x == NoPlace) << "level " << n;
        EXPECT_EQ(m.telex[0] == NoPlace, m.telex[1] == NoPlace) << "level " << n;
        EXPECT_EQ(m.monx == NoPlace, m.xmonx == NoPlace) << "level " << n;
    }
}

TEST_F(LevelTable, ObjectsFirstAppearInTheListedLevels) {
    struct Thing {
        const char* name;
        int first;
        // A plain function pointer is enough because the lambdas below capture nothing; one with a
        // capture would not convert.
        bool (*in)(const LevelModel&);
    };
    const Thing things[] = {
        {"key", 2, [](const LevelModel& m) { return m.keyx != NoPlace; }},
        {"door", 2, [](const LevelModel& m) { return m.doorx != NoPlace; }},
        {"gate", 3, [](const LevelModel& m) { return m.gatex != NoPlace; }},
        {"button", 3, [](const LevelModel& m) { return m.buttonx != NoPlace; }},
        {"silver coin", 6, [](const LevelModel& m) { return Holds(m, SilverCoin); }},
        {"gold coin", 6, [](const LevelModel& m) { return Holds(m, GoldCoin); }},
        {"mushroom", 6, [](const LevelModel& m) { return m.mushx != NoPlace; }},
        {"keycard", 7, [](const LevelModel& m) { return m.keyx2 != NoPlace; }},
        {"second door", 7, [](const LevelModel& m) { return m.door2x != NoPlace; }},
        {"teleporter pair", 8, [](const LevelModel& m) { return m.telex[0] != NoPlace; }},
        {"barrier", 11, [](const LevelModel& m) { return Holds(m, Barrier); }},
        {"lava", 12, [](const LevelModel& m) { return Holds(m, Lava); }},
        {"wall trap", 13, [](const LevelModel& m) { return Holds(m, WallTrap); }},
        {"copper coin", 15, [](const LevelModel& m) { return Holds(m, CopperCoin); }},
        {"one-way teleporter", 15, [](const LevelModel& m) { return m.monx != NoPlace; }},
        {"crumbling floor", 17, [](const LevelModel& m) { return Holds(m, CrumblingFloor); }},
        {"scroll", 20, [](const LevelModel& m) { return Holds(m, Scroll); }},
        {"vault", 20, [](const LevelModel& m) { return Holds(m, Vault); }},
        {"boot", 21, [](const LevelModel& m) { return Holds(m, Boot); }},
        {"ankh", 22, [](const LevelModel& m) { return Holds(m, Ankh); }},
        {"second barrier", 26, [](const LevelModel& m) { return Holds(m, Barrier2); }},
        {"zappers", 32, [](const LevelModel& m) { return Holds(m, ZapperOn) || Holds(m, ZapperOff); }},
        {"arrow up", 33, [](const LevelModel& m) { return Holds(m, ArrowUp); }},
        {"arrow down", 33, [](const LevelModel& m) { return Holds(m, ArrowDown); }},
        {"arrow right", 36, [](const LevelModel& m) { return Holds(m, ArrowRight); }},
        {"arrow left", 36, [](const LevelModel& m) { return Holds(m, ArrowLeft); }},
        {"ring", 42, [](const LevelModel& m) { return Holds(m, Ring); }},
        {"ornament", 151, [](const LevelModel& m) { return Holds(m, Ornament); }},
    };
    for (const Thing& thing : things) {
        int first = 0;
        // The search stops at the first hit. An object found in no level leaves first at 0, which
        // matches no entry, so a vanished object fails too.
        for (int n = 1; n <= LevelCount && first == 0; ++n) {
            if (thing.in(Level(n))) {
                first = n;
            }
        }
        EXPECT_EQ(first, thing.first) << thing.name;
    }
}

// No level is a near-copy of another: any two differ in at least 25 of
// their cells (the three given first levels are open fields and are only
// held to this against the rest).
TEST_F(LevelTable, EveryTwoLevelsDifferInManyCells) {
    for (int a = 1; a <= LevelCount; ++a) {
        // Starting b above a takes each pair once and never a level with itself. The 4 skips the
        // pairs among levels 1 to 3: a = 1 begins at b = 4, a = 10 at b = 11.
        for (int b = std::max(a + 1, 4); b <= LevelCount; ++b) {
            int differing = 0;
            for (int32_t cy = 0; cy < GridCells; ++cy) {
                for (int32_t cx = 0; cx < GridCells; ++cx) {
                    // The comparison adds 1 for a differing cell and 0 for an equal one. Only
                    // terrain counts, so moving a key or a door held in coordinates does not make
                    // two levels differ.
                    differing += Level(a).terrain[cy][cx] != Level(b).terrain[cy][cx];
                }
            }
            EXPECT_GE(differing, 25) << "levels " << a << " and " << b;
        }
    }
}

// The bands in the order of play, as level ranges.
struct Band {
    // Both ends belong to the band.
    int first, last;
};
// BandOf looks only at the upper ends, so the bands must stay in ascending order without gaps, and
// the last must reach LevelCount.
constexpr Band bands[] = {{1, 24}, {25, 49}, {50, 74}, {75, 99}, {100, 124}, {125, 150}, {151, 151}};

// Returns the index of the first band whose end is not below the level: 25 is above 24 but not
// above 49, giving 1. A level above the last band's end would run off the array.
int BandOf(int level) {
    int b = 0;
    while (level > bands[b].last) {
        ++b;
    }
    return b;
}

// The elements taught early come back: each is in at least eight levels,
// spread over at least three bands.
TEST_F(LevelTable, TaughtElementsReturnInEightLevelsOverThreeBands) {
    struct Element {
        const char* name;
        bool (*in)(const LevelModel&);
    };
    const Element elements[] = {
        {"wall trap", [](const LevelModel& m) { return Holds(m, WallTrap); }},
        {"one-way teleporter", [](const LevelModel& m) { return m.monx != NoPlace; }},
        {"second barrier", [](const LevelModel& m) { return Holds(m, Barrier2); }},
        {"copper coin", [](const LevelModel& m) { return Holds(m, CopperCoin); }},
        {"teleporter pair", [](const LevelModel& m) { return m.telex[0] != NoPlace; }},
        {"mushroom", [](const LevelModel& m) { return m.mushx != NoPlace; }},
    };
    for (const Element& element : elements) {
        // Collects the level numbers for the failure message, so that a shortfall shows where the
        // element still occurs.
        std::string levels;
        std::set<int> inBands;
        int count = 0;
        for (int n = 1; n <= LevelCount; ++n) {
            if (element.in(Level(n))) {
                ++count;
                inBands.insert(BandOf(n));
                levels.append(" ").append(std::to_string(n));
            }
        }
        EXPECT_GE(count, 8) << element.name << " is in levels" << levels;
        // The set keeps each band once, so eight levels all within 1 to 24 meet the count above
        // but give a size of 1 and fail here.
        EXPECT_GE(inBands.size(), 3u) << element.name << " is in levels" << levels;
    }
}

// Every level after 42 is built on an idea of its own, written in one line
// after the level's name in the designs; no two levels of a band share one.
TEST(LevelDesigns, EveryLevelAfter42HasAnIdeaNoOtherLevelOfItsBandHas) {
    // This test reads the written designs from the source folder, not the built levels, and so
    // needs no LevelTable fixture.
    BandDesigns designs;
    // Stops the test when reading fails; going on would report each level as having no idea and
    // hide the real cause.
    ASSERT_TRUE(ReadAllDesigns(QUARN_SOURCE_DIR, designs));
    for (const Band& band : bands) {
        // Made anew for each band, so an idea may come back in a later band.
        std::map<std::string, int> seen;
        // The first band ends at 24, so its loop never runs; the second starts at 43 and covers 43
        // to 49.
        for (int n = std::max(band.first, 43); n <= band.last; ++n) {
            const auto design = designs.levels.find(n);
            // The end check comes first because the iterator may not be dereferenced otherwise.
            // Skipping the level also keeps empty ideas out of seen, where two would be reported
            // as shared.
            if (design == designs.levels.end() || design->second.idea.empty()) {
                ADD_FAILURE() << "level " << n << " has no idea";
                continue;
            }
            const std::string& idea = design->second.idea;
            // emplace does not replace an existing entry: on a repeat, fresh is false and other
            // points at the earlier level, so the message can name both.
            const auto [other, fresh] = seen.emplace(idea, n);
            EXPECT_TRUE(fresh) << "levels " << other->second << " and " << n << ": " << idea;
        }
    }
}

} // namespace
