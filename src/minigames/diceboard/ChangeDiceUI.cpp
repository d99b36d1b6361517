/*
 * Rolls the die and shows the result by switching one of six pictures on, with `oldValue`
 * remembering which one to switch off next time.
 */
#include "minigames/diceboard/ChangeDiceUI.h"

#include "base/Error.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "minigames/diceboard/MonopolyBoard.h"

namespace vx {

namespace {

constexpr int FACES = 6;

}  // namespace

VX_REGISTER(ChangeDiceUI);

void ChangeDiceUI::Describe(Fields& f) {
    f.Require("picture", picture);
    f.Add("oldValue", oldValue);
}

void ChangeDiceUI::Validate() const {
    Expect(picture.size() == FACES, "a die has {} faces", FACES);
}

int ChangeDiceUI::Roll() {
    const int face =
        MonopolyBoard::CapRoll(Random::Shared().Range(1, FACES + 1), UserData().xmasEventData.currentBlock);
    ShowFace(face);
    return face;
}

void ChangeDiceUI::ShowFace(int face) {
    // Hiding comes before showing, so rolling the same face twice leaves it visible. An `oldValue`
    // outside 1 to 6 hides nothing.
    if (oldValue >= 1 && oldValue <= FACES) picture[static_cast<std::size_t>(oldValue - 1)]->SetActive(false);
    picture[static_cast<std::size_t>(face - 1)]->SetActive(true);
    oldValue = face;
}

}  // namespace vx
