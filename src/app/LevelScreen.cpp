/*
 * Puts the car at the current user's stored position, or leaves it without either.
 */
#include "app/LevelScreen.h"

#include "app/GamePlayStatics.h"
#include "app/RoadmapCar.h"
#include "persistence/User.h"

void LevelScreen::InitCarPosition() {
  RoadmapCar* car = _car.Get();
  User* user = GamePlayStatics::CurrentUser();
  if (!car || !user) return;
  car->SetPosition(user->GetRoadmapCarPosition());
}
