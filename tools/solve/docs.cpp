// SPDX-License-Identifier: GPL-2.0-or-later
#include "docs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "game/game_values.h"
#include "level/presentation.h"
#include "level/level_builder.h"
#include "level/level_model.h"
#include "media/display.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "level_designs.h"
#include "level_rules.h"
#include "program_run.h"

namespace {

// Turns the solver's reports and the design files into levels.md, with a section per band that
// holds a picture of its levels, a plot of timer use and a table row per level. The level facts
// come from the global lm, which BuildLevel refills, so code that reads lm has to build its level
// first. The plots need only the reports. A picture or plot that cannot be written turns the
// result false, but the remaining bands are still produced.
struct Band {
    int32_t first, last;
    const char* name;
    int32_t file; // the design file tools/levels/bandN.txt (by tile set)
};

// In the order of play.
constexpr Band bands[] = {{1, 24, "the meadow", 0},    {25, 49, "the caverns", 1},  {50, 74, "the foundry", 4},
                          {75, 99, "the glacier", 5},  {100, 124, "the temple", 2}, {125, 150, "the voidfire", 3},
                          {151, 151, "the heart of the volcano", 6}};

// Searches the terrain of the level now in lm, so the answer belongs to whichever level was built
// last.
bool Holds(int32_t code) {
    for (const auto& row : lm.terrain) {
        for (int32_t c : row) {
            if (c == code) {
                return true;
            }
        }
    }
    return false;
}

// The test takes no argument and reads the global lm, so it means something only after BuildLevel.
// A lambda that captured anything would not convert to this plain function pointer.
struct Thing {
    const char* name;
    bool (*in)();
};

// The order here is the order of the names when one level brings in several things. The name also
// marks a thing as seen, so two entries with the same name would count as one.
const Thing things[] = {
    {"key and door", [] { return lm.keyx != NoPlace; }},
    {"gate and button", [] { return lm.gatex != NoPlace; }},
    {"silver coin", [] { return Holds(SilverCoin); }},
    {"gold coin", [] { return Holds(GoldCoin); }},
    {"mushroom", [] { return lm.mushx != NoPlace; }},
    {"keycard and second door", [] { return lm.keyx2 != NoPlace; }},
    {"teleporter pair", [] { return lm.telex[0] != NoPlace; }},
    {"barrier", [] { return Holds(Barrier); }},
    {"lava", [] { return Holds(Lava); }},
    {"wall trap", [] { return Holds(WallTrap); }},
    {"copper coin", [] { return Holds(CopperCoin); }},
    {"one-way teleporter", [] { return lm.monx != NoPlace; }},
    {"crumbling floor", [] { return Holds(CrumblingFloor); }},
    {"scroll", [] { return Holds(Scroll); }},
    {"vault", [] { return Holds(Vault); }},
    {"boot", [] { return Holds(Boot); }},
    {"ankh", [] { return Holds(Ankh); }},
    {"second barrier", [] { return Holds(Barrier2); }},
    {"zappers", [] { return Holds(ZapperOn) || Holds(ZapperOff); }},
    {"up and down arrows", [] { return Holds(ArrowUp) || Holds(ArrowDown); }},
    {"left and right arrows", [] { return Holds(ArrowLeft) || Holds(ArrowRight); }},
    {"ring", [] { return Holds(Ring); }},
    {"ornament", [] { return Holds(Ornament); }},
};

// What each level brings in for the first time.
std::map<int32_t, std::string> FirstAppearances() {
    std::map<int32_t, std::string> news;
    std::map<std::string, bool> seen;
    // Building the levels in rising order is what makes the first hit the first appearance.
    for (int32_t n = 1; n <= LastLevel; ++n) {
        BuildLevel(static_cast<uint8_t>(n));
        for (const Thing& thing : things) {
            if (!seen[thing.name] && thing.in()) {
                seen[thing.name] = true;
                // A level that first shows a key and a silver coin gets "key and door, silver
                // coin". Entries are made only here, so a level with nothing new is absent from
                // the map.
                news[n] += news[n].empty() ? thing.name : std::string(", ") + thing.name;
            }
        }
    }
    return news;
}

constexpr int32_t FieldPixels = 21 * CellSize;
constexpr int32_t Shrink = 4;
constexpr int32_t Thumb = FieldPixels / Shrink;
constexpr int32_t Columns = 5;
constexpr int32_t Gap = 8;
constexpr int32_t Label = 18;
constexpr uint32_t Background = 0x202020;

// The level's field as the still renderer draws it, shrunk by averaging.
std::vector<uint32_t> Thumbnail(int32_t level) {
    BuildLevel(static_cast<uint8_t>(level));
    game.level = static_cast<uint8_t>(level);
    // The back buffer is shared by all calls. Without the clearing, any pixel the renderer leaves
    // alone would carry over from the level drawn before.
    ClearBackBuffer();
    presentation.drawPlayFieldStill();
    const Surface& back = display.BackBuffer();
    std::vector<uint32_t> small(Thumb * Thumb);
    for (int32_t ty = 0; ty < Thumb; ++ty) {
        for (int32_t tx = 0; tx < Thumb; ++tx) {
            uint32_t r = 0, g = 0, b = 0;
            for (int32_t y = 0; y < Shrink; ++y) {
                // Each thumbnail pixel covers a block of 4 by 4, counted from the back buffer's
                // top left corner: tx 3, ty 2 reads columns 12 to 15 of rows 8 to 11.
                const uint32_t* row = back.Row(ty * Shrink + y) + tx * Shrink;
                for (int32_t x = 0; x < Shrink; ++x) {
                    r += (row[x] >> 16) & 0xFF;
                    g += (row[x] >> 8) & 0xFF;
                    b += row[x] & 0xFF;
                }
            }
            // The channels are summed apart so that none carries into its neighbour. The division
            // rounds down: eight pixels at 255 and eight at 0 give 2040 / 16 = 127.
            const uint32_t n = Shrink * Shrink;
            small[ty * Thumb + tx] = (r / n) << 16 | (g / n) << 8 | (b / n);
        }
    }
    return small;
}

bool WriteBandPicture(const Band& band, const std::string& path) {
    const int32_t count = band.last - band.first + 1;
    // A band shorter than a full row narrows the picture, so level 151 gets a single cell. The 24
    // levels of the first band give 5 columns and (24 + 4) / 5 = 5 rows.
    const int32_t columns = std::min(Columns, count);
    const int32_t rows = (count + columns - 1) / columns;
    const int32_t width = columns * (Thumb + Gap) + Gap;
    const int32_t height = rows * (Thumb + Gap + Label) + Gap;
    std::vector<uint32_t> picture(static_cast<size_t>(width) * height, Background);
    for (int32_t i = 0; i < count; ++i) {
        // Cells fill row by row: index 7 lands in column 2 of row 1, both counted from 0. The
        // number takes the top of the cell and the thumbnail starts Label pixels below it.
        const int32_t left = Gap + (i % columns) * (Thumb + Gap);
        const int32_t top = Gap + (i / columns) * (Thumb + Gap + Label);
        const std::string number = std::to_string(band.first + i);
        plat::DrawText(picture.data(), width, height, number.c_str(), 0xE0E0E0, left, top, left + Thumb,
                       top + Label - 2, plat::AlignCentre);
        const std::vector<uint32_t> thumb = Thumbnail(band.first + i);
        for (int32_t y = 0; y < Thumb; ++y) {
            std::copy(thumb.begin() + y * Thumb, thumb.begin() + (y + 1) * Thumb,
                      picture.begin() + static_cast<size_t>(top + Label + y) * width + left);
        }
    }
    return plat::WritePng(path, picture.data(), width, height);
}

constexpr int32_t BarWidth = 14;
constexpr int32_t PlotHeight = 160;
constexpr int32_t PlotMargin = 20;

void FillRect(std::vector<uint32_t>& picture, int32_t width, int32_t left, int32_t top, int32_t w, int32_t h,
              uint32_t colour) {
    // There is no clipping, so the caller must keep the rectangle inside the picture. A height of
    // 0 draws nothing.
    for (int32_t y = top; y < top + h; ++y) {
        std::fill_n(picture.begin() + static_cast<size_t>(y) * width + left, w, colour);
    }
}

// One bar per level: the share of the timer the solution takes (orange),
// and within it the share it would take with the enemy out of play (grey).
// The line across marks half of the timer.
bool WritePlot(const Band& band, const std::vector<LevelReport>& reports, const std::string& path) {
    const int32_t count = band.last - band.first + 1;
    const int32_t width = count * BarWidth + 2 * PlotMargin;
    const int32_t height = PlotHeight + 2 * PlotMargin;
    std::vector<uint32_t> picture(static_cast<size_t>(width) * height, Background);
    const int32_t base = PlotMargin + PlotHeight;
    FillRect(picture, width, PlotMargin, PlotMargin, count * BarWidth, 1, 0x606060);
    FillRect(picture, width, PlotMargin, PlotMargin + PlotHeight / 2, count * BarWidth, 1, 0x808080);
    for (const LevelReport& r : reports) {
        // An unsolved level leaves a gap in the plot. The test of the timer also keeps the
        // divisions below from dividing by zero.
        if (r.level < band.first || r.level > band.last || !r.winnable || r.timeLimit <= 0) {
            continue;
        }
        const int32_t left = PlotMargin + (r.level - band.first) * BarWidth + 2;
        // 150 frames on a timer of 400 give 150 * 160 / 400 = 60 pixels. The cap keeps the bar
        // inside the plot, as FillRect does not clip.
        const int32_t used = std::min(PlotHeight, r.frames * PlotHeight / r.timeLimit);
        FillRect(picture, width, left, base - used, BarWidth - 4, used, 0xE08020);
        if (r.framesWithoutEnemy >= 0) {
            // The grey bar is never taller than the orange one. It is 4 pixels wide and starts 3
            // in, so 3 pixels of orange stay visible on either side.
            const int32_t alone = std::min(used, r.framesWithoutEnemy * PlotHeight / r.timeLimit);
            FillRect(picture, width, left + 3, base - alone, BarWidth - 10, alone, 0xA0A0A0);
        }
    }
    for (int32_t n = band.first; n <= band.last; n += 5) {
        // The text box is three bars wide and starts one bar early, which centres the number on
        // its own bar. For the first bar that is 20 - 14 = 6, so PlotMargin must not be smaller
        // than BarWidth.
        const int32_t left = PlotMargin + (n - band.first) * BarWidth - BarWidth;
        plat::DrawText(picture.data(), width, height, std::to_string(n).c_str(), 0xE0E0E0, left, base + 2,
                       left + 3 * BarWidth, height, plat::AlignCentre);
    }
    return plat::WritePng(path, picture.data(), width, height);
}

// The share of the timer left at the exit, with "tight" where the design
// names the level so and the level that taught its trick.
std::string SpareShare(const LevelReport& report, const LevelDesign& design) {
    // 45 frames left of 300 give 15%, 44 give 14%. Rounding down agrees with LeavesFairSpare,
    // which compares without rounding, so a level noted as under 15% does not show 15% itself.
    const int32_t percent = report.timeLimit > 0 ? report.spare * 100 / report.timeLimit : 0;
    std::string text = std::to_string(percent) + "%";
    if (design.taughtBy != 0) {
        text += ", tight (taught in " + std::to_string(design.taughtBy) + ")";
    } else if (!LeavesFairSpare(report.spare, report.timeLimit)) {
        text += ", under " + std::to_string(FairSparePercent) + "% and not named tight";
    }
    return text;
}

// What the solution says of the level's play: whether the enemy decides
// the plan, and whether the level is a long walk.
std::string PlayNotes(const LevelReport& report) {
    // A count of -1, not measured, does not count as the enemy deciding. Against 100 frames
    // without the enemy, 110 passes the test and 109 does not.
    std::string text = EnemyShapesPlan(report.frames, report.framesWithoutEnemy) ? "the enemy decides" : "";
    if (IsLongWalk(report.frames, report.positions)) {
        text += text.empty() ? "long walk" : ", long walk";
    }
    return text;
}

std::string PictureName(const Band& band) {
    // Gives levels_001_024.png for the first band and level_151.png for the band of one level. The
    // plots reuse the same name behind a prefix.
    char name[40];
    if (band.first == band.last) {
        std::snprintf(name, sizeof name, "level_%03d.png", band.first);
    } else {
        std::snprintf(name, sizeof name, "levels_%03d_%03d.png", band.first, band.last);
    }
    return name;
}

} // namespace

