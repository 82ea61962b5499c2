/*
 * Builds the road map in code, puts recorders in place of the sound and particle managers, and
 * steps the result frame by frame. The constructor resets the engine's shared state, creates the
 * objects, fills their authored fields by name, and then activates the screen and runs one frame.
 * A test next records progress on the user, calls Show to bring it onto the map, and runs frames
 * so that the car and the tweens move. Input, tweens, touch, current user, screen size and active
 * scene are process-wide, so two worlds must not be alive together, and the destructor puts them
 * back for the next test.
 */
#include "levelmap/MapWorld.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/EngineTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "levelmap/LevelMapTypes.h"
#include "modes/ModesTypes.h"
#include "services/ServicesTypes.h"
#include "shell/GamePlayStatics.h"
#include "shell/ShellTypes.h"
#include "shell/TouchController.h"

namespace levelmap_test {

// Writes to two lists: played is a history that never shrinks, while playing holds what still
// sounds. No clip length is simulated, so a sound plays on until it is stopped.
void RecordingSound::Play(ESoundType type, engine::Object* parent) {
  played.push_back(type);
  playing.emplace_back(type, parent);
}

// Type and parent must both match, so the same sound on another object does not count.
bool RecordingSound::IsPlaying(ESoundType type, const engine::Object* parent) const {
  return std::find(playing.begin(), playing.end(), std::make_pair(type, parent)) != playing.end();
}

// Removes each matching entry, even when the sound was started twice on that object. The history
// stays, so Count still includes stopped sounds.
void RecordingSound::Stop(ESoundType type, const engine::Object* parent) {
  std::erase(playing, std::make_pair(type, parent));
}

// Ignores the duration and stops at once, which spares tests from waiting for a fade.
void RecordingSound::FadeOut(ESoundType type, const engine::Object* parent, float) {
  Stop(type, parent);
}

int RecordingSound::Count(ESoundType type) const {
  return static_cast<int>(std::count(played.begin(), played.end(), type));
}

void RecordingParticles::Play(const glm::vec3&, EParticleType type, engine::Object*) {
  played.push_back(type);
}

// Records the request even if no such effect was played; unlike sounds, particles have no list of
// what is still running.
void RecordingParticles::Stop(EParticleType type, const engine::Object*) {
  stopped.push_back(type);
}

int RecordingParticles::Count(EParticleType type) const {
  return static_cast<int>(std::count(played.begin(), played.end(), type));
}

namespace {

// Both anchors sit on one point, so the size delta is the child's real size and the position is
// measured from that point. Callers that want the child to fill its parent pass zero sizes and
// then move the upper anchor to {1, 1}.
engine::Object& RectChild(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size) {
  engine::Object& object = parent.CreateChild(name, engine::TransformKind::Rect);
  auto& rect = dynamic_cast<engine::RectTransform&>(object.GetTransform());
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return object;
}

}  // namespace

MapWorld::MapWorld(const MapLayout& mapLayout) : layout(mapLayout) {
  engine::RegisterEngineTypes();
  RegisterServicesTypes();
  RegisterShellTypes();
  RegisterModesTypes();
  RegisterLevelMapTypes();
  engine::Time::Reset();
  engine::Input::Clear();
  engine::Tweens::Reset();
  TouchController::Instance().Reset();
  GamePlayStatics::Reset();
  GamePlayStatics::SetCurrentUser(&user);
  engine::Canvas::SetScreenSize({1920, 1080});
  scene = std::make_unique<engine::Scene>();
  engine::Scene::SetActive(scene.get());
  app = std::make_unique<engine::App>(*scene);
  // Tweens have a fixed-step clock and a frame clock, and the app drives both through these hooks.
  // Without them the path, the floats and the glides would not advance.
  app->AddHook(engine::FramePhase::FixedStep, [] { engine::Tweens::FixedUpdate(); });
  app->AddHook(engine::FramePhase::Tweens, [] { engine::Tweens::Update(); });

  engine::Object& managers = scene->CreateObject("Managers");
  sound = &managers.AddComponent<RecordingSound>();
  particles = &managers.AddComponent<RecordingParticles>();

  engine::Object& canvas = scene->CreateObject("Canvas", engine::TransformKind::Rect);
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  ui = &canvas.AddComponent<UIManager>();

  engine::Object& mapObject = RectChild(canvas, "LevelScreen", {0, 0}, {0, 0}, {0, 0});
  auto& mapRect = dynamic_cast<engine::RectTransform&>(mapObject.GetTransform());
  mapRect.SetAnchorMax({1, 1});
  engine::Object& scroller = RectChild(mapObject, "Scroller", {0, 0}, {0, 0}, {0, 0});
  dynamic_cast<engine::RectTransform&>(scroller.GetTransform()).SetAnchorMax({1, 1});
  auto& scroll = scroller.AddComponent<engine::ScrollRect>();
  // Anchored at the screen's centre and shifted by half the canvas width of 1920, the road begins
  // with its left edge on the screen's left edge.
  engine::Object& road =
      RectChild(scroller, "RoadMap", {0.5f, 0.5f}, {-960, 0}, {layout.mapWidth, 1080});
  roadMap = dynamic_cast<engine::RectTransform*>(&road.GetTransform());
  // With the pivot on the left edge, the road's own x is that edge, and the x of a level or the
  // car inside it is the distance along the map. RoadMapX and CarX rely on this.
  roadMap->SetPivot({0, 0.5f});
  scroll.SetContent(roadMap);

  for (size_t i = 0; i < layout.levelsX.size(); ++i) {
    engine::Object& relicObject = scene->CreateObject("Relic" + std::to_string(i));
    CulturalRelic& relic = relicObject.AddComponent<CulturalRelic>();
    // Relic ids start at 0 while the level made below gets i + 1, so level 1 belongs to relic 0.
    relic.Init(static_cast<int>(i));
    relics.push_back(&relic);

    const std::string name = "Level" + std::to_string(i + 1);
    engine::Object& button = RectChild(road, name, {0, 0.5f}, {layout.levelsX[i], 200}, {200, 200});
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>();
    engine::Object& picture = RectChild(button, "Picture", {0.5f, 0.5f}, {0, 0}, {150, 150});
    picture.AddComponent<engine::Image>();
    Level& level = button.AddComponent<Level>();
    SetField(level, "_levelID", static_cast<int>(i + 1));
    SetField(level, "image", engine::Ref<engine::Image>(picture.GetComponent<engine::Image>()));
    SetField(level, "_culturalRelic", engine::Ref<CulturalRelic>(&relic));
    // The scene owns the objects and these are plain pointers, so a test that destroys a level has
    // to clear its entry itself.
    levels.push_back(&level);
  }

  engine::Object& carObject = RectChild(road, "Car", {0, 0.5f}, {0, 0}, {200, 140});
  carBody = &RectChild(carObject, "Body", {0.5f, 0.5f}, {0, 0}, {200, 140});
  carBody->AddComponent<engine::Image>();
  engine::Object& exhaust = RectChild(carObject, "Exhaust", {0, 0.5f}, {0, 0}, {10, 10});
  path = &carObject.AddComponent<engine::TweenAnimation>();
  path->_animationType = engine::TweenAnimationType::LocalPath;
  // Two waypoints and a linear ease make x proportional to time: 3000 units in 10 seconds is 300 a
  // second, so time 5 is x 1500. TimeAt depends on this and would be wrong for a bent road or
  // another ease.
  path->_waypoints = {{0, 0, 0}, {layout.mapWidth, 0, 0}};
  path->_duration = layout.pathDuration;
  path->_ease = engine::Ease::Linear;
  car = &carObject.AddComponent<RoadmapCar>();
  SetField(*car, "_particle", engine::Ref<engine::Object>(&exhaust));
  SetField(*car, "_body", engine::Ref<engine::Object>(carBody));

  engine::Object& museumObject =
      RectChild(mapObject, "MuseumButton", {1, 0}, {-150, 150}, {200, 200});
  museumObject.AddComponent<engine::Image>();
  museum = &museumObject.AddComponent<engine::Button>();
  engine::Object& backObject = RectChild(mapObject, "BackButton", {0, 1}, {120, -120}, {160, 160});
  backObject.AddComponent<engine::Image>();
  back = &backObject.AddComponent<engine::Button>();
  // With double clicks off, one press of the back key is enough to go back.
  SetField(backObject.AddComponent<BackButton>(), "_doubleClick", false);

  engine::Object& cover = RectChild(canvas, "TransitionScene", {0, 0}, {0, 0}, {0, 0});
  cover.AddComponent<engine::Image>().SetColor(engine::Color::Black());
  transition = &cover.AddComponent<TransitionScene>();

  // Added once the buttons, the cover and the car exist, since its fields refer to them.
  screen = &mapObject.AddComponent<LevelScreen>();
  SetField(*screen, "_museum", engine::Ref<engine::Button>(museum));
  SetField(*screen, "_backButton", engine::Ref<engine::Button>(back));
  SetField(*screen, "_transitionScene", engine::Ref<TransitionScene>(transition));
  SetField(*screen, "_car", engine::Ref<RoadmapCar>(car));
  // Rises from 0 to 30 at the middle and returns to 0. The float test takes its upper bound from
  // this peak.
  SetField(*screen, "_animationCurveY",
           engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 30, 0, 0}, {1, 0, 0, 0}}));

  ui->Init();
  ui->ActiveController("LevelScreen");
  // The actions capture this world, so they must not run after it is gone; the destructor clears
  // the scene first. Show is left to the tests, which set up their progress before it.
  screen->SetSelectLevelCallback([this](CulturalRelic* relic) { selected.push_back(relic); });
  screen->SetSelectMuseumCallback([this] { ++museumChoices; });
  screen->CanPlay();
  Frame();  // every component has started
}

