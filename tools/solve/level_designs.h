// The level designs in tools/levels (band0.txt ... band6.txt), as the docs
// and the tests read them: each level's name from its "level N Name" line,
// and its idea from the "idea ..." line after it, where it has one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

struct LevelDesign {
    std::string name;
    std::string idea; // one line; empty where the design gives none
};

constexpr int32_t DesignBands = 7;

// Adds the levels of design file `band` under `sourceDir` to `designs`;
// false when the file cannot be read.
inline bool ReadBandDesigns(const std::string& sourceDir, int32_t band, std::map<int32_t, LevelDesign>& designs) {
    std::ifstream in(sourceDir + "/tools/levels/band" + std::to_string(band) + ".txt");
    if (!in) return false;
    const std::string ideaWord = "idea ";
    std::string line;
    int32_t current = 0;
    while (std::getline(in, line)) {
        int32_t n = 0, used = 0;
        if (std::sscanf(line.c_str(), "level %d %n", &n, &used) == 1 && used > 0) {
            current = n;
            designs[n].name = line.substr(static_cast<size_t>(used));
        } else if (current != 0 && line.compare(0, ideaWord.size(), ideaWord) == 0) {
            designs[current].idea = line.substr(ideaWord.size());
        }
    }
    return true;
}
