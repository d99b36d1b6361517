#pragma once

namespace vx {

/// The moments at which a phone vibrates, when the player's setting allows it.
namespace VibrationExtension {

/// Sets the motor up ahead of time; otherwise the first vibration does.
void VibrationInit();
void Vibrate();

inline void VibCollectFood() {
    Vibrate();
}
inline void VibCollectBall() {
    Vibrate();
}
inline void VibFeedFood() {
    Vibrate();
}
inline void VibFeedFoods() {
    Vibrate();
}
inline void VibUpgradeMonster() {
    Vibrate();
}
inline void VibNotifyTalk() {
    Vibrate();
}
inline void VibNotifyFight() {
    Vibrate();
}
inline void VibCollectPrize() {
    Vibrate();
}
inline void VibGiftBox() {
    Vibrate();
}
inline void VibCollideObstacle() {
    Vibrate();
}

}  // namespace VibrationExtension

}  // namespace vx
