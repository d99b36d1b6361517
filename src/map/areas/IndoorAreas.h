#pragma once

#include "map/areas/SpecialArea.h"

namespace vx {

class WorldLabel;

/// An outdoor door, entered on contact.
class MoveIndoorAreaController : public SpecialArea {
public:
    int toIndoorIndex = 0;
    int toIndoorLayer = 0;

    void Describe(Fields& f) override;
    void Init(const SpecialAreaDataConfig& specialArea, MapDataRuntime& mapDataRuntime) override;
    void StartInteractingDiggingArea();
    void StopInteractingDiggingArea() {}
};

/// A room's exit, taken on contact.
class MoveOutdoorAreaController : public SpecialArea {
public:
    void Describe(Fields& f) override;
    void StartInteractingDiggingArea();
    void StopInteractingDiggingArea() {}
};

/// Stairs, taken by a button.
class MoveIndoorLayerAreaController : public SpecialArea {
public:
    int toIndoorLayer = 0;
    Ref<WorldLabel> textMoveIndoor;

    void Describe(Fields& f) override;
    void InitIndoor(const SpecialAreaDataConfig& specialArea) override;
    void StartInteractingArea();
    void StopInteractingArea();
};

/// Marks the holder of a floor's areas.
class IndoorSpecialAreaCreator : public Component {};

/// An elevator, which slides the floor picker in.
class MoveIndoorElevatorController : public SpecialArea {
public:
    void Describe(Fields& f) override;
    void StartInteractingElevator();
    void StopInteractingElevator();
};

}  // namespace vx
