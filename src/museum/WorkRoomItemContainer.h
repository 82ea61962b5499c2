#pragma once

#include "museum/InteractiveItemContainer.h"

// A fixed piece of furniture that takes items: never carried, opened and closed by a tap.
class WorkRoomItemContainer : public InteractiveItemContainer {
 public:
  static constexpr const char* kTypeName = "WorkRoomItemContainer";
  static void Describe(engine::TypeBuilder<WorkRoomItemContainer>& type) {
    type.Inherit<InteractiveItemContainer>();
  }

  void Init() override;
  // Closed opens, open closes; a tap while it changes does nothing.
  void OnClick() override;
};

// A cabinet whose door slides up by its own height when it opens.
class CabinetContainer : public WorkRoomItemContainer {
 public:
  static constexpr const char* kTypeName = "CabinetContainer";
  static void Describe(engine::TypeBuilder<CabinetContainer>& type) {
    type.Inherit<WorkRoomItemContainer>();
  }

  void Init() override;
  // Only items less tall than the cabinet.
  bool CheckOverlapped(InteractiveItem& item) override;
  void OnOpened() override;
  void OnClosed() override;

  const glm::vec3& MoveDistance() const { return _moveDistance; }

 private:
  glm::vec3 _moveDistance{0.0f};
  bool _ready = false;
};

// A drawer: its open and closed pictures swap, and the one shown is what a tap must land on.
class DrawerContainer : public WorkRoomItemContainer {
 public:
  static constexpr const char* kTypeName = "DrawerContainer";
  static void Describe(engine::TypeBuilder<DrawerContainer>& type) {
    type.Inherit<WorkRoomItemContainer>()
        .Field("_drawerOpened", &DrawerContainer::_drawerOpened)
        .Field("_drawerClosed", &DrawerContainer::_drawerClosed);
  }

  // Only items narrower than the drawer.
  bool CheckOverlapped(InteractiveItem& item) override;
  void OnOpened() override;
  void OnClosed() override;

 private:
  engine::Ref<engine::Object> _drawerOpened;
  engine::Ref<engine::Object> _drawerClosed;
};