MapWorld::~MapWorld() {
  // The objects go while the user, the app and the shared state still exist, and the queue is
  // flushed before the tweens are reset. The active scene and the current user are let go here
  // because both point into members that are freed after this body.
  scene->Clear();
  engine::Canvas::SetScreenSize({1920, 1080});
  engine::FlushDestroyQueue();
  engine::Tweens::Reset();
  engine::Scene::SetActive(nullptr);
  engine::Input::Clear();
  TouchController::Instance().Reset();
  GamePlayStatics::Reset();
}

// Restore changes nothing but the user's data, so progress made after a call to Show needs another
// one to reach the levels, the museum button and the car.
void MapWorld::Show() {
  screen->UnlockedFromData();
  screen->UnlockButtonFromData();
  screen->InitCarPosition();
}

void MapWorld::Frame(bool backKey) {
  // The key is set before the step and cleared after the UI manager's update, so both see the same
  // press and nothing between frames does.
  engine::Input::SetFrame({}, backKey);
  app->StepHeadless();
  ui->OnUpdate();
  engine::Input::Clear();
}

void MapWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

bool MapWorld::DriveOut(float seconds) {
  // Sixty frames count as a second, so the default of 15 allows 900, more than the 10 seconds the
  // default road takes. A car that is not driving ends the loop at once and gives true, so a true
  // result alone does not prove that a drive took place.
  for (int frame = 0; frame < static_cast<int>(seconds * 60) && car->IsDriving(); ++frame) Frame();
  return !car->IsDriving();
}

}  // namespace levelmap_test
