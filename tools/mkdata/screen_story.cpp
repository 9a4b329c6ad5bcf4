// SPDX-License-Identifier: GPL-2.0-or-later
// The pictures that frame a game: the spinning title emblem and the game-over
// emblem, the capture texture, the ending's dialogue pages with their
// prompt, and the credits.
#include <cmath>
#include <string>
#include <vector>

#include "mkdata/screen_backdrop.h"
#include "mkdata/screen_kit.h"
#include "mkdata/screen_parts.h"

namespace {

using namespace screen;
namespace fs = std::filesystem;

// The spinning emblems are point-sampled from 128 to over 400 pixels: they
// are drawn in bold flat shapes with outlines of two or three pixels, and
// everything outside the disc is pure black, the transparent colour.
constexpr int32_t EmblemSide = 128;
constexpr double EmblemCentre = 63.5, EmblemRadius = 62;

struct EmblemLook {
    uint32_t face, faceLight, rim, rimDark;
};

// Rings from the edge in: a three-pixel outline, an eight-pixel rim in two
// flat tones (lit top left), a three-pixel groove, and a flat face whose
// inner half is lit toward the top left.
Canvas EmblemDisc(const EmblemLook& look) {
    Canvas c(EmblemSide, EmblemSide, 0);
    for (int32_t y = 0; y < EmblemSide; ++y)
        for (int32_t x = 0; x < EmblemSide; ++x) {
            const double dx = x - EmblemCentre, dy = y - EmblemCentre, d = std::hypot(dx, dy);
            if (d > EmblemRadius) continue;
            uint32_t p = Outline;
            if (d <= EmblemRadius - 11) p = Outline;
            if (d > EmblemRadius - 11 && d <= EmblemRadius - 3) p = dx + dy < 0 ? look.rim : look.rimDark;
            if (d <= EmblemRadius - 14) p = d <= EmblemRadius - 24 && dx + dy < -8 ? look.faceLight : look.face;
            c.Put(x, y, p);
        }
    return c;
}

// The gem and the lettering are drawn at half the emblem's size and doubled
// pixel for pixel, so that no stroke or outline is thinner than two pixels.
constexpr int32_t Half = EmblemSide / 2;

// A flat gem with a dark outline, centred at (cx, cy) of the half-size
// picture; `split` pushes its halves apart when it is broken.
void BoldGem(Canvas& half, double cx, double cy, double size, uint32_t colour, double split = 0) {
    Canvas big(Half * Fine, Half * Fine, 0);
    const double s = size * Fine, x = cx * Fine, y = cy * Fine;
    const double girdle = y - 0.12 * s, table = y - 0.5 * s, tip = y + 0.85 * s;
    for (int32_t side = 0; side < 2; ++side) {
        const double sign = side == 0 ? -1 : 1, shift = sign * split * Fine;
        big.FillPolygon({{x + shift, table - 0.22 * s}, {x + shift + sign * 0.7 * s, table - 0.22 * s},
                         {x + shift + sign * 1.25 * s, girdle}, {x + shift, tip + 0.3 * s}},
                        Outline);
        const uint32_t lit = side == 0 ? Mix(colour, 0xFFFFFF, 0.45) : colour;
        const uint32_t shade = side == 0 ? Mix(colour, NearBlack, 0.2) : Mix(colour, NearBlack, 0.5);
        big.FillPolygon({{x + shift, table}, {x + shift + sign * 0.55 * s, table}, {x + shift + sign * 0.95 * s, girdle},
                         {x + shift, girdle}},
                        lit);
        big.FillPolygon({{x + shift, girdle + 0.1 * s}, {x + shift + sign * 0.95 * s, girdle + 0.1 * s}, {x + shift, tip}},
                        shade);
    }
    big.FillRect(static_cast<int32_t>(x - 0.45 * s), static_cast<int32_t>(table + 0.1 * s), static_cast<int32_t>(0.3 * s),
                 Fine, Mix(colour, 0xFFFFFF, 0.85));
    half.Paste(Downsample(big, Fine), 0, 0, true);
}

// Bold lettering with a one-pixel outline at half size, two when doubled.
void EmblemText(Canvas& half, const std::string& text, int32_t y, int32_t points, uint32_t fill) {
    OutlinedText(half, text, Half / 2, y, points, fill, Outline, true, TextAlign::Centre, 1);
}

// No pure black inside the disc, only outside it.
Canvas Keyed(Canvas c) {
    for (int32_t y = 0; y < EmblemSide; ++y)
        for (int32_t x = 0; x < EmblemSide; ++x) {
            const bool inside = std::hypot(x - EmblemCentre, y - EmblemCentre) <= EmblemRadius;
            if (!inside) c.Put(x, y, 0);
            else if (c.Get(x, y) == 0) c.Put(x, y, NearBlack);
        }
    return c;
}

Canvas Logo() {
    Canvas c = EmblemDisc({Rgb(36, 58, 136), Rgb(58, 88, 180), GoldLight, Rgb(200, 130, 36)});
    Canvas half(Half, Half, 0);
    BoldGem(half, 32, 25, 14, Rgb(70, 150, 255));
    EmblemText(half, "QUARN", 37, 8, GoldLight);
    c.Paste(Scaled(half, 2), 0, 0, true);
    return Keyed(c);
}

// The game-over emblem: the gem broken in two on a dark red face.
Canvas DeathEmblem() {
    Canvas c = EmblemDisc({Rgb(110, 26, 28), Rgb(146, 40, 40), Rgb(226, 210, 196), Rgb(130, 104, 96)});
    Canvas half(Half, Half, 0);
    BoldGem(half, 32, 22, 11, Rgb(170, 70, 80), 1.5);
    EmblemText(half, "GAME", 32, 8, Rgb(255, 214, 196));
    EmblemText(half, "OVER", 42, 8, Rgb(255, 214, 196));
    c.Paste(Scaled(half, 2), 0, 0, true);
    return Keyed(c);
}

// Who speaks on a page of the ending, with a likeness taken from the
// ending's own frame under the pages.
struct Speaker {
    std::string name;
    uint32_t colour;
    Canvas likeness;
};

// One page of the ending's dialogue, 800 x 200, shown above the scene.
Canvas DialoguePage(int32_t page, const Speaker& speaker, const std::vector<std::string>& lines) {
    Canvas c(800, 200, NearBlack);
    Panel(c, 0, 0, 800, 200, 7000 + static_cast<uint32_t>(page));
    Well(c, 30, 26, 130, 148);
    if (speaker.likeness.width > 0)
        c.Paste(speaker.likeness, 95 - speaker.likeness.width / 2, 170 - speaker.likeness.height, true);
    OutlinedText(c, speaker.name, 190, 34, 18, speaker.colour, Outline, true, TextAlign::Left, 1);
    int32_t y = 76;
    for (const std::string& line : lines) {
        OutlinedText(c, line, 190, y, 18, Ink, Outline, false, TextAlign::Left, 1);
        y += 30;
    }
    c.Text(std::to_string(page) + " / 5", 756, 174, 11, DimInk, true, TextAlign::Right);
    return c;
}

Canvas EnterPrompt() {
    Canvas c(200, 20, NearBlack);
    c.VerticalGradient(0, 0, 200, 20, Rgb(40, 54, 110), Rgb(14, 18, 46));
    c.FrameRect(0, 0, 200, 20, GoldDark, 1);
    c.Text("Press Enter to go on", 100, 2, 12, GoldLight, true, TextAlign::Centre);
    return c;
}

Canvas Credits() {
    Canvas c = MenuBackdrop();
    for (auto& p : c.pixels) p = Mix(p, NearBlack, 0.45);
    Panel(c, 120, 40, 560, 520, 7101);
    TitleText(c, "QUARN", 400, 62, 54, GoldLight, Rgb(214, 136, 36), TextAlign::Centre, 3);
    Gem(c, 400, 150, 14, Rgb(70, 150, 255));
    OutlinedText(c, "You have walked all 151 mazes.", 400, 176, 20, Ink, Outline, true, TextAlign::Centre, 1);
    c.Text("If your score beat the record, it is the record now.", 400, 206, 14, DimInk, false, TextAlign::Centre);
    struct Credit {
        const char* role;
        const char* who;
    };
    const Credit credits[] = {
        {"Design and levels", "Thornefold"}, {"Programming", "Thornefold"},  {"Pictures", "Thornefold"},
        {"Music and sounds", "Thornefold"},  {"Playtesting", "Thornefold and friends"},
    };
    int32_t y = 256;
    for (const Credit& credit : credits) {
        c.Text(credit.role, 390, y, 16, DimInk, false, TextAlign::Right);
        c.Text(credit.who, 410, y, 16, GoldLight, true, TextAlign::Left);
        y += 32;
    }
    OutlinedText(c, "Thank you for playing!", 400, y + 14, 22, Gold, Outline, true, TextAlign::Centre, 2);
    const std::string prompt = "to return to the main menu";
    const int32_t width = c.TextWidth(prompt, 14) + 72;
    Keycap(c, 400 - width / 2, 506, 62, 26, "Enter", 12);
    c.Text(prompt, 400 - width / 2 + 72, 510, 14, DimInk);
    return c;
}

} // namespace

