#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# effect_spectrograms.sh GAME_FOLDER OUT: a spectrogram of every sound
# effect of a built game folder, as OUT/effect-NAME.png (sox, 0 to 5.5 kHz,
# 80 dB of range), to see what each sound is made of.
set -e
[ $# -eq 2 ] || { echo "usage: effect_spectrograms.sh GAME_FOLDER OUT" >&2; exit 2; }
mkdir -p "$2"
for wave in "$1"/*.wav; do
    name=$(basename "$wave" .wav)
    sox "$wave" -n spectrogram -t "$name.wav" -x 640 -y 257 -z 80 -o "$2/effect-$name.png"
done
