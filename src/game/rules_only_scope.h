// SPDX-License-Identifier: GPL-2.0-or-later
// The rules alone in the middle of the program: a run checked, a map's proof
// searched. For as long as the scope lives nothing is drawn, nothing is
// heard, the asynchronous keys read as up and the presentation draws
// nothing; then the game, the level, the presentation, the Disc's dice, the
// level music and the keys are as they were.
#pragma once

#include <memory>

class RulesOnlyScope {
public:
    RulesOnlyScope();
    ~RulesOnlyScope();
    RulesOnlyScope(const RulesOnlyScope&) = delete;
    RulesOnlyScope& operator=(const RulesOnlyScope&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};
