#pragma once
#include "tools/songgen/MidiFile.h"

// The menu music: a cheerful 20-bar tune in C major at 120 beats a minute (40 seconds),
// marimba melody over electric-piano off-beats, bass and light drums.
namespace MenuSong {

constexpr double kBpm = 120;
constexpr int kBars = 20;
constexpr double kLoopSeconds = kBars * 4 * 60 / kBpm;

// The tune played `times` times in a row, then a bar of silence for the last notes to ring out.
MidiFile Compose(int times);

}  // namespace MenuSong
