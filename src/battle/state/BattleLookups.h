#pragma once

namespace vx {

class ArenaBattleController;
class BattleState;

namespace ZKR {
class BattleScreen;
class InGamePanel;
}  // namespace ZKR

/// The parts of a battle that its code reaches for. Each is null while it does not exist.
ZKR::BattleScreen* CurrentBattleScreen();
ZKR::InGamePanel* CurrentInGamePanel();
/// The battle that the overworld runs now.
BattleState* OverworldBattle();
ArenaBattleController* OverworldArena();

}  // namespace vx
