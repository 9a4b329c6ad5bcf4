// Each band's music matches the look of its tiles: a bright pastoral 6/8
// for the meadow with flute and fiddle, dripping kalimba and vibraphone
// echoes in the caverns, a driving riff for the foundry, a cold music-box
// waltz for the glacier, oboe, dulcimer and hand drums in the sandstone
// temple and a tense harmonic minor for the void. No two pieces open
// alike: each has its own form, its own groove and its own instruments.
#include "mkdata/music_styles.h"

#include "mkdata/config_file.h"

namespace {

// General MIDI instruments, counted from 0.
enum Program : uint8_t {
    // These go out as program bytes. Printed charts usually count from 1, so the flute, 74 there,
    // is 73 here. All values are explicit, so the order of the list does not matter.
    ElectricPiano = 4,
    ElectricPiano2 = 5,
    Harpsichord = 6,
    Celesta = 8,
    Dulcimer = 15,
    Glockenspiel = 9,
    Vibraphone = 11,
    NylonGuitar = 24,
    DistortionGuitar = 30,
    AcousticBass = 32,
    FretlessBass = 35,
    SynthBass1 = 38,
    SynthBass2 = 39,
    Cello = 42,
    Contrabass = 43,
    Pizzicato = 45,
    Harp = 46,
    Strings = 48,
    SlowStrings = 49,
    SynthStrings = 50,
    Choir = 52,
    Trombone = 57,
    FrenchHorn = 60,
    Oboe = 68,
    EnglishHorn = 69,
    Bassoon = 70,
    Clarinet = 71,
    Flute = 73,
    PanFlute = 75,
    SquareLead = 80,
    SawLead = 81,
    NewAgePad = 88,
    WarmPad = 89,
    MetallicPad = 93,
    HaloPad = 94,
    Kalimba = 108,
    Fiddle = 110,
};

// General MIDI drum notes.
enum Drum : uint8_t {
    // Unlike the programs, these match the printed numbers with nothing subtracted: on the
    // percussion channel the note number picks a drum, not a pitch.
    Kick = 36,
    SideStick = 37,
    Snare = 38,
    Clap = 39,
    FloorTom = 41,
    ClosedHat = 42,
    HighFloorTom = 43,
    LowTom = 45,
    OpenHat = 46,
    LowMidTom = 47,
    HighMidTom = 48,
    HighTom = 50,
    Ride = 51,
    RideBell = 53,
    Tambourine = 54,
    HighConga = 63,
    HighTimbale = 65,
    LowConga = 64,
    Cabasa = 69,
    Maracas = 70,
    Claves = 75,
    WoodBlock = 76,
    Triangle = 81,
};

// An instrument that plays from the given energy on (4: never).
Instrument Play(uint8_t program, uint8_t volume, uint8_t pan, uint8_t reverb, int fromEnergy, uint8_t chorus = 0) {
    // Instrument takes chorus before fromEnergy, while Play takes it last so that it can default
    // to 0. Play(ElectricPiano, 100, 58, 70, 1, 40) therefore enters at energy 1 with chorus 40.
    // Swapping the two would still compile.
    return Instrument{program, volume, pan, reverb, chorus, fromEnergy};
}

// Sixteen steps each, a bar of four quarters in sixteenths. The vector is filled during static
// initialisation, so Theme, which copies it, must not be called from another file's static
// initialiser.
const std::vector<std::string> mediumRhythms = {"x---x---x-x-x---", "x-x-x---x---x---", "x-----x-x---x---",
                                                "x---x-x-x---x-x-", "x-----x-x-x-x---"};

MusicStyle Theme() {
    MusicStyle s;
    // The metre is not set here, so it is whatever MusicStyle defaults to, and the 16-step
    // patterns below depend on that default being four quarters.
    s.title = "Quarn";
    s.seed = 101;
    s.bpm = 112;
    s.tonic = 62; // D major
    s.mode = Mode::Major;
    s.keySharps = 2;
    // The last argument staggers the entries: strings and bass from energy 0, horn from 1,
    // pizzicato from 2, and from 3 the trombone, which follows the lead a third below.
    s.lead = Play(FrenchHorn, 90, 60, 50, 1);
    s.second = Play(Trombone, 80, 84, 50, 3);
    s.secondVoice = SecondVoice::ThirdBelow;
    s.chords = Play(Pizzicato, 108, 40, 40, 2);
    s.pad = Play(Strings, 56, 72, 60, 0);
    s.bass = Play(AcousticBass, 104, 64, 20, 0);
    // The limits are MIDI note numbers: 62 is the tonic D itself, and 81 is the A an octave and a
    // fifth above it.
    s.leadLow = 62;
    s.leadHigh = 81;
    s.chordLow = 54;
    s.chordHigh = 74;
    s.bassLow = 38;
    s.rhythms = mediumRhythms;
    s.cadenceRhythm = "x---x---x-------";
    s.chordPattern = "0.2.1.2.0.2.1.2.";
    s.bassPattern = "R-------F---R---";
    // A march: the snare's rolls and the kick on the strong beats.
    s.drums[0] = {{FloorTom, "o...........o..."}};
    // The index is an energy from 0 to 3, the scale that fromEnergy uses. The kick keeps to steps
    // 0 and 8 while the snare thickens from 4 strokes here to 8 and then 11.
    s.drums[1] = {{Kick, "X.......X......."}, {Snare, "x..x....x..x...."}};
    s.drums[2] = {{Kick, "X.......X......."}, {Snare, "x.gx..g.x.gxx..."}, {ClosedHat, "....x.......x..."}};
    s.drums[3] = {{Kick, "X.......X......."}, {Snare, "x.gxx.g.x.gxX.gg"}, {FloorTom, "X.......x......."}};
    s.fill = {{Kick, "X.......x......."}, {Snare, "x.x.x.x.xxxxXXXX"}};
    // Spaces separate the entries and a comma puts two chords into one, so this holds nine chords
    // in eight entries. Keeping it in a variable gives all three A sections the same harmony.
    const std::string a = "I V vi IV I V IV,V I";
    // Each section is a letter, its chords and an energy. A comes at 2, 3 and 3, so its later
    // returns add the trombone and the fullest drums over unchanged chords.
    s.form = {{'A', a, 2}, {'B', "vi IV I V vi IV ii V", 1}, {'A', a, 3}, {'C', "IV I V vi IV I ii,V V", 2},
              {'A', a, 3}, {' ', "IV V I", 2}};
    return s;
}

MusicStyle Meadow() {
    MusicStyle s;
    s.title = "Meadow";
    s.seed = 202;
    s.bpm = 96;
    // Six eighths make twelve sixteenths, so every pattern in this piece has 12 steps. One copied
    // from a style in four would not fit the bar.
    s.beatsPerBar = 6;
    s.beatUnit = 8;
    s.tonic = 55; // G major
    s.mode = Mode::Major;
    s.keySharps = 1;
    s.lead = Play(Flute, 106, 70, 50, 1);
    s.second = Play(Fiddle, 76, 46, 50, 3);
    s.secondVoice = SecondVoice::ThirdBelow;
    // The guitar is the only instrument here with fromEnergy 0, so the section of energy 0 in the
    // form leaves it alone, and drums[0] stays at its default.
    s.chords = Play(NylonGuitar, 96, 44, 40, 0);
    s.pad = Play(SlowStrings, 70, 64, 60, 2);
    s.bass = Play(AcousticBass, 100, 64, 20, 1);
    s.leadLow = 67;
    s.leadHigh = 86;
    s.chordLow = 55;
    s.chordHigh = 72;
    s.bassLow = 40;
    s.rhythms = {"x---x-x---x-", "x-----x-x-x-", "x-x-x-x---x-", "x---x-x-x-x-", "x-----x---x-"};
    s.cadenceRhythm = "x---x-x-----";
    s.chordPattern = "0-2-3-1-2-3-";
    s.bassPattern = "R-----F-----";
    s.drums[1] = {{Kick, "X.....o....."}, {Tambourine, "....o.....o."}};
    // The kick on steps 0 and 6 marks the two dotted-quarter beats of the bar, and the side stick
    // leans on the second.
    s.drums[2] = {{Kick, "X.....x....."}, {SideStick, "......x....."}, {Maracas, "o.o.o.o.o.o."},
                  {Tambourine, "..........o."}};
    s.drums[3] = {{Kick, "X.....x...o."}, {SideStick, "......x....."}, {Maracas, "o.o.o.o.o.o."},
                  {Tambourine, "..o.....o..."}};
    s.fill = {{Kick, "X.....x....."}, {SideStick, "......x....."}, {LowMidTom, "......o.x..."}, {LowTom, "..........x."}};
    // Meadow, Glacier, Temple and Scholar turn this off; the other styles keep MusicStyle's
    // default.
    s.crash = false;
    const std::string a = "I IV I V I IV V I";
    s.form = {{'A', a, 1}, {'B', "IV I ii V IV I ii,V V", 2}, {' ', "vi IV I V", 0}, {'A', a, 2},
              {'C', "ii V I vi ii V I I", 3}, {'A', a, 3}, {' ', "IV I I", 1}};
    return s;
}

MusicStyle Caverns() {
    MusicStyle s;
    s.title = "Caverns";
    s.seed = 303;
    s.bpm = 84;
    s.tonic = 57; // A minor
    s.mode = Mode::Minor;
    s.lead = Play(Vibraphone, 100, 50, 90, 1);
    // The echo is the lead's own vibraphone, but quieter (78 against 100), further to the right
    // (100 against 50) and with more reverb (110 against 90). Both enter at energy 1, so the echo
    // always has its source.
    s.second = Play(Vibraphone, 78, 100, 110, 1);
    s.secondVoice = SecondVoice::Echo;
    s.echoSteps = 3;
    s.chords = Play(Kalimba, 84, 30, 90, 0);
    s.pad = Play(WarmPad, 92, 64, 90, 1);
    s.bass = Play(FretlessBass, 100, 64, 40, 0);
    s.leadLow = 64;
    s.leadHigh = 84;
    s.chordLow = 52;
    s.chordHigh = 72;
    s.bassLow = 36;
    // The last rhythm has dots on steps 8 to 11 where the others carry on with dashes or strokes:
    // one beat left open.
    s.rhythms = {"x-------x---x---", "x---x---x-------", "x-----x-x-------", "x---x-x-x---x---", "x-------....x---"};
    s.cadenceRhythm = "x---x---x-------";
    s.chordPattern = "0-1-2-3-4-3-2-1-";
    s.bassPattern = "R-------F-----A-";
    s.drums[0] = {{WoodBlock, "..........o....."}};
    s.drums[1] = {{Kick, "X.........x....."}, {SideStick, "........o......."}, {WoodBlock, "..............o."}};
    s.drums[2] = {{Kick, "X.........x....."}, {SideStick, "....o.......o..."}, {ClosedHat, "o.g.o.g.o.g.o.g."},
                  {LowTom, "...............o"}};
    // All five instruments are in from energy 1, so only the drums tell 2 from 3. Here the snare
    // takes over the side stick's steps 4 and 12.
    s.drums[3] = {{Kick, "X.......x.x....."}, {Snare, "....o.......o..."}, {ClosedHat, "o.o.o.o.o.o.o.o."},
                  {LowTom, "......o.......o."}};
    s.fill = {{Kick, "X.........x....."}, {SideStick, "....o..........."}, {LowTom, "........o.o....."},
              {FloorTom, "............x.x."}};
    // Both a and b end on V, a major chord whose G sharp lies outside natural A minor. It pulls
    // towards i, which the closing section supplies after the last B.
    const std::string a = "i bVI bIII bVII i bVI iv V";
    const std::string b = "iv bVII bIII bVI iv i iv V";
    s.form = {{' ', "i bVI", 0}, {'A', a, 1}, {'B', b, 2}, {'C', "bVI bVII i i bVI bVII V V", 1}, {'A', a, 3},
              {'B', b, 2}, {' ', "i i", 0}};
    return s;
}

MusicStyle Foundry() {
    MusicStyle s;
    s.title = "Foundry";
    s.seed = 404;
    s.bpm = 140;
    s.tonic = 52; // E minor
    s.mode = Mode::Minor;
    s.keySharps = 1;
    s.lead = Play(SquareLead, 92, 64, 40, 1);
    s.second = Play(SawLead, 64, 80, 40, 3);
    s.secondVoice = SecondVoice::OctaveBelow;
    s.chords = Play(DistortionGuitar, 84, 40, 30, 2);
    s.pad = Play(SynthStrings, 70, 88, 60, 3);
    s.bass = Play(SynthBass2, 106, 64, 10, 0);
    s.leadLow = 64;
    s.leadHigh = 83;
    // The guitar keeps between 40 and 60, below the lead's lowest note of 64, so riff and tune do
    // not collide. The bass floor of 28 is the tonic two octaves down, 52 - 24.
    s.chordLow = 40;
    s.chordHigh = 60;
    s.bassLow = 28;
    s.rhythms = {"x-x-x-xxx---x-x-", "x--x--x-x-x-x---", "x-xxx-x-x---x-x-", "x---x-x-x-xxx---", "x--x--x-x---x---"};
    s.cadenceRhythm = "x-x-x---x-------";
    s.chordPattern = "c.c.c-c.c.c.c-c.";
    s.bassPattern = "R.RR.RR.R.RRO.R.";
    s.drums[0] = {{Kick, "X...X...X...X..."}, {ClosedHat, "..x...x...x...x."}};
    s.drums[1] = {{Kick, "X...X...X...X..."}, {Clap, "....x.......x..."}, {ClosedHat, "x.x.x.x.x.x.x.x."}};
    s.drums[2] = {{Kick, "X..xX...X..xX..."}, {Snare, "....X.......X..."}, {ClosedHat, "xoxoxoxoxoxoxoxo"},
                  {RideBell, "..x...x...x...x."}};
    s.drums[3] = {{Kick, "X..xX..xX..xX..."}, {Snare, "....X.......X..x"}, {ClosedHat, "xoxoxoxoxoxoxoxo"},
                  {RideBell, "..x...x...x...x."}, {Clap, "....x.......x..."}};
    // The hat stops after step 7 and leaves the second half of the bar to eight snare strokes,
    // steps 8 to 15.
    s.fill = {{Kick, "X..xX...X......."}, {Snare, "....X...xxxxXXXX"}, {ClosedHat, "xoxoxoxo........"}};
    // The 5 marks a power chord, root and fifth without a third, which stays clear under
    // distortion. Such chords are neither major nor minor, so the minor colour has to come from
    // the other voices.
    const std::string a = "i5 i5 bVI5 bVII5 i5 i5 bIII5 bVII5";
    // The opening stands at 2, the level at which the guitar enters. The link at 0 strips the
    // piece to bass and drums, and C at 1 still has no guitar, so it comes back together with A at
    // 3.
    s.form = {{' ', "i5 i5 i5 i5", 2}, {'A', a, 3}, {'B', "iv5 v5 bVI5 bVII5 iv5 bVI5 bVII5 bVII5", 2},
              {' ', "iv5 iv5 i5 i5", 0}, {'C', "bVI5 bVII5 i5 i5 bVI5 bVII5 v5 v5", 1}, {'A', a, 3},
              {' ', "bVI5 bVII5 i5", 3}};
    return s;
}

MusicStyle Glacier() {
    MusicStyle s;
    s.title = "Glacier";
    s.seed = 505;
    s.bpm = 72;
    // Three quarters give 12 steps, as many as Meadow's bar, but in three groups of four instead
    // of two of six. The patterns of the two pieces fit each other's length, not each other's
    // beat.
    s.beatsPerBar = 3;
    s.tonic = 54; // F sharp Dorian
    s.mode = Mode::Dorian;
    s.keySharps = 3;
    // 127 is the highest volume MIDI allows. To bring the celesta further forward, lower the
    // others.
    s.lead = Play(Celesta, 127, 54, 100, 1);
    s.second = Play(Glockenspiel, 96, 100, 110, 2);
    s.secondVoice = SecondVoice::Echo;
    // Four sixteenth steps are one beat, so the echo of a note on the beat falls on the next beat.
    s.echoSteps = 4;
    s.chords = Play(Harp, 92, 40, 80, 2);
    s.pad = Play(HaloPad, 100, 64, 100, 0);
    s.bass = Play(Contrabass, 76, 64, 60, 1);
    s.leadLow = 66;
    s.leadHigh = 86;
    s.chordLow = 54;
    s.chordHigh = 74;
    s.bassLow = 38;
    s.rhythms = {"x-------x---", "x---x---x---", "x-----x-x---", "x---x-x-----", "x-------x-x-"};
    s.cadenceRhythm = "x---x-------";
    s.chordPattern = "0---2---4---";
    s.bassPattern = "R-----------";
    s.drums[0] = {{Triangle, "o..........."}};
    s.drums[1] = {{Ride, "o...g...g..."}, {Kick, "o..........."}};
    s.drums[2] = {{Ride, "x...o...o..."}, {Kick, "x..........."}, {SideStick, "........o..."}};
    s.drums[3] = {{Ride, "x...o...o..."}, {Kick, "x.......o..."}, {SideStick, "....o...o..."}, {Triangle, "x..........."}};
    s.crash = false;
    // The major IV over a minor i brings in D sharp, the raised sixth that tells F sharp Dorian
    // from F sharp minor. Writing iv here would lose the mode.
    const std::string a = "i IV i IV bIII bVII IV i";
    // IVs2 has a second in place of its third, and the plain IV after it resolves that.
    const std::string b = "bVII bIII IV i bVII bIII IVs2 IV";
    s.form = {{' ', "i IV", 0}, {'A', a, 1}, {'B', b, 2}, {'C', "bIII IV i i bVII bIII IV IV", 1}, {'A', a, 2},
              {'B', b, 3}, {' ', "i i", 0}};
    return s;
}

MusicStyle Temple() {
    MusicStyle s;
    s.title = "Temple";
    s.seed = 606;
    s.bpm = 96;
    s.tonic = 52; // E Phrygian
    s.mode = Mode::Phrygian;
    s.lead = Play(Oboe, 104, 60, 80, 1);
    // This echo is a different instrument from the lead and enters one level later, so the first
    // A, at energy 1, is the oboe without an answer.
    s.second = Play(PanFlute, 74, 92, 70, 2);
    s.secondVoice = SecondVoice::Echo;
    s.echoSteps = 2;
    s.chords = Play(Dulcimer, 90, 36, 50, 1);
    s.pad = Play(Choir, 78, 64, 90, 1);
    s.bass = Play(Cello, 80, 64, 50, 0);
    s.leadLow = 64;
    s.leadHigh = 83;
    s.chordLow = 52;
    s.chordHigh = 72;
    s.bassLow = 40;
    s.rhythms = {"x-------x---x---", "x---x-x-x-------", "x-----x-x---x---", "x---x---x-x-x---", "x-x-x---x-------"};
    s.cadenceRhythm = "x---x---x-------";
    s.chordPattern = "0.2.1.2.0.2.3.2.";
    s.bassPattern = "R-----F-R---L-A-";
    // A darbuka's low and high strokes, a tambourine and finger cymbals.
    s.drums[0] = {{LowConga, "X.......x......."}};
    // The low drum strikes steps 0, 3, 6 and 8, which splits the first half of the bar into 3 + 3
    // + 2. The high drum answers on 4 and 12.
    s.drums[1] = {{LowConga, "X..x..x.X......."}, {HighConga, "....o.......o..."}};
    s.drums[2] = {{LowConga, "X..x..x.X..x...."}, {HighConga, "....x.o.....x.o."}, {Tambourine, "....x.......x..."}};
    s.drums[3] = {{LowConga, "X..x..x.X..x.xx."}, {HighConga, "..o.x.o...o.x.o."}, {Tambourine, "....x.......x..."},
                  {Triangle, "x.......x......."}};
    // The low drum plays only in the first half, then hands over to the high one, with the timbale
    // joining on steps 12 and 14.
    s.fill = {{LowConga, "X..x..x........."}, {HighConga, "........xxo.xxo."}, {HighTimbale, "............x.x."}};
    s.crash = false;
    // Over E, bII is F major, a half step above the tonic, the sound that marks Phrygian. The
    // ending closes with bII i where a major-key piece would use V I.
    const std::string a = "i bII i bVII i bII bIII i";
    const std::string b = "iv bIII bII i iv bVII bII bII";
    s.form = {{' ', "i i bII i", 0}, {'A', a, 1}, {'B', b, 2}, {'C', "bVII bVI bII i bVII bVI bII bII", 2}, {'A', a, 3},
              {' ', "bII i", 1}};
    return s;
}

MusicStyle Voidfire() {
    MusicStyle s;
    s.title = "Voidfire";
    s.seed = 707;
    s.bpm = 128;
    s.tonic = 48; // C harmonic minor
    s.mode = Mode::HarmonicMinor;
    // Negative numbers count flats: -3 is the signature of C minor. The raised seventh of the
    // harmonic minor, B natural, is not part of it.
    s.keySharps = -3;
    s.lead = Play(SawLead, 92, 64, 50, 1);
    s.second = Play(Choir, 80, 64, 80, 3);
    s.secondVoice = SecondVoice::OctaveBelow;
    s.chords = Play(SynthStrings, 84, 40, 50, 1);
    s.pad = Play(MetallicPad, 76, 88, 80, 0);
    s.bass = Play(SynthBass1, 106, 64, 10, 0);
    s.leadLow = 63;
    s.leadHigh = 82;
    s.chordLow = 48;
    s.chordHigh = 67;
    s.bassLow = 31;
    s.rhythms = {"x---x--x--x-x---", "x-x-x---x-------", "x--x--x---x-x---", "x---x-x-x-x-x-x-", "x-----x-x-x-----"};
    s.cadenceRhythm = "x---x---x-------";
    s.chordPattern = "0.1.0.2.0.1.0.3.";
    s.bassPattern = "R.R.R.R.R.R.O.R.";
    s.drums[0] = {{Kick, "X.......X......."}, {ClosedHat, "....o.......o..."}};
    // A half-time break: the snare on the third beat only, claves in threes.
    s.drums[1] = {{Kick, "X.........X....."}, {Snare, "........X......."}, {Claves, "x..x..x...x..x.."}};
    s.drums[2] = {{Kick, "X.........X.x..."}, {Snare, "........X......."}, {ClosedHat, "xxoxxoxoxxoxxoxo"},
                  {LowTom, "..o.......o....."}};
    // The floor tom on steps 2, 7, 10 and 15 comes one step before a ride stroke each time: 3, 8,
    // 11 and the next downbeat. Moving either pattern alone breaks that interlock.
    s.drums[3] = {{Kick, "X..x......X.x..."}, {Snare, "........X.....g."}, {Ride, "x..x..x.x..x..x."},
                  {FloorTom, "..o....o..o....o"}};
    // V needs B natural, the raised seventh, and so does the viio in section B. These chords are
    // why the mode is harmonic and not plain minor.
    const std::string a = "i bVI iv V i bII bVI V";
    // B rises to 3, then C falls to 0, where only pad, bass and drums[0] remain. C ends on V
    // twice, so A comes back on i at full energy.
    s.form = {{' ', "i i", 1}, {'A', a, 2}, {'B', "iv bII bVI V iv viio bVI V", 3},
              {'C', "bII bII i i bVI bVI V V", 0}, {'A', a, 3}, {' ', "bVI V i", 2}};
    return s;
}

MusicStyle Scholar() {
    MusicStyle s;
    s.title = "Scholar";
    s.seed = 808;
    s.bpm = 92;
    s.tonic = 53; // F major
    s.mode = Mode::Major;
    s.keySharps = -1;
    s.lead = Play(Clarinet, 104, 60, 60, 1);
    s.second = Play(EnglishHorn, 78, 84, 60, 3);
    s.secondVoice = SecondVoice::ThirdBelow;
    // The harpsichord plays from energy 0 and no section of this form is below 1, so it is
    // available throughout and no drums[0] is needed.
    s.chords = Play(Harpsichord, 66, 40, 50, 0);
    s.pad = Play(Strings, 68, 70, 70, 2);
    s.bass = Play(Bassoon, 94, 64, 40, 1);
    s.leadLow = 65;
    s.leadHigh = 84;
    s.chordLow = 53;
    s.chordHigh = 72;
    s.bassLow = 36;
    s.rhythms = {"x---x---x-x-x---", "x-x-x-x-x-------", "x---x-x-x---x---", "x-----x-x---x---", "x-x-x---x---x---"};
    s.cadenceRhythm = "x---x---x-------";
    // An Alberti figure, low, high, middle, high, with no empty step. The steady sixteenths carry
    // an instrument whose notes fade quickly.
    s.chordPattern = "0212021202120212";
    s.bassPattern = "R---T---F---A---";
    s.drums[1] = {{SideStick, "....o.......o..."}, {ClosedHat, "g.o.g.o.g.o.g.o."}};
    s.drums[2] = {{Kick, "o.......o......."}, {SideStick, "....x.......x..."}, {ClosedHat, "o.o.o.o.o.o.o.o."}};
    s.drums[3] = {{Kick, "x.......o.o....."}, {SideStick, "....x.......x..."}, {ClosedHat, "o.o.o.o.o.o.o.o."}};
    s.fill = {{Kick, "o.......o......."}, {SideStick, "....x.....x.x.x."}, {ClosedHat, "o.o.o.o........."}};
    s.crash = false;
    const std::string a = "I vi IV V I vi ii,V I";
    s.form = {{' ', "I IV", 1}, {'A', a, 1}, {'B', "vi iii IV I ii V I,IV V", 2}, {'A', a, 2},
              {'C', "IV V iii vi ii V I I", 1}, {'A', a, 3}, {' ', "IV,V I", 1}};
    return s;
}

MusicStyle Warp() {
    MusicStyle s;
    s.title = "Warp";
    s.seed = 909;
    s.bpm = 104;
    s.tonic = 62; // D Lydian
    // Lydian raises the fourth, here to G sharp, which makes three sharps where D major in Theme
    // has two. The major II in the chords below contains that G sharp.
    s.mode = Mode::Lydian;
    s.keySharps = 3;
    // The sixth argument is the chorus. Only this style passes it, 40 for the lead and 60 for the
    // chords, while the echo stays at 0.
    s.lead = Play(ElectricPiano, 100, 58, 70, 1, 40);
    s.second = Play(ElectricPiano, 70, 100, 90, 1);
    s.secondVoice = SecondVoice::Echo;
    s.echoSteps = 3;
    s.chords = Play(ElectricPiano2, 92, 30, 60, 2, 60);
    s.pad = Play(NewAgePad, 80, 64, 90, 0);
    s.bass = Play(SynthBass1, 96, 64, 20, 1);
    s.leadLow = 66;
    s.leadHigh = 86;
    s.chordLow = 54;
    s.chordHigh = 74;
    s.bassLow = 38;
    s.rhythms = {"x---x---x-x-x---", "x-----x-x-------", "x---x-x-x---x---", "x-x-x---x---x---", "x-----x---x-x---"};
    s.cadenceRhythm = "x---x---x-------";
    s.chordPattern = "0.1.2.3.1.2.3.4.";
    s.bassPattern = "R--R--R-R--R--O-";
    s.drums[0] = {{ClosedHat, "..o...o...o...o."}};
    s.drums[1] = {{Kick, "x.....x...x....."}, {Clap, "....o.......o..."}, {ClosedHat, "o.x.o.x.o.x.o.x."}};
    s.drums[2] = {{Kick, "x.....x...x....."}, {Clap, "....x.......x..."}, {ClosedHat, "o.x.o.x.o.x.o.x."},
                  {Cabasa, "gggggggggggggggg"}};
    s.drums[3] = {{Kick, "x.....x...x....."}, {Clap, "....x.......x..."}, {ClosedHat, "o.x.o.x.o.x.o.x."},
                  {OpenHat, "......o.......o."}};
    // The claps close up from steps 4, 8 and 10 to every step from 12 on, while the hat falls
    // silent after step 6.
    s.fill = {{Kick, "x.....x........."}, {Clap, "....x...o.o.oooo"}, {ClosedHat, "o.x.o.x........."}};
    const std::string a = "I II vi V I II V I";
    const std::string b = "vi iii II I vi iii II V";
    // The energies run 0, 1, 2, 3, 2, 1, an arch with its peak in C, the one section at 3.
    s.form = {{' ', "I II", 0}, {'A', a, 1}, {'B', b, 2}, {'C', "IV II I vi IV II V V", 3}, {'A', a, 2},
              {' ', "II I", 1}};
    return s;
}

} // namespace

std::vector<MusicPiece> MusicPieces() {
    // The names come from the shipped configuration, so the pieces are written under the names it
    // holds. Warp.mid is spelled out below, so whatever loads it has to use exactly that name.
    const Config shipped = ShippedConfig();
    // The position ties a style to its band: Meadow goes with bandMusicName1 and Voidfire with
    // bandMusicName6. Swapping two calls swaps the music of two bands.
    return {{shipped.menuMusicName, Theme()},    {shipped.bandMusicName1, Meadow()},  {shipped.bandMusicName2, Caverns()},
            {shipped.bandMusicName3, Foundry()}, {shipped.bandMusicName4, Glacier()}, {shipped.bandMusicName5, Temple()},
            {shipped.bandMusicName6, Voidfire()}, {shipped.helpMusicName, Scholar()}, {"Warp.mid", Warp()}};
}
