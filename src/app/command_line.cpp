// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/command_line.h"

// Turns the program's arguments into one CommandLine value, which the caller acts on; nothing is
// printed or started here. Arguments are read from left to right, and a later option overrides an
// earlier one that sets the same field. The first bad argument ends the reading with the Refuse
// action and a message. HelpText and VersionText supply the words for the Help and Version
// actions, and the help must be kept in step with the options by hand.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    // Returns a copy of the line, so settings read before the bad argument are still in it;
    // callers have to look at the action first.
    auto refuse = [&line](const std::string& why) {
        line.action = CommandLine::Action::Refuse;
        line.error = why + " (try 'quarn --help')";
        return line;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            // Reading goes on after this, so '--help --bogus' ends as Refuse and '--help
            // --version' as Version.
            line.action = CommandLine::Action::Help;
        } else if (option == "--version") {
            line.action = CommandLine::Action::Version;
        } else if (option == "--window" || option == "--fullscreen") {
            line.windowMode = option == "--window" ? plat::WindowMode::Window : plat::WindowMode::FullScreen;
            // Tells a mode that was asked for from the default, since without either option the
            // game opens as it was left.
            line.windowModeChosen = true;
        } else if (option == "--nosound") {
            line.noSound = true;
        } else if (option == "--nomusic") {
            line.noMusic = true;
        } else if (option == "--classic-movement") {
            line.classicMovement = true;
        } else if (option == "--data" || option.starts_with("--data=")) {
            if (option == "--data" && i + 1 >= argc) {
                return refuse("option '--data' needs a folder");
            }
            // The separate form consumes the next argument as it stands; the joined form drops the
            // seven characters of '--data=', so '--data=maps' gives 'maps'.
            line.dataFolder = option == "--data" ? argv[++i] : option.substr(7);
            // Catches both '--data=' and an empty separate argument.
            if (line.dataFolder.empty()) {
                return refuse("option '--data' needs a folder");
            }
        } else if (option == "--replay") {
            // The bound is tested first, so argv[i + 1] is read only when it exists.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                return refuse("option '--replay' needs a run file");
            }
            line.replayFile = argv[++i];
        } else if (option.starts_with("-")) {
            // Has to stay below the known options, as they begin with a dash too.
            return refuse("unknown option '" + option + "'");
        } else {
            return refuse("unexpected argument '" + option + "'");
        }
    }
    return line;
}

std::string HelpText() {
    return "Usage: quarn [OPTION]...\n"
           "Quarn, a maze game: 151 levels of keys, doors, teleporters, lava and one enemy.\n"
           "\n"
           "  --fullscreen  start full screen\n"
           "  --window      start in a window (without either: as the game was left)\n"
           "  --nosound     no sound at all\n"
           "  --nomusic     sound effects but no music\n"
           "  --classic-movement  the player and the enemy step from cell to cell\n"
           "                instead of gliding\n"
           "  --data DIR    read the game's data from DIR\n"
           "  --replay FILE play a run file (a best run best.NNN, or a solution) and quit\n"
           "  --help        show this help and quit\n"
           "  --version     show the version and quit\n"
           "\n"
           "Keys on every screen: Alt+Enter or F11 switches between full screen and a\n"
           "window; F5 and F6 turn the music down and up, F7 and F8 the sound effects,\n"
           "F9 mutes and unmutes both.\n"
           "Gamepad: D-pad/stick as arrows or pointer, A Enter/click, Start Tab, Back Esc.\n"
           "The installed game keeps saved games, progress, record, maps and its\n"
           "settings (settings.txt: volumes, mute, window, \"movement glide\" or\n"
           "\"movement classic\") in $XDG_DATA_HOME/quarn (~/.local/share/quarn by\n"
           "default); a VivirAriveve.txt there is read instead of the game's own\n"
           "configuration.\n";
}

// QUARN_VERSION must be a string literal, because the three pieces are joined at compile time. The
// spaces around it matter: without the first, the name would be read as a literal suffix.
std::string VersionText() { return "quarn " QUARN_VERSION "\n"; }
