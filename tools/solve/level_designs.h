// SPDX-License-Identifier: GPL-2.0-or-later
// The level designs in tools/levels (band0.txt ... band6.txt), as the docs
// and the tests read them: the band's paragraph from its "band ..." line,
// each level's name from its "level N Name" line, its idea from the
// "idea ..." line after it, and from a "tight N" line that the level is
// allowed to leave less than the usual share of its timer because level N
// taught its trick without the timer's pressure.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

struct LevelDesign {
    std::string name;
    std::string idea;   // one line; empty where the design gives none
    int32_t taughtBy = 0; // the level that teaches a tight level's trick; 0: not tight
};

struct BandDesigns {
    std::map<int32_t, LevelDesign> levels;
    std::map<int32_t, std::string> paragraphs; // by design file; absent where the file gives none
};

constexpr int32_t DesignBands = 7;

// Adds the band paragraph and the levels of design file `band` under
// `sourceDir` to `designs`; false when the file cannot be read.
inline bool ReadBandDesigns(const std::string& sourceDir, int32_t band, BandDesigns& designs) {
    std::ifstream in(sourceDir + "/tools/levels/band" + std::to_string(band) + ".txt");
    if (!in) return false;
    const std::string ideaWord = "idea ", bandWord = "band ";
    std::string line;
    int32_t current = 0;
    while (std::getline(in, line)) {
        int32_t n = 0, used = 0;
        if (std::sscanf(line.c_str(), "level %d %n", &n, &used) == 1 && used > 0) {
            current = n;
            designs.levels[n].name = line.substr(static_cast<size_t>(used));
        } else if (current == 0 && line.compare(0, bandWord.size(), bandWord) == 0) {
            designs.paragraphs[band] = line.substr(bandWord.size());
        } else if (current != 0 && line.compare(0, ideaWord.size(), ideaWord) == 0) {
            designs.levels[current].idea = line.substr(ideaWord.size());
        } else if (current != 0 && std::sscanf(line.c_str(), "tight %d", &n) == 1) {
            designs.levels[current].taughtBy = n;
        }
    }
    return true;
}

// Every design file read; false when one cannot be.
inline bool ReadAllDesigns(const std::string& sourceDir, BandDesigns& designs) {
    bool ok = true;
    for (int32_t band = 0; band < DesignBands; ++band) {
        ok = ReadBandDesigns(sourceDir, band, designs) && ok;
    }
    return ok;
}
