// SPDX-License-Identifier: GPL-2.0-or-later
#include "mkdata/font_file.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr const char* Family = "DejaVu Sans";

// fc-match prints the best match's file and family; the pattern is ours,
// so the command line never carries outside text.
std::string MatchOutput(bool bold) {
    const char* command = bold ? "fc-match -f '%{file}\\n%{family}' 'DejaVu Sans:style=Bold' 2>/dev/null"
                               : "fc-match -f '%{file}\\n%{family}' 'DejaVu Sans:style=Book' 2>/dev/null";
    FILE* pipe = popen(command, "r");
    if (!pipe) return "";
    std::string output;
    std::array<char, 512> chunk;
    while (size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), got);
    pclose(pipe);
    return output;
}

} // namespace

std::string DejaVuSansFile(bool bold) {
    const std::string output = MatchOutput(bold);
    const size_t newline = output.find('\n');
    if (newline == std::string::npos || newline == 0) return "";
    // A family list such as "DejaVu Sans,DejaVu Sans Condensed" starts with the family.
    if (output.compare(newline + 1, std::char_traits<char>::length(Family), Family) != 0) return "";
    return output.substr(0, newline);
}

bool LetteringFontsFound() {
    for (bool bold : {false, true}) {
        if (DejaVuSansFile(bold).empty()) {
            std::fprintf(stderr,
                         "mkdata: fontconfig finds no %s%s (fc-match, from the package fontconfig, and the font "
                         "from fonts-dejavu-core); the game's lettering needs it\n",
                         Family, bold ? " Bold" : "");
            return false;
        }
    }
    return true;
}
