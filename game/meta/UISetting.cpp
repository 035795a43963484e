/*
 * Runs the settings pop-up. Awake binds the buttons and switch pictures by path, ShowUI loads the
 * three saved states, and each click flips one state, hands it on and redraws its switch. The
 * state fields are refreshed from the prefs only in ShowUI, so a change made elsewhere shows at
 * the next opening.
 */
#include "game/meta/UISetting.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FindChild.h"
#include "game/meta/UISettingLayout.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/AudioManager.h"
#include "game/platform/Platform.h"
#include "game/screens/framework/ScreenBinder.h"
#include "game/screens/framework/UIManager.h"

namespace {

// Gives the two pictures opposite states, so one replaces the other in the same place.
void ShowSwitch(ui::CanvasGroup* on, ui::CanvasGroup* off, bool isOn) {
  UIBase::SetGroupState(on, isOn);
  UIBase::SetGroupState(off, !isOn);
}

}  // namespace

UISetting* UISetting::Create(GameObject* root) { return UISettingLayout().Build(root)->AddComponent<UISetting>(); }

UISetting* UISetting::Get() { return dynamic_cast<UISetting*>(UIBase::ScreenOf(UITYPE::SETTING)); }

void UISetting::Awake() {
  UIBase::Awake();
  ScreenBinder screen(gameObject());
  PopGroup = screen.Group("PopGroup");
  CloseBtn = screen.Button("PopGroup/CloseBtn", [this] { OnClickCloseBtn(); });
  VibrateBtn = screen.Button("PopGroup/VibrateBtnRow/VibrateBtn", [this] { OnClickVibrateBtn(); });
  SoundBtn = screen.Button("PopGroup/SoundBtnRow/SoundBtn", [this] { OnClickSoundBtn(); });
  MusicBtn = screen.Button("PopGroup/MusicBtnRow/MusicBtn", [this] { OnClickMusicBtn(); });
  vibrateOn = screen.Group("PopGroup/VibrateBtnRow/VibrateBtn/vibrateOn");
  vibrateOff = screen.Group("PopGroup/VibrateBtnRow/VibrateBtn/vibrateOff");
  soundOn = screen.Group("PopGroup/SoundBtnRow/SoundBtn/soundOn");
  soundOff = screen.Group("PopGroup/SoundBtnRow/SoundBtn/soundOff");
  MusicOn = screen.Group("PopGroup/MusicBtnRow/MusicBtn/MusicOn");
  MusicOff = screen.Group("PopGroup/MusicBtnRow/MusicBtn/MusicOff");
}

void UISetting::ShowUI() {
  UIBase::ShowUI();
  // Only a stored 1 counts as on. The Set calls below just redraw the switches; they neither save
  // nor apply anything.
  VibrateState = PrefsManager::GetVibrateState() == 1;
  SoundState = PrefsManager::GetSoundState() == 1;
  MusicState = PrefsManager::GetMusicState() == 1;
  SetVibrate(VibrateState);
  SetSound(SoundState);
  SetMusic(MusicState);
  ShowAlphaAnima(CurGroup, true);
  ShowAnima(PopGroup, true);
}

void UISetting::CloseUI() {
  UIBase::CloseUI();
  // Set after the base call, so that the menu ends up as the current screen type.
  UIManager::curUIType = UITYPE::MENU;
}

void UISetting::OnClickCloseBtn() {
  ShowAlphaAnima(CurGroup, false);
  // CloseUI is the animation's callback, so the pop-up plays out before the screen is really
  // closed. The back key takes the same path.
  ShowAnima(PopGroup, false, [this] { CloseUI(); });
  ButtonSound();
}

void UISetting::OnClickVibrateBtn() {
  VibrateState = !VibrateState;
  // The running flag and the saved value are separate, so both are written here.
  Platform::IsVibrate = VibrateState;
  SetVibrate(VibrateState);
  PrefsManager::SetVibrateState(VibrateState);
  ButtonSound();
}

void UISetting::OnClickSoundBtn() {
  SoundState = !SoundState;
  // The state goes through the audio manager when there is one. Without it the choice is written
  // straight to the prefs, as the 1 or 0 that ShowUI compares with.
  if (AudioManager* audio = AudioManager::Instance()) audio->SetSoundState(SoundState);
  else PrefsManager::SetSoundState(SoundState ? 1 : 0);
  SetSound(SoundState);
  ButtonSound();
}

void UISetting::OnClickMusicBtn() {
  MusicState = !MusicState;
  if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicState(MusicState);
  else PrefsManager::SetMusicState(MusicState ? 1 : 0);
  SetMusic(MusicState);
  ButtonSound();
}

void UISetting::SetVibrate(bool on) { ShowSwitch(vibrateOn, vibrateOff, on); }
void UISetting::SetSound(bool on) { ShowSwitch(soundOn, soundOff, on); }
void UISetting::SetMusic(bool on) { ShowSwitch(MusicOn, MusicOff, on); }