bool WriteStoryPictures(const fs::path& gameFolder) {
    const fs::path quarn = gameFolder / "Quarn";
    bool ok = true;
    auto write = [&](const std::string& name, const Canvas& c) { ok = WriteBmp(quarn / (name + ".bmp"), c) && ok; };
    write("Logo", Logo());
    write("Death", DeathEmblem());
    // The capture texture starts black: what is not copied into it stays black.
    write("Blank", Canvas(512, 512, 0));
    // Frame 20 of "end" stands under the pages: the player on the left, the
    // Keeper of the mazes on the right.
    Canvas ending, player, keeper;
    if (ReadGamePicture(quarn / "end.bmp", ending)) {
        player = Scaled(Crop(ending, 101 * 20 + 1 + 12, 1 + 44, 44, 44), 2);
        keeper = Scaled(Crop(ending, 101 * 20 + 1 + 47, 1 + 28, 50, 60), 2);
    }
    const Speaker you{"You", Rgb(150, 200, 255), player};
    const Speaker theKeeper{"The Keeper of the mazes", GoldLight, keeper};
    const struct {
        const Speaker& speaker;
        std::vector<std::string> lines;
    } pages[5] = {
        {theKeeper, {"So the mountain has let you fall through its heart.", "Welcome to the roots of Quarn, traveller."}},
        {you, {"Ow... Who are you?", "And is there a way out of this one, too?"}},
        {theKeeper, {"I am the Keeper. I laid out all hundred and fifty-one", "mazes, and you have walked every one of them."}},
        {theKeeper, {"No one before you has taken every gem. What they", "guarded is yours now: the road home."}},
        {theKeeper, {"Hold still. This disc will carry you, and this time", "it brings no bad luck. Farewell!"}},
    };
    for (int32_t k = 0; k < 5; ++k)
        write("diag" + std::to_string(k + 1), DialoguePage(k + 1, pages[k].speaker, pages[k].lines));
    write("petc", EnterPrompt());
    write("Credits", Credits());
    return ok;
}
