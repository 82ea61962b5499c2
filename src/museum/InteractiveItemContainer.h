#pragma once

#include <memory>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "framework/StateMachine.h"
#include "museum/ContainerEnums.h"
#include "museum/InteractiveItem.h"
#include "services/ESoundType.h"

// An item other items can be put into (a box, a vase, a cabinet, a drawer). Let go above an open
// container it fits into, an item becomes the container's child and hops into place; closing
// the container hides what is inside, opening shows it again.
class InteractiveItemContainer : public InteractiveItem {
 public:
  static constexpr const char* kTypeName = "InteractiveItemContainer";
  static void Describe(engine::TypeBuilder<InteractiveItemContainer>& type);

  static constexpr float kHopPower = 20.0f;
  static constexpr float kHopDuration = 0.2f;

  class LittleStateMachine : public Tessel::StateMachine {
   public:
    explicit LittleStateMachine(InteractiveItemContainer& owner) : _container(owner) {}
    void Setup(EItemContainerType type, EItemContainerState state);

    Tessel::StateMember closed;
    Tessel::StateMember opened;
    Tessel::StateMember transition;

   protected:
    const Tessel::StateTable& GetStateTable() const override;

   private:
    void State_ClosedBegin();
    void State_ClosedEnd();
    void State_OpenedBegin();
    void State_OpenedEnd();
    void State_TransitionBegin();
    void State_TransitionUpdate();

    InteractiveItemContainer& _container;
  };

  ~InteractiveItemContainer() override;

  // True when the item does not fit by the container's size test.
  virtual bool IsCheckWidthAndHeightMethodFailed(const InteractiveItem& item) const;
  // Asked by a released item below which this container lies: true means it has taken it.
  virtual bool CheckOverlapped(InteractiveItem& item);
  virtual void OnOpened();
  virtual void OnClosed();
  virtual void ReadyToOpen() {}
  virtual void ReadyToClose() {}
  virtual void SwitchToOpen();
  virtual void SwitchToClose();
  // Where in the container a taken item sits: its drop x as far as it fits, at the height of
  // the collider's centre (centred when it is wider than the container).
  virtual glm::vec3 GenerateHorizonOffset(const InteractiveItem& item) const;

  void Init() override;
  void OnUpdate(const TouchList& touches) override;

  EItemContainerState CurrentState() const { return _currentState; }
  bool IsOpenState() const;
  const std::vector<engine::Ref<InteractiveItem>>& Children() const { return _childList; }
  engine::BoxCollider2D* Collider() const { return _boxCollider.Get(); }
  bool IsHopping() const { return _sequence.IsActive(); }

 protected:
  void OnDestroy() override;
  // Shows or hides the items still inside; forgets those taken out meanwhile.
  void ShowChildren(bool shown);

  EItemContainerType _containerType = EItemContainerType::Opening;
  EItemContainerState _containerState = EItemContainerState::Opened;
  EOverlapCheckMethods _checkMethods = EOverlapCheckMethods::Width;
  engine::Ref<engine::Image> _touchedImage;
  ESoundType _soundOnOpened = ESoundType::Unknown;
  ESoundType _soundOnClosed = ESoundType::Unknown;
  ESoundType _soundDuringOpened = ESoundType::Unknown;
  ESoundType _soundDuringClosed = ESoundType::Unknown;
  std::vector<engine::Ref<InteractiveItem>> _childList;
  std::unique_ptr<LittleStateMachine> _stateMachine;
  engine::Sequence _sequence;
  engine::Ref<engine::BoxCollider2D> _boxCollider;
  glm::vec3 _touchedImageInitPosition{0.0f};
  EItemContainerState _currentState = EItemContainerState::Unknown;

 private:
  void FinishHop();
};
