/*
 * Requests are kept in two globals until the game scene is built; Attach then adds one component
 * that polls them each frame and acts on each at most once. At least one request must be in before
 * Attach, which otherwise creates no object.
 */
#include "game/scene/SnapshotOptions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "game/persist/DataSaveManager.h"
#include "game/screens/framework/UIManager.h"
#include "game/screens/menu/UIMenu.h"

namespace {

int g_saveAtFrame = -1;
bool g_resume = false;

class SnapshotDriver : public Component {
 public:
  void Update() override {
    if (g_resume && !resumed_ && UIManager::Instance() && UIManager::Instance()->AfterShowInit) {
      // Set before the restore is tried, so a failed one is not repeated on the next frame.
      resumed_ = true;
      if (UIMenu* menu = UIMenu::Get()) menu->CloseUI();
      if (GameManager* flow = GameManager::Instance(); flow && !flow->RestoreSavedLevel())
        if (UIMenu* menu = UIMenu::Get()) menu->ShowUI();  // nothing to rebuild: the game goes on from the menu
    }
    // With frame 100 asked for and a first update at frame 120, the comparison still holds and the
    // save happens at 120.
    if (g_saveAtFrame >= 0 && !saved_ && Time::frameCount >= g_saveAtFrame) {
      saved_ = true;
      if (GameManager* flow = GameManager::Instance()) flow->SaveRunningLevel();
      Log::Info("Level snapshot written to " + DataSaveManager::playerSavePath());
    }
  }

 private:
  bool resumed_ = false;
  bool saved_ = false;
};

}  // namespace

void SnapshotOptions::SaveLevelAtFrame(int frame) { g_saveAtFrame = frame; }
void SnapshotOptions::ResumeWhenReady() { g_resume = true; }

void SnapshotOptions::Attach() {
  if (g_saveAtFrame >= 0 || g_resume) GameObject::Create("SnapshotDriver")->AddComponent<SnapshotDriver>();
}
