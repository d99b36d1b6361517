/*
 * Raises a shown percentage by one each frame until the target is reached, then leaves the label
 * and image alone.
 */
#include "minigames/ballsort/RewardPercent.h"

#include <cstdlib>

#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(RewardPercent);

void RewardPercent::Describe(Fields& f) {
    f.Require("text", text);
    f.Require("image", image);
    f.Add("current", current);
    f.Add("target", target);
}

void RewardPercent::show(int from, int to) {
    current = from;
    target = to;
}

void RewardPercent::OnUpdate() {
    if (current >= target) return;
    current += 1;
    // Closes the last gap in the same frame: with a target of 10, the step from 8 reaches 9 and
    // shows 10.
    if (std::abs(target - current) <= 1) current = target;
    text->SetText(std::to_string(current) + "%");
    image->SetFillAmount(current / 100.0f);
}

}  // namespace vx
