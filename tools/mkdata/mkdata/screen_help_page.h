// SPDX-License-Identifier: GPL-2.0-or-later
// What every help page shares: the stone page with its title, page number
// and Enter prompt, the ways of setting text and pictured entries on it,
// and the half-size picture of the playing screen.
#pragma once

#include <filesystem>
#include <string>

#include "mkdata/canvas.h"
#include "mkdata/screen_field_art.h"
#include "mkdata/screen_kit.h"

namespace help {

constexpr int32_t PageCount = 13;
constexpr int32_t Left = 40, Right = 760, BodyTop = 92;

class Page {
public:
    Page(int32_t number, const std::string& title);

    // A gold rule across the page.
    void Rule(int32_t y);
    // Wrapped text; returns the y below it.
    int32_t Text(const std::string& text, int32_t x, int32_t y, int32_t width, int32_t points = 14,
                 uint32_t colour = screen::Ink, bool bold = false);
    int32_t Heading(const std::string& text, int32_t x, int32_t y);
    // A picture in a sunken frame, the thing's name and what it does;
    // returns the y below the entry.
    int32_t Entry(const Canvas& picture, const std::string& name, const std::string& text, int32_t x, int32_t y,
                  int32_t width);
    // The rule and the Enter prompt at the foot of the page.
    void Finish();

    Canvas canvas;

private:
    int32_t number_;
};

// A tile twice its size, so the pages show the game's pictures clearly.
Canvas Big(const Canvas& tile);
// The playing screen at half size: a small maze of the first band's tiles,
// the status panel, the counters, three messages and a message picture.
Canvas ScreenMock(const std::filesystem::path& gameFolder, const FieldArt& field);

} // namespace help
