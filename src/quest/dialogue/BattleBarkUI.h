#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/template/Singleton.h"
#include "engine/scene/Template.h"

namespace vx {

class Notify;
class WordWriting;

/// The battle's message log: at most two lines on the in-battle panel. A new line types itself in the lower slot and
/// pushes the one before it up; a third pushes the oldest out. Each line fades a moment after it has been typed.
class BattleBarkUI : public Singleton<BattleBarkUI> {
public:
    static constexpr int UPPER = 0;
    static constexpr int LOWER = 1;
    static constexpr int NO_SLOT = -1;
    static constexpr float LINGER_SECONDS = 0.6f;
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float MOVE_SECONDS = 0.3f;

    /// A line, and the slot that it holds or is on its way to.
    struct Line {
        Ref<Notify> panel;
        int slot = NO_SLOT;
    };

    Template<Notify> messageTemplate;
    /// Holds new lines and lines on the move.
    Ref<Object> holder;
    /// Every live line, oldest first.
    std::vector<Line> notifyQueue;
    /// The typewriters still typing.
    std::vector<Ref<WordWriting>> wordWritingQueue;
    /// The upper and the lower slot.
    std::vector<Ref<Object>> posList;
    bool isFirstPosValid = true;
    bool isSecondPosValid = true;
    /// A standing panel of the log, hidden while the log shows.
    Ref<Object> panel;

    /// Posts the dialog text of `key` with one to three names as its placeholders {0}, {1} and {2}; with any other
    /// count of names the text stays as it is written. Nothing happens while no log is shown.
    static void Show(std::string_view key, const std::vector<std::string>& names);
    /// Whether every line has gone. A battle step that posts one waits for this.
    static bool IsEmpty();

    void Describe(Fields& f) override;
    void Validate() const override;

    void Post(std::string_view mKey, const std::vector<std::string>& mNames);

private:
    void OnEnable() override;
    void OnDisable() override;

    Line* Find(const Notify& line);
    void PlaceAt(Notify& line, int slot);
    void MoveUp(Notify& line);
    void Finish(Ref<Notify> line);
    void Remove(const Notify& line, bool freesSlot);
    void FreeSlot(int slot);
};

}  // namespace vx
