// SPDX-License-Identifier: GPL-2.0-or-later
// quarn-content GAME_FOLDER: prints the content figures of a built game
// folder: per band, how far wall, hazards and things stand from the floor;
// per sound, its offset, peak, loudness, brightness and how its tail ends;
// per cry, its formants against its vowels; per piece of music,
// its material, parts and tempo.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content_music.h"
#include "content_pictures.h"
#include "content_sounds.h"
#include "media/bitmap.h"
#include "media/sound.h"
#include "media/sound_wave.h"

namespace {

namespace fs = std::filesystem;

// The least difference a hazard or a thing must keep from the floor.
constexpr double CellLimit = 30;

// A name's position is the band's key: PrintPictures fills its sheets and figures in this order,
// and its later tables find the name again as Sheets[b].
const char* const Sheets[] = {"Images", "Images2", "Images3", "Images4", "Images5", "Images6", "Images7"};

// The files of a folder with the given extension, in name order.
std::vector<fs::path> FilesOf(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error_code overload a folder that cannot be opened gives an iterator already at its
    // end, so the result is an empty list instead of an exception. The extension must match
    // exactly, dot and case included.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // Directory iteration has no defined order; sorting keeps the rows in the same order from one
    // run to the next.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    // A file that cannot be opened gives an empty vector, the same as an empty file. Nothing is
    // reported here; callers print "unreadable" when the decoder or parser turns the bytes down.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The cell with the lowest fromFloor among the kinds that `counts` accepts, or null when none
// qualifies. The comparison is strict, so of 42, 31 and 31 the first 31 wins. The pointer leads
// into f.cells and lasts only as long as that vector is left alone.
const CellFigure* Weakest(const BandFigures& f, bool (*counts)(CellKind)) {
    const CellFigure* weakest = nullptr;
    for (const CellFigure& c : f.cells)
        if (counts(c.kind) && (!weakest || c.fromFloor < weakest->fromFloor)) weakest = &c;
    return weakest;
}

// The collectable or fixture whose own drawing covers least of its cell.
const CellFigure* Smallest(const BandFigures& f) {
    // Null for a band without cells, which is how PrintPictures knows to leave out its row in the
    // second table.
    const CellFigure* smallest = nullptr;
    for (const CellFigure& c : f.cells)
        if ((c.kind == CellKind::Collectable || c.kind == CellKind::Fixture) && (!smallest || c.coverage < smallest->coverage))
            smallest = &c;
    return smallest;
}

bool PrintPictures(const fs::path& game) {
    bool ok = true;
    std::vector<Surface> sheets;
    std::vector<BandFigures> figures;
    std::printf("band      wall-floor colour  pixels  edge   weakest hazard          weakest item            weakest door\n");
    for (const char* name : Sheets) {
        const std::vector<uint8_t> bytes = ReadFile(game / "TileSet" / (std::string(name) + ".bmp"));
        // Both vectors grow before decoding, so a sheet that fails still holds its place: if
        // Images3 is unreadable, index 2 keeps empty entries and Images4 stays at index 3.
        sheets.emplace_back();
        figures.emplace_back();
        if (!DecodeBitmap(bytes.data(), bytes.size(), sheets.back())) {
            std::printf("%-9s unreadable\n", name);
            ok = false;
            // Drops whatever a failed decode left behind, so the lava table below measures an
            // empty surface.
            sheets.back() = Surface();
            continue;
        }
        // This reference, and the cell pointers taken from it, hold only for this turn of the
        // loop: the next emplace_back may move the figures.
        const BandFigures& f = figures.back() = MeasureBand(sheets.back());
        const CellFigure* hazard = Weakest(f, [](CellKind k) { return k == CellKind::Hazard; });
        const CellFigure* item =
            Weakest(f, [](CellKind k) { return k == CellKind::Collectable || k == CellKind::Fixture; });
        const CellFigure* door = Weakest(f, [](CellKind k) { return k == CellKind::Door; });
        std::printf("%-9s %17.1f %7.1f %5.1f   %-16s %5.1f  %-16s %5.1f  %-16s %5.1f\n", name, f.wallFloorColour,
                    f.wallFloorPixels, f.wallFloorEdge, hazard->name.c_str(), hazard->fromFloor, item->name.c_str(),
                    item->fromFloor, door->name.c_str(), door->fromFloor);
        std::printf("          under %.0f from the floor:", CellLimit);
        // Cells of every kind are listed, doors too. The test uses the unrounded value, so 29.96
        // is listed although it prints as 30.0, while exactly 30 is not. Being listed does not
        // make the run fail.
        for (const CellFigure& c : f.cells)
            if (c.fromFloor < CellLimit) std::printf(" %s %.1f,", c.name.c_str(), c.fromFloor);
        std::printf("\n");
    }
    std::printf("\nband      lava coherence  wall-lava hue  smallest item     cover  "
                "worst overlap                 contrast player enemy  outlines\n");
    for (size_t b = 0; b < figures.size(); ++b) {
        const BandFigures& f = figures[b];
        const CellFigure* smallest = Smallest(f);
        // An unreadable sheet kept its default figures, which have no cells; it was already
        // reported in the first table.
        if (!smallest) continue;
        const std::string pair = f.overlapFixture + " / " + f.overlapCollectable;
        std::printf("%-9s %14.3f %13.0f   %-16s %5.0f%%  %-26s %4.2f  %14.2f %5.2f %9.2f\n", Sheets[b],
                    f.lavaCoherence, f.wallLavaHue, smallest->name.c_str(), 100 * smallest->coverage, pair.c_str(),
                    f.worstOverlap, f.playerContrast, f.enemyContrast, f.actorOverlap);
    }
    const std::vector<uint8_t> stripBytes = ReadFile(game / "Animation" / "lava.bmp");
    Surface strip;
    if (DecodeBitmap(stripBytes.data(), stripBytes.size(), strip)) {
        std::printf("\nlava in play  worst frame coherence  least from floor  hue  least wall-lava hue\n");
        // No band is skipped here: one whose sheet was unreadable gets a row of zeros.
        for (size_t b = 0; b < sheets.size(); ++b) {
            const LavaInPlayFigures lava = MeasureLavaInPlay(strip, sheets[b]);
            std::printf("%-13s %21.3f %17.1f %4.0f %20.0f\n", Sheets[b], lava.worstCoherence, lava.leastFromFloor,
                        lava.hue, lava.leastWallHue);
        }
    } else {
        std::printf("\nlava strip unreadable\n");
        ok = false;
    }
    std::printf("\nemblem    shown outside the disc  one-pixel lines\n");
    for (const char* name : {"Logo", "Death"}) {
        const std::vector<uint8_t> bytes = ReadFile(game / "Quarn" / (std::string(name) + ".bmp"));
        Surface texture;
        if (!DecodeBitmap(bytes.data(), bytes.size(), texture)) {
            std::printf("%-9s unreadable\n", name);
            ok = false;
            continue;
        }
        const EmblemFigures f = MeasureEmblem(texture);
        std::printf("%-9s %22d %16d\n", name, f.shownOutside, f.thinPixels);
    }
    // False means that some picture could not be read; no measured figure, however poor, changes
    // it.
    return ok;
}

bool PrintSound(const std::string& label, const fs::path& file) {
    const std::vector<uint8_t> bytes = ReadFile(file);
    WaveFile wave;
    // The size test covers the reads of bytes 34 and 35 below.
    if (ParseWaveFile(bytes, wave) != WaveLoad::Loaded || bytes.size() < 36) {
        std::printf("%-16s unreadable\n", label.c_str());
        return false;
    }
    // Bits per sample, low byte first, where a WAVE header that opens with its format chunk keeps
    // them: 0x10 0x00 gives 16. WaveLevels takes 8 as unsigned bytes and any other value as signed
    // 16-bit pairs.
    const uint32_t bits = bytes[34] | bytes[35] << 8;
    const SoundFigures f = MeasureSound(WaveLevels(wave.data, bits), wave.fileRate);
    std::printf("%-16s %7.3f %6.3f %7.1f %9.1f %8.0f%% %8d %7.1f\n", label.c_str(), f.dcOffset, f.peak, f.rmsDb,
                f.loudnessDb, 100 * f.above300, f.atCeiling, f.tailGapMs);
    return true;
}

bool PrintSounds(const fs::path& game) {
    bool ok = true;
    std::printf("\nsound            offset   peak  rms dB  sounding  >300 Hz  ceiling  tail gap ms\n");
    // The call stands left of &&, so a failed file does not short-circuit the rest: every sound
    // still gets its row.
    for (int id = 0; id < SoundCount; ++id) ok = PrintSound(soundFiles[id], game / soundFiles[id]) && ok;
    for (const fs::path& file : FilesOf(game / "Quarn", ".wav")) ok = PrintSound("Quarn/" + file.stem().string(), file) && ok;
    return ok;
}

// The formants of each cry against the vowels it should hold.
bool PrintCries(const fs::path& game) {
    bool ok = true;
    std::printf("\ncry        vowel  F1 Hz (target, energy near)  F2 Hz (target, energy near)\n");
    for (const CryVowels& cry : cryVowels) {
        const std::vector<uint8_t> bytes = ReadFile(game / cry.file);
        WaveFile wave;
        if (ParseWaveFile(bytes, wave) != WaveLoad::Loaded || bytes.size() < 36) {
            std::printf("%-10s unreadable\n", cry.file);
            ok = false;
            continue;
        }
        // The samples are decoded once per cry; each vowel then measures its own stretch of them.
        const std::vector<double> samples = WaveLevels(wave.data, bytes[34] | bytes[35] << 8);
        for (const VowelTarget& vowel : cry.vowels) {
            // The energy shares count what lies within 15% of a target: for 760 Hz, from 646 to
            // 874 Hz. A formant prints as 0 when no frame in the stretch showed two resonances.
            // Missing the target leaves `ok` alone.
            const VowelFigures f = MeasureVowel(samples, wave.fileRate, vowel);
            std::printf("%-10s %-5s %6.0f (%4.0f, %3.0f%%)          %6.0f (%4.0f, %3.0f%%)\n", cry.file, vowel.name, f.f1,
                        vowel.f1, 100 * f.share1, f.f2, vowel.f2, 100 * f.share2);
        }
    }
    return ok;
}

bool PrintMusic(const fs::path& game) {
    bool ok = true;
    std::printf("\npiece         seconds meter   bpm parts bars distinct  commonest accompaniment  delayed copy   "
                "dynamics  lead register  instruments\n");
    for (const fs::path& file : FilesOf(game, ".mid")) {
        const std::string name = file.filename().string();
        plat::MidiScore song;
        if (!plat::ReadMidiScore(ReadFile(file), song)) {
            std::printf("%-12s unreadable\n", name.c_str());
            ok = false;
            continue;
        }
        const PieceFigures f = MeasurePiece(song);
        char copy[64] = "none";
        // A negative copyChannel leaves the text at "none". Channels are counted from 0 and
        // printed from 1, so channel 0 copying channel 2 after one and a half quarters reads "1 of
        // 3 +1.50q".
        if (f.copyChannel >= 0)
            std::snprintf(copy, sizeof copy, "%d of %d +%.2fq", f.copyChannel + 1, f.copiedChannel + 1, f.copyDelayQuarters);
        std::printf("%-12s %8.1f %3d/%-2d %4.0f %5d %4d %8d  %5.0f%% of bars (part %2d)  %-13s %5.1f  %3d-%-3d ~%5.1f ",
                    name.c_str(), f.seconds, f.beatsPerBar, f.beatUnit, f.bpm, f.parts, f.bars, f.distinctBars,
                    100 * f.commonestRhythmShare, f.commonestRhythmChannel + 1, copy, f.dynamicSwing, f.leadLowest,
                    f.leadHighest, f.leadMeanPitch);
        // The number of instruments varies, so they come last and the row is ended separately.
        for (int32_t p : f.programs) std::printf(" %d", p);
        std::printf("\n");
    }
    return ok;
}

} // namespace

// Exits with 0 when everything was read, 1 when any file was unreadable, and 2 when the arguments
// are wrong.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quarn-content GAME_FOLDER\n");
        return 2;
    }
    const fs::path game = argv[1];
    bool ok = PrintPictures(game);
    // Each section runs before the earlier result is joined in, so one unreadable picture does not
    // suppress the sound, cry and music tables.
    ok = PrintSounds(game) && ok;
    ok = PrintCries(game) && ok;
    ok = PrintMusic(game) && ok;
    return ok ? 0 : 1;
}
