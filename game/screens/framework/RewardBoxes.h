#pragma once

// Registers the gift boxes the reward screens open: "Prefabs/Other/StarBox" and
// "Prefabs/Other/MissionBox". Each is a lidded box with an AnimationTool over an animator
// that takes the integer "OpenBox" (0 idle, 1 open) and the trigger "Jump". The idle loop
// reports each pass ("OnMidPlay"); the opening reports its end ("OnFinishPlay").
void RegisterRewardBoxes();
