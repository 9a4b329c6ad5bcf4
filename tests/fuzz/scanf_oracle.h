// SPDX-License-Identifier: GPL-2.0-or-later
// The C library's own scanf as the oracle for the player's files: on bytes
// whose numbers cannot leave the 32-bit range (no run of more than seven
// digits) and that hold no "0x" without a hexadecimal digit after it (which
// the library reads in its own way), the game's readers must agree with it.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>

inline bool ScanfAgrees(const std::string& text) {
    int run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\0') return false; // the library stops at the end of the string
        run = std::isxdigit(c) ? run + 1 : 0;
        if (run > 7) return false;
        if ((c == 'x' || c == 'X') && (i + 1 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])))) {
            return false;
        }
    }
    return true;
}
