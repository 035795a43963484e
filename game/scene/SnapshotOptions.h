#pragma once

// Developer options for the level snapshot: write the level in play to the snapshot file at
// a frame of the run (--save-level-at), or start from the snapshot file instead of the menu
// (--resume-snapshot). The game's own flow never saves or resumes a level.
namespace SnapshotOptions {
void SaveLevelAtFrame(int frame);
void ResumeWhenReady();
// Adds what was asked to the game scene; called when it is built.
void Attach();
}  // namespace SnapshotOptions
