// SPDX-License-Identifier: GPL-2.0-or-later
// Sounds placed by the player's cell: the column sets the stereo pan, the
// row the volume (quieter toward the top of the field).
#pragma once

class SoundBuffer;

// Pan and volume from the player's cell, without playing.
void PlaceByPlayer(SoundBuffer& sound);
// Pan and volume from the player's cell, then restart the sound.
void PlayPositional(SoundBuffer& sound);
// The fixed pan of the coins and the changing floors (column 10 is the
// centre), keeping the volume; then restart the sound.
void PlayPannedByColumn(SoundBuffer& sound);
