#pragma once

#include <cstdint>

// Resets the level model and fills it with the built-in level `number`.
void BuildLevel(uint8_t number);
