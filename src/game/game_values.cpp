#include "game/game_values.h"

GameValues game;
