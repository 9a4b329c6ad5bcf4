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

// A round medallion filling a 128 x 128 texture: a rim shaded from `rimTop`
// to `rimBottom` around a stone face, for the spinning square of the title
// and of the game over.
Canvas Medallion(uint32_t background, uint32_t face, uint32_t rimTop, uint32_t rimBottom, uint32_t seed) {
    Canvas c(128, 128, NearBlack);
    StoneFill(c, 0, 0, 128, 128, background, seed, 1.2);
    Canvas ring(128 * Fine, 128 * Fine, 0);
    ring.FillCircle(64 * Fine, 64 * Fine, 60 * Fine, 0xFFFFFF);
    PaintMask(c, Downsample(ring, Fine), 0, 0, rimTop, rimBottom, Outline, 1);
    Canvas inner(128, 128, 0);
    StoneFill(inner, 0, 0, 128, 128, face, seed + 1);
    Canvas disc(128 * Fine, 128 * Fine, 0);
    disc.FillCircle(64 * Fine, 64 * Fine, 53 * Fine, 0xFFFFFF);
    Canvas cover = Downsample(disc, Fine);
    for (int32_t y = 0; y < 128; ++y)
        for (int32_t x = 0; x < 128; ++x) {
            double a = (cover.Get(x, y) & 255) / 255.0;
            double dx = (x - 52) / 64.0, dy = (y - 46) / 64.0;
            uint32_t lit = Mix(inner.Get(x, y), 0xFFFFFF, 0.25 * std::max(0.0, 1.0 - dx * dx - dy * dy));
            c.Blend(x, y, Mix(lit, NearBlack, 0.15 + 0.35 * y / 128.0), a);
        }
    return c;
}

Canvas Logo() {
    Canvas c = Medallion(Rgb(14, 18, 44), Rgb(40, 62, 140), GoldLight, GoldDark, 6401);
    Canvas big(128 * Fine, 128 * Fine, 0);
    Gem(big, 64 * Fine, 52 * Fine, 30 * Fine, Rgb(70, 150, 255));
    c.Paste(Downsample(big, Fine), 0, 0, true);
    Sparkle(c, 50, 34, 9, 0xFFFFFF);
    TitleText(c, "QUARN", 64, 84, 17, GoldLight, Rgb(214, 136, 36), TextAlign::Centre, 1);
    return c;
}

// The game-over emblem: the gem broken in two on a dark red face.
Canvas DeathEmblem() {
    Canvas c = Medallion(Rgb(30, 8, 10), Rgb(92, 24, 26), Rgb(220, 200, 190), Rgb(90, 70, 66), 6402);
    for (int32_t half = 0; half < 2; ++half) {
        Canvas big(128 * Fine, 128 * Fine, 0);
        Gem(big, 64 * Fine, 54 * Fine, 28 * Fine, Rgb(150, 60, 70));
        // Keep one side of the crack and shift it apart from the other.
        Canvas piece(128 * Fine, 128 * Fine, 0);
        for (int32_t y = 0; y < big.height; ++y)
            for (int32_t x = 0; x < big.width; ++x) {
                const double crack = 64 * Fine + 6 * Fine * std::sin(y / (5.0 * Fine)) - (y - 54 * Fine) * 0.15;
                if ((x < crack) == (half == 0)) piece.Put(x + (half == 0 ? -4 : 4) * Fine, y + (half == 0 ? 0 : 3) * Fine,
                                                          big.Get(x, y));
            }
        c.Paste(Downsample(piece, Fine), 0, 0, true);
    }
    TitleText(c, "GAME OVER", 64, 84, 13, Rgb(255, 210, 190), Rgb(200, 50, 40), TextAlign::Centre, 1);
    return c;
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
