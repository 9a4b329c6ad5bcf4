// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/run_file.h"

#include <charconv>

#include "game/game_values.h"
#include "level/level_builder.h"
#include "level/level_model.h"

namespace {

// Turns a LevelRun into lines of text and back, and computes the checksum that ties a run to its
// level. FormatRun packs equal neighbouring frames into counted tokens; ParseRun takes the lines
// in the same fixed order, cutting each from the front of the caller's bytes, and stops at the
// first mismatch with a reason. LevelVersion stands apart from both: it rebuilds the global level
// model and hashes its contents.
constexpr std::string_view Magic = "quarn run 1";
constexpr int32_t TokensPerLine = 16;
// Indexed by bit number, so the order must match RunKey: L at 0 for the value 1, up to D at 3 for
// the value 8.
constexpr char KeyLetters[] = {'L', 'R', 'U', 'D'};

// Keys 6 held for 3 frames have bits 1 and 2 set and give "RU3"; no keys for 5 frames give "-5".
std::string KeysToken(uint8_t keys, int32_t count) {
    std::string token;
    for (int bit = 0; bit < 4; ++bit) {
        if (keys & (1 << bit)) {
            token += KeyLetters[bit];
        }
    }
    if (token.empty()) {
        token.push_back('-');
    }
    token += std::to_string(count);
    return token;
}

// Splits off the next line (without its newline); false at the end.
bool NextLine(std::string_view& bytes, std::string_view& line) {
    if (bytes.empty()) {
        return false;
    }
    const size_t end = bytes.find('\n');
    // Without a newline, end is npos and substr takes all that remains, so a last line need not be
    // terminated.
    line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
    return true;
}

template <typename T> bool ReadNumber(std::string_view text, T& value, int base = 10) {
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be used up, so "12x" is refused, as is a number that overflows T.
    return error == std::errc{} && end == text.data() + text.size();
}

// "name value" with the value read as a number.
template <typename T> bool ReadField(std::string_view line, std::string_view name, T& value, int base = 10) {
    return line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ' ' &&
           ReadNumber(line.substr(name.size() + 1), value, base);
}

// One token of a keys line: the letters in the order L R U D (or -), then
// a count of at least one frame.
bool ReadKeysToken(std::string_view token, uint8_t& keys, int32_t& count) {
    size_t at = 0;
    keys = 0;
    if (!token.empty() && token[0] == '-') {
        at = 1;
    } else {
        // One pass in fixed order means each letter is taken at most once. "RU3" leaves "3" for
        // the count; "UR3" takes only the U and leaves "R3", which is no number.
        for (int bit = 0; bit < 4; ++bit) {
            if (at < token.size() && token[at] == KeyLetters[bit]) {
                keys |= static_cast<uint8_t>(1 << bit);
                ++at;
            }
        }
        if (keys == 0) {
            return false;
        }
    }
    return ReadNumber(token.substr(at), count) && count >= 1;
}

bool ReadKeysLine(std::string_view line, LevelRun& run, std::string& error) {
    // Drops "keys ", which ParseRun has already matched.
    line.remove_prefix(5);
    while (!line.empty()) {
        const size_t end = line.find(' ');
        const std::string_view token = line.substr(0, end);
        // A single space at the end of the line is harmless, but two spaces in a row yield an
        // empty token, which ReadKeysToken refuses.
        line = end == std::string_view::npos ? std::string_view{} : line.substr(end + 1);
        uint8_t keys = 0;
        int32_t count = 0;
        if (!ReadKeysToken(token, keys, count)) {
            error = "unreadable keys \"" + std::string(token) + "\"";
            return false;
        }
        // Compares with the room left instead of adding, so a huge count cannot overflow. The
        // check also keeps run.keys within MostRunFrames, so the room is never negative.
        if (count > MostRunFrames - static_cast<int32_t>(run.keys.size())) {
            error = "too many frames";
            return false;
        }
        run.keys.insert(run.keys.end(), static_cast<size_t>(count), keys);
    }
    return true;
}

// " 0 2 1": each outcome after a space.
bool ReadDraws(std::string_view line, LevelRun& run, std::string& error) {
    while (!line.empty()) {
        // An outcome takes exactly two characters. Looking at the third refuses " 12" instead of
        // reading it as 1.
        if (line.size() < 2 || line[0] != ' ' || line[1] < '0' || line[1] > '3' || (line.size() > 2 && line[2] != ' ')) {
            error = "unreadable draws";
            return false;
        }
        if (run.draws.size() >= static_cast<size_t>(MostRunFrames)) {
            error = "too many draws";
            return false;
        }
        run.draws.push_back(static_cast<uint8_t>(line[1] - '0'));
        line.remove_prefix(2);
    }
    return true;
}

// Takes the bytes by shifting, lowest first, so the result does not depend on the machine's byte
// order.
uint32_t Mix(uint32_t hash, int32_t value) {
    for (int byte = 0; byte < 4; ++byte) {
        hash ^= (static_cast<uint32_t>(value) >> (8 * byte)) & 0xFF;
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

std::string FormatRun(const LevelRun& run) {
    std::string text = std::string(Magic) + "\nlevel " + std::to_string(run.level) + "\nversion ";
    char version[9];
    const auto end = std::to_chars(version, version + 8, run.version, 16).ptr;
    // to_chars writes no leading zeros, so they are added: 0x2c1 becomes "000002c1". ParseRun
    // insists on all eight digits.
    text += std::string(8 - static_cast<size_t>(end - version), '0') + std::string(version, end);
    text += "\nframes " + std::to_string(run.keys.size()) + "\nscore " + std::to_string(run.score) + "\n";
    int32_t tokens = 0;
    for (size_t at = 0; at < run.keys.size();) {
        size_t next = at;
        // Finds the end of a stretch of equal frames. The frame at `at` equals itself, so next
        // moves on by at least one and the outer loop ends.
        while (next < run.keys.size() && run.keys[next] == run.keys[at]) {
            ++next;
        }
        text += tokens % TokensPerLine == 0 ? "keys " : " ";
        text += KeysToken(run.keys[at], static_cast<int32_t>(next - at));
        if (++tokens % TokensPerLine == 0) {
            text += "\n";
        }
        at = next;
    }
    // A full line got its newline in the loop; only a partly filled last one still needs it.
    if (tokens % TokensPerLine != 0) {
        text += "\n";
    }
    text += "draws";
    for (uint8_t draw : run.draws) {
        text += ' ';
        text += std::to_string(draw);
    }
    return text + "\nend\n";
}

bool ParseRun(std::string_view bytes, LevelRun& run, std::string& error) {
    // ReadKeysLine and ReadDraws append, so whatever the caller's run held must go first.
    run = LevelRun{};
    std::string_view line;
    if (!NextLine(bytes, line) || line != Magic) {
        error = "not a Quarn run file";
        return false;
    }
    int32_t level = 0;
    int32_t frames = 0;
    if (!NextLine(bytes, line) || !ReadField(line, "level", level) || level < 1 || level > LastLevel) {
        error = "no level from 1 to " + std::to_string(LastLevel);
        return false;
    }
    // Narrowed only after the range check on the wide value; 257 cast straight to a byte would
    // pass as level 1.
    run.level = static_cast<uint8_t>(level);
    // Sixteen characters are "version " and eight hexadecimal digits.
    if (!NextLine(bytes, line) || line.size() != 16 || !ReadField(line, "version", run.version, 16)) {
        error = "no version";
        return false;
    }
    if (!NextLine(bytes, line) || !ReadField(line, "frames", frames) || frames < 1 || frames > MostRunFrames) {
        error = "no frame count from 1 to " + std::to_string(MostRunFrames);
        return false;
    }
    if (!NextLine(bytes, line) || !ReadField(line, "score", run.score)) {
        error = "no score";
        return false;
    }
    // The loop ends with the first line that is not keys still in `line`, and the draws check
    // below uses it. If the bytes run out, `line` keeps its old content and that check fails.
    while (NextLine(bytes, line) && line.substr(0, 5) == "keys ") {
        if (!ReadKeysLine(line, run, error)) {
            return false;
        }
    }
    if (line.substr(0, 5) != "draws" || !ReadDraws(line.substr(5), run, error)) {
        // ReadDraws may have given a more exact reason, which is kept.
        if (error.empty()) {
            error = "damaged: no draws line after the keys";
        }
        return false;
    }
    if (!NextLine(bytes, line) || line != "end" || !bytes.empty()) {
        error = "damaged: no end line after the draws";
        return false;
    }
    // The declared count is a cross-check only; it catches a keys line that was lost or altered.
    if (static_cast<int32_t>(run.keys.size()) != frames) {
        error = "the keys hold " + std::to_string(run.keys.size()) + " frames, not " + std::to_string(frames);
        return false;
    }
    return true;
}

uint32_t LevelVersion(uint8_t level) {
    // This overwrites the global lm, so a caller with a level in play has to save it first, as
    // RulesOnlyScope does.
    BuildLevel(level);
    uint32_t hash = 2166136261u;
    for (const auto& row : lm.terrain) {
        for (int32_t code : row) {
            hash = Mix(hash, code);
        }
    }
    // The order and choice of values are part of the checksum. Changing either gives levels other
    // versions, and runs already kept no longer match.
    for (int32_t value : {lm.keyx, lm.keyy, lm.doorx, lm.doory, lm.keyx2, lm.keyy2, lm.door2x, lm.door2y, lm.gatex,
                          lm.gatey, lm.buttonx, lm.buttony, lm.gemx, lm.gemy, lm.outx, lm.outy, lm.mushx, lm.mushy,
                          lm.telex[0], lm.teley[0], lm.telex[1], lm.teley[1], lm.monx, lm.mony, lm.xmonx, lm.xmony,
                          lm.x, lm.y, lm.ex, lm.ey, lm.timeLeft, lm.enemyDelay, lm.gateClosed}) {
        hash = Mix(hash, value);
    }
    return hash;
}
