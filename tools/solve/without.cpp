// SPDX-License-Identifier: GPL-2.0-or-later
#include "without.h"

#include <initializer_list>
#include <vector>

#include "level/level_model.h"
#include "level_state.h"

namespace {

// Registers a change to the level model that takes one thing out or moves the enemy, and reports
// which way-opening things the model holds. A table pairs each name with a function that edits the
// model, either by clearing coordinates to NoPlace or by rewriting terrain codes. The lookup only
// hands that function to SetStartChange, so it must be called before the level start it is meant
// to affect.
void Absent(std::initializer_list<int32_t*> placements) {
    for (int32_t* p : placements) {
        *p = NoPlace;
    }
}

// Rewrites the model's terrain in place. Several codes can go in one pass: for "zappers", cells
// holding ZapperOn or ZapperOff both become Wall.
void Replace(std::initializer_list<int32_t> codes, int32_t by) {
    for (auto& row : lm.terrain) {
        for (int32_t& code : row) {
            for (int32_t c : codes) {
                if (code == c) {
                    code = by;
                }
            }
        }
    }
}

// The function is a plain pointer, so the table's lambdas can't capture anything and work on the
// global model.
struct Removal {
    const char* name;
    void (*apply)();
};

const Removal removals[] = {
    {"key", [] { Absent({&lm.keyx, &lm.keyy}); }},
    {"keycard", [] { Absent({&lm.keyx2, &lm.keyy2}); }},
    {"button", [] { Absent({&lm.buttonx, &lm.buttony}); }},
    {"teleporters", [] { Absent({&lm.telex[0], &lm.teley[0], &lm.telex[1], &lm.teley[1]}); }},
    {"one-way", [] { Absent({&lm.monx, &lm.mony, &lm.xmonx, &lm.xmony}); }},
    {"barrier", [] { Replace({Barrier}, Wall); }},
    {"barrier2", [] { Replace({Barrier2}, Wall); }},
    {"wall-trap", [] { Replace({WallTrap}, Wall); }},
    {"crumbling-floor", [] { Replace({CrumblingFloor}, Wall); }},
    {"scroll", [] { Replace({Scroll}, Floor); }},
    {"vault", [] { Replace({Vault}, Wall); }},
    {"boot", [] { Replace({Boot}, Floor); }},
    {"ankh", [] { Replace({Ankh}, Floor); }},
    {"zappers", [] { Replace({ZapperOn, ZapperOff}, Wall); }},
    {"arrows-up-down", [] { Replace({ArrowUp, ArrowDown}, Wall); }},
    {"arrows-left-right", [] { Replace({ArrowLeft, ArrowRight}, Wall); }},
    {"ring", [] { Replace({Ring}, Floor); }},
    // In the border's corner every step toward the player meets Wall.
    {"enemy",
     [] {
         lm.ex = 0;
         lm.ey = 0;
     }},
};

// One x coordinate stands for the whole thing, for instance the first teleporter's for the pair.
struct Lock {
    const char* name;
    bool (*in)();
};

// The things that open a way: each one a level holds must be needed.
const Lock locks[] = {
    {"key", [] { return lm.keyx != NoPlace; }},
    {"keycard", [] { return lm.keyx2 != NoPlace; }},
    {"button", [] { return lm.buttonx != NoPlace; }},
    {"teleporters", [] { return lm.telex[0] != NoPlace; }},
    {"one-way", [] { return lm.monx != NoPlace; }},
};

// Kept at file scope because the lambda that uses them captures nothing; it reads whatever values
// they hold when it runs.
int32_t enemyX = 0, enemyY = 0;

} // namespace

void MoveEnemyStart(int32_t x, int32_t y) {
    enemyX = x;
    enemyY = y;
    SetStartChange([] {
        lm.ex = enemyX;
        lm.ey = enemyY;
    });
}

// The name must match a table entry exactly; for an unknown one no change is registered.
bool TakeOutByName(const std::string& thing) {
    for (const Removal& removal : removals) {
        if (thing == removal.name) {
            SetStartChange(removal.apply);
            return true;
        }
    }
    return false;
}

// Names come back in table order, and the list is empty when the model holds none of them.
std::vector<std::string> LocksInLevel() {
    std::vector<std::string> names;
    for (const Lock& lock : locks) {
        if (lock.in()) {
            names.push_back(lock.name);
        }
    }
    return names;
}
