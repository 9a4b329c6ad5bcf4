// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/config_file.h"

#include <cstdio>

#include "assets/config_layout.h"
#include "assets/tile_layout.h"

namespace {

// Writes the default settings as a text file of named values under bracketed headings.
// WriteConfigFile takes the values from ShippedConfig and walks the shared entry table, whose
// member pointers pick each value out of the Config. The table alone decides the order and the
// names in the file, and its section letters are turned into headings here.
const char* Heading(char section) {
    switch (section) {
    case 'A': return "[Reserved]";
    case 'B': return "[Reserved_too]";
    case 'C': return "[Terrain_tiles:_column_then_row_in_each_band's_tile_sheet]";
    case 'D': return "[Object_tiles:_column_then_row]";
    case 'E': return "[Music_files_(menu,_six_level_bands,_help_and_credits)]";
    case 'F': return "[Scores]";
    case 'G': return "[Timing:_milliseconds_per_pacing_step_(nine_per_frame),_durations_in_frames]";
    case 'H': return "[Stereo_pan_of_positional_sounds:_at_column_0,_added_per_column]";
    case 'I': return "[Sound_effect_playback_rate_in_samples_per_second]";
    case 'J': return "[Volume_of_positional_sounds:_percent_in_the_bottom_row,_rows_per_step]";
    case 'K': return "[Grow_and_shrink_effects:_pixels_per_frame]";
    case 'L': return "[Stretch_effects]";
    case 'M': return "[Display_mode]";
    case 'N': return "[Screen_effects]";
    }
    // A section letter without a case above still gets a heading, though a nameless one.
    return "[Section]";
}

} // namespace

Config ShippedConfig() {
    Config c;
    tile_layout::ApplyTilePairs(c);
    c.menuMusicName = "Theme.mid";
    c.bandMusicName1 = "Meadow.mid";
    c.bandMusicName2 = "Caverns.mid";
    c.bandMusicName3 = "Foundry.mid";
    c.bandMusicName4 = "Glacier.mid";
    c.bandMusicName5 = "Temple.mid";
    c.bandMusicName6 = "Voidfire.mid";
    c.helpMusicName = "Scholar.mid";
    c.gemScore = 1000;
    c.keyScore = 100;
    c.copperScore = 250;
    c.silverScore = 500;
    c.goldScore = 750;
    c.ankhScore = 200;
    c.ringScore = 200;
    c.bootScore = 200;
    c.timeBonus = 10;
    // By the section's heading nine of these steps make a frame, so a frame lasts 99 ms and 100
    // frames about 9.9 seconds.
    c.frameStepMs = 11;
    c.ringFrames = 100;
    c.ankhFrames = 100;
    c.zapperFrames = 10;
    // With 1000 added per column, the pan reaches 0 at column 10 and 10000 at column 20.
    c.panOffset = -10000;
    c.panPerColumn = 1000;
    c.soundFrequency = 11025;
    c.volumeBase = 100;
    c.volumeDivisor = 2;
    // These steps keep the shape of the 800 x 600 screen: 800 / 20 and 600 / 15 both take 40
    // frames.
    c.zoomStepX = 20;
    c.zoomStepY = 15;
    c.forceStretch = 0;
    c.screenWidth = 800;
    c.screenHeight = 600;
    c.colourDepth1 = 32;
    c.colourDepth2 = 24;
    c.colourDepth3 = 16;
    c.force3D = 0;
    return c;
}

bool WriteConfigFile(const std::filesystem::path& path) {
    FILE* out = std::fopen(path.c_str(), "w");
    if (!out) {
        return false;
    }
    const Config c = ShippedConfig();
    // Zero matches no section letter, so the first entry prints its heading. A heading appears
    // whenever the letter changes, so the entries of a section must stand together in the table or
    // it would be repeated.
    char section = 0;
    for (const ConfigEntry& entry : configEntries) {
        if (entry.section != section) {
            section = entry.section;
            std::fprintf(out, "%s%s\n", section == 'A' ? "" : "\n", Heading(section));
        }
        switch (entry.kind) {
        // Names are padded to 22 columns but never cut, so a longer one just pushes its value
        // along.
        case ConfigKind::Number: std::fprintf(out, "%-22s %d\n", entry.name, c.*entry.number); break;
        case ConfigKind::Pair:
            std::fprintf(out, "%-22s %d %d\n", entry.name, (c.*entry.pair).col, (c.*entry.pair).row);
            break;
        case ConfigKind::Name: std::fprintf(out, "%-22s %s\n", entry.name, (c.*entry.text).c_str()); break;
        }
    }
    std::fprintf(out, "\n[End]\n");
    return std::fclose(out) == 0;
}