bool WriteLevelDocs(const std::string& gameDir, const std::string& docsDir, const std::vector<LevelReport>& reports) {
    const std::map<int32_t, std::string> news = FirstAppearances();
    BandDesigns designs;
    // A design file that cannot be read does not stop the document: its band gets the placeholder
    // paragraph and its levels empty names and ideas.
    ReadAllDesigns(QUARN_SOURCE_DIR, designs);
    // This has to come before levels.md is opened, because it creates docsDir too and an ofstream
    // creates no folders.
    std::filesystem::create_directories(docsDir + "/levels");
    std::ofstream md(docsDir + "/levels.md");
    md << "# The levels\n\n"
          "Generated by `quarn-solve --docs docs` from the built-in level table: for every level, its name\n"
          "and, from level 43 on, its idea in one line (both from the designs in `tools/levels/`), what\n"
          "it brings in for the first time, its timer and the enemy's\n"
          "delay (the enemy steps once every delay + 1 chances, two chances a frame), and the solver's\n"
          "solution: the frames it takes, the frames it would take with the enemy out of play, the\n"
          "frames left on the timer at the exit, and how many positions the search went through to find\n"
          "it (a rough measure of how much there is to work out). Frames are tenths of a second or so.\n"
          "The spare share is the part of the timer left at the exit; a level leaves at least\n"
          "15% unless its design names it tight, after the level that taught its trick. \"Play\"\n"
          "says where the enemy decides the plan (the solution is at least 10% longer with it) and\n"
          "where the level is a long walk (300 frames or more, found in under 3,000 positions).\n"
          "\"Needs\" lists the locks (key, keycard, button, teleporter pair, one-way teleporter) that the\n"
          "solver proves the level cannot be won without, and any it can. Three levels keep a button on\n"
          "purpose that the way does not need: in levels 16, 51 and 130 the gate starts open and the\n"
          "button can only shut it, to keep the enemy out. The last level keeps its own rules: its\n"
          "gate starts open too, and its eruptions, not its button, close the way.\n\n"
          "Each band's plot shows, per level, the share of the timer the solution takes (orange), the\n"
          "share it would take with the enemy out of play (grey) and half of the timer (the line).\n\n";
    bool ok = true;
    {
        ProgramSession session(gameDir);
        for (const Band& band : bands) {
            md << "## Levels " << band.first;
            if (band.last != band.first) {
                md << " to " << band.last;
            }
            const std::string plot = "levels/plot_" + PictureName(band);
            // Looked up by design file, not by place in the order of play: the third band, levels
            // 50 to 74, takes its paragraph from band4.txt.
            const auto paragraph = designs.paragraphs.find(band.file);
            md << ": " << band.name << "\n\n"
               << (paragraph == designs.paragraphs.end()
                       ? "*(No paragraph yet: the band line at the top of tools/levels/band" +
                             std::to_string(band.file) + ".txt gives it.)*"
                       : paragraph->second)
               << "\n\n![levels " << band.first << " to " << band.last << "](" << PictureName(band)
               << ")\n\n![the timer used in levels " << band.first << " to " << band.last << "](" << plot
               << ")\n\n| level | name | idea | new | timer | enemy delay | solution frames | without the enemy | frames to "
                  "spare | spare share | play | needs | positions |\n"
                  "|---:|---|---|---|---:|---:|---:|---:|---:|---|---|---|---:|\n";
            ok = WritePlot(band, reports, docsDir + "/" + plot) && ok;
            for (int32_t n = band.first; n <= band.last; ++n) {
                // Built again because lm still holds the level of some earlier step, such as the
                // last thumbnail of the band before. The delay and the timer in the row are read
                // from it.
                BuildLevel(static_cast<uint8_t>(n));
                const int32_t delay = lm.enemyDelay;
                auto it = std::find_if(reports.begin(), reports.end(), [n](const LevelReport& r) { return r.level == n; });
                auto found = news.find(n);
                auto design = designs.levels.find(n);
                const LevelDesign none;
                const LevelDesign& known = design == designs.levels.end() ? none : design->second;
                md << "| " << n << " | " << known.name << " | " << known.idea << " | "
                   << (found == news.end() ? "" : found->second) << " | " << lm.timeLeft << " | " << delay << " | ";
                if (it != reports.end() && it->winnable) {
                    md << it->frames << " | " << it->framesWithoutEnemy << " | " << it->spare << " | "
                       << SpareShare(*it, known) << " | " << PlayNotes(*it) << " | " << it->needs << " | "
                       << it->positions << " |\n";
                } else {
                    // Every row starts with six cells and both branches add seven, so the blanks
                    // here keep an unsolved level in line with the table's 13 columns.
                    md << "not solved | | | | | | |\n";
                }
            }
            // The blank line ends the Markdown table before the next band's heading.
            md << "\n";
            ok = WriteBandPicture(band, docsDir + "/" + PictureName(band)) && ok;
        }
    }
    return ok && static_cast<bool>(md);
}
