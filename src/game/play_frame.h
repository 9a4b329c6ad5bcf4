#pragma once

// One frame of play.
void PlayFrame();
