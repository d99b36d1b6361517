#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace vx {

class Image;
class Sprite;

/// The icon and the name of something that the player can receive. Each throws for an unknown id.
struct RewardLook {
    Asset<Sprite> icon;
    std::string name;

    static RewardLook OfItem(int id);
    static RewardLook OfEquipment(int id);
    /// Of the stage that the species has at that level.
    static RewardLook OfMonster(int id, int level);

    /// Shows the icon at its own size, shrunk until its longer side is at most `size`.
    void ShowIcon(Image& image, float size) const;
};

}  // namespace vx
