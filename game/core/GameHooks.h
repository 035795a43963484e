#pragma once

// Connects the game's services to each other once at start-up: the data records ask the play
// style and quality tier, localization asks the native bridge for the language and stores the
// choice, audio follows the stored sound switches. Called by the app and by tests that need
// the whole game wired.
void InstallGameHooks();
