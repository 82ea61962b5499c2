/*
 * Places the road map's car at the position the current user holds, doing nothing while either is
 * missing.
 */
#include "shell/LevelScreen.h"

#include "shell/GamePlayStatics.h"
#include "shell/RoadmapCar.h"
#include "persistence/User.h"

void LevelScreen::InitCarPosition() {
  RoadmapCar* car = _car.Get();
  User* user = GamePlayStatics::CurrentUser();
  if (!car || !user) return;
  car->SetPosition(user->GetRoadmapCarPosition());
}
