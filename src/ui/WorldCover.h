#pragma once

/// What things that cover the overworld do to it. Nothing is counted, so the last caller wins. In a scene without an
/// overworld or without a camera these do nothing.
namespace vx::WorldCover {

/// Lets the home screen point at the quest's goal, or hides its arrow at once.
void SetMarkersShown(bool areShown);
/// Sets the gameplay scene's world speed to 0 or 1.
void SetFrozen(bool isFrozen);

/// Both at once.
inline void SetCovered(bool isCovered) {
    SetMarkersShown(!isCovered);
    SetFrozen(isCovered);
}

}  // namespace vx::WorldCover
