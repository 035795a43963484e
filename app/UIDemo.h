#pragma once

// Builds the UI gallery into the current scene: every widget over a theme background, a
// pop-up opening with its pop animation, stars and coins flying to their counters. The
// language follows --lang (en, ja, ko). False when the art is missing.
bool StartUIDemo();
