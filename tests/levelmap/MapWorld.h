#pragma once

// A small road map: a canvas with the UI manager and the transition cover, and a level screen
// whose scrolling map holds three level buttons, a car on a straight road and a museum and a
// back button. Sounds and particles are recorded, not played. Frames step the engine (fixed
// steps and tweens included) and then the UI manager, as the root does.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenAnimation.h"
#include "levelmap/Level.h"
#include "levelmap/LevelScreen.h"
#include "levelmap/RoadmapCar.h"
#include "levelmap/RoadmapItem.h"
#include "modes/BackButton.h"
#include "modes/CulturalRelic.h"
#include "modes/TransitionScene.h"
#include "persistence/User.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"
#include "shell/UIManager.h"
#include "support/AuthoredFields.h"

namespace levelmap_test {

// Every sound asked for on an object, and which still play.
class RecordingSound : public SoundManager {
 public:
  using SoundManager::IsPlaying;
  using SoundManager::Play;
  using SoundManager::Stop;
  void Play(ESoundType type, engine::Object* parent) override;
  bool IsPlaying(ESoundType type, const engine::Object* parent) const override;
  void Stop(ESoundType type, const engine::Object* parent) override;
  void FadeOut(ESoundType type, const engine::Object* parent, float duration) override;
  int Count(ESoundType type) const;
  std::vector<ESoundType> played;
  std::vector<std::pair<ESoundType, const engine::Object*>> playing;
};

class RecordingParticles : public ParticleManager {
 public:
  using ParticleManager::Play;
  using ParticleManager::Stop;
  void Play(const glm::vec3& position, EParticleType type, engine::Object* parent) override;
  void Stop(EParticleType type, const engine::Object* parent) override;
  int Count(EParticleType type) const;
  std::vector<EParticleType> played;
  std::vector<EParticleType> stopped;
};

struct MapLayout {
  float mapWidth = 3000;
  std::vector<float> levelsX = {500, 1500, 2500};
  float pathDuration = 10;  // seconds for the whole road, driven at an even speed
};

class MapWorld {
 public:
  explicit MapWorld(const MapLayout& layout = {});
  ~MapWorld();

  void Frame(bool back = false);
  void Frames(int count);
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Frames until the car stops, at most the given seconds; false when it still drives.
  bool DriveOut(float seconds = 15);

  void Restore(int relicId) { user.CulturalRelicUnlocked(relicId); }
  // The flow's order when it shows the map from anywhere but the start screen.
  void Show();
  void Tap(int level) { levels[static_cast<size_t>(level - 1)]->OnTap(); }
  // The car's path time that puts it at a map x (the road is straight and evenly driven).
  float TimeAt(float x) const { return x / layout.mapWidth * layout.pathDuration; }
  float CarX() const { return car->GetTransform().LocalPosition().x; }
  float RoadMapX() const { return roadMap->LocalPosition().x; }

  MapLayout layout;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::App> app;
  UIManager* ui = nullptr;
  RecordingSound* sound = nullptr;
  RecordingParticles* particles = nullptr;
  TransitionScene* transition = nullptr;
  LevelScreen* screen = nullptr;
  engine::RectTransform* roadMap = nullptr;
  RoadmapCar* car = nullptr;
  engine::TweenAnimation* path = nullptr;
  engine::Object* carBody = nullptr;
  std::vector<Level*> levels;
  std::vector<CulturalRelic*> relics;
  engine::Button* museum = nullptr;
  engine::Button* back = nullptr;
  User user;
  std::vector<CulturalRelic*> selected;
  int museumChoices = 0;
};

using testsupport::SetField;

}  // namespace levelmap_test
