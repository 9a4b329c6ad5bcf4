// A piece of music as the composer writes it and the MIDI writer reads it:
// one part per channel, each a list of notes in ticks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint16_t TicksPerQuarter = 480;
constexpr uint8_t DrumChannel = 9; // channel 10 as musicians count

struct ScoreNote {
    uint32_t tick = 0;
    uint32_t length = 0;
    uint8_t pitch = 60;
    uint8_t velocity = 90;
};

struct ScorePart {
    std::string name;
    uint8_t channel = 0;
    uint8_t program = 0; // General MIDI instrument, from 0
    uint8_t volume = 100;
    uint8_t pan = 64;
    uint8_t reverb = 40;
    uint8_t chorus = 0;
    std::vector<ScoreNote> notes;
};

struct Score {
    std::string title;
    uint32_t microsecondsPerQuarter = 500000;
    uint8_t beatsPerBar = 4;
    uint8_t beatUnit = 4;  // 4 for quarters, 8 for eighths
    int8_t keySharps = 0;  // negative for flats
    bool minorKey = false;
    uint32_t lengthTicks = 0; // the end of the piece, on a bar line
    std::vector<ScorePart> parts;
};
