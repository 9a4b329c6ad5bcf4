// SPDX-License-Identifier: GPL-2.0-or-later
// One contact sheet per resource library: every bitmap of the folder at its
// own size, with its name and size above it, so a person can review a whole
// library at a glance.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "contact_image.h"
#include "contact_kinds.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t SheetWidth = 1700;
constexpr int32_t Margin = 16;
constexpr int32_t LabelHeight = 24;
constexpr int32_t LeastCellWidth = 150; // room for the label of a small picture

const char* const Libraries[] = {"Quarn", "TileSet", "Help", "StatusMessage", "MapEditor", "Animation"};

// The place is that of the picture's top-left corner; its label starts LabelHeight above. Arrange
// fills in x and y.
struct Placed {
    std::string name;
    Surface picture;
    int32_t x = 0, y = 0;
};

std::string Lower(std::string text) {
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, which it does not accept.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Name order with numbers compared as numbers, so "Help2" comes before "Help10".
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            // Both names stand at a digit here, so the whole runs are read: "Help2" against
            // "Help10" compares 2 with 10. Runs of equal value, such as "07" and "7", are both
            // skipped and the rest of the names decides.
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            const unsigned long x = std::stoul(a.substr(i, ei - i)), y = std::stoul(b.substr(j, ej - j));
            if (x != y) return x < y;
            i = ei, j = ej;
            continue;
        }
        const char ca = static_cast<char>(std::tolower(static_cast<unsigned char>(a[i])));
        const char cb = static_cast<char>(std::tolower(static_cast<unsigned char>(b[j])));
        if (ca != cb) return ca < cb;
        ++i, ++j;
    }
    // At least one name is used up, and the one with less left goes first: "Help" before "Help2".
    // Equal names must give false, as std::sort needs a strict order.
    return a.size() - i < b.size() - j;
}

// Shelf packing: left to right, a new shelf when the sheet is full; returns
// the sheet's height.
int32_t Arrange(std::vector<Placed>& pictures) {
    int32_t x = Margin, y = Margin, shelf = 0;
    for (Placed& p : pictures) {
        const int32_t width = std::max(p.picture.width, LeastCellWidth);
        // The first picture of a shelf is never moved on, so a very wide one cannot leave an empty
        // shelf behind. Cells of the least width take 166 pixels each, so ten fit: an eleventh
        // would start at 1676 and end past 1684.
        if (x > Margin && x + width > SheetWidth - Margin) {
            x = Margin;
            y += shelf + Margin;
            shelf = 0;
        }
        p.x = x;
        p.y = y + LabelHeight;
        x += width + Margin;
        shelf = std::max(shelf, p.picture.height + LabelHeight);
    }
    return y + shelf + Margin;
}

bool WriteLibrary(const fs::path& folder, const fs::path& png) {
    std::vector<Placed> pictures;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (Lower(entry.path().extension().string()) != ".bmp") continue;
        Placed p;
        p.name = entry.path().stem().string();
        // One unreadable bitmap gives up the whole library, so no sheet is written with a picture
        // silently left out.
        if (!LoadPicture(entry.path(), p.picture)) {
            std::fprintf(stderr, "quarn-contact: %s is not a bitmap the game can read\n", entry.path().c_str());
            return false;
        }
        pictures.push_back(std::move(p));
    }
    if (error || pictures.empty()) return false;
    // Directory order is unspecified, and Arrange places pictures in the order of the vector, so
    // sorting has to come first.
    std::sort(pictures.begin(), pictures.end(),
              [](const Placed& a, const Placed& b) { return NaturalLess(a.name, b.name); });
    // Arrange sets every picture's place as well as returning the height, so it must run before
    // the drawing loop.
    Surface sheet = BlankSheet(SheetWidth, Arrange(pictures));
    for (const Placed& p : pictures) {
        PutLabel(sheet, p.name + "  " + std::to_string(p.picture.width) + " x " + std::to_string(p.picture.height),
                 p.x, p.y - LabelHeight, LabelColour);
        PutEnlarged(sheet, p.picture, Rect{0, 0, p.picture.width, p.picture.height}, p.x, p.y, 1);
    }
    return SavePng(sheet, png);
}

} // namespace

bool WriteLibrarySheets(const fs::path& gameFolder, const fs::path& outFolder) {
    bool ok = true;
    for (const char* library : Libraries) {
        const fs::path png = outFolder / (std::string(library) + ".png");
        if (!WriteLibrary(gameFolder / library, png)) {
            std::fprintf(stderr, "quarn-contact: no sheet for %s/\n", library);
            // The remaining libraries are still tried; the failure shows in the result.
            ok = false;
            continue;
        }
        std::printf("%s\n", png.c_str());
    }
    return ok;
}
