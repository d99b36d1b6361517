#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vx {

class Button;
class Camera;
class Canvas;
class Collider;
class DialogBark;
class Image;
class Label;
class NpcController;
class WordWriting;

/// The speech bubble of the HUD, which types out lines of dialogue, and the talk button that floats over an NPC.
class BarkUI : public Component {
public:
    static constexpr float BARK_SECONDS = 2;
    /// The names of speakers, by who they are.
    static constexpr std::string_view PLAYER_COLOR = "#00CBFF";
    static constexpr std::string_view ALLY_COLOR = "#43D768";
    static constexpr std::string_view BOSS_COLOR = "#E53B42";

    Ref<Button> talkBtn;
    /// The whole bubble, which a tap finishes or closes.
    Ref<Button> skipBtn;
    Ref<Object> dialogBg;
    Ref<DialogBark> dialogPanel;
    Ref<WordWriting> wordWriting;
    Ref<Image> characterNameColor;
    Ref<Image> playerAvatar;
    Ref<Image> npcAvatar;
    Ref<Label> nameTxt;
    Ref<Label> barkText;
    /// What the talk button is bound to. The NPC stays when the button is hidden, so that it goes on following it.
    Ref<Collider> npcCollider;
    Ref<NpcController> npcController;
    /// What places things over the world. Both are looked up on creation.
    Ref<Camera> m_Camera;
    Ref<Canvas> canvas;
    /// Above the NPC's character, where the talk button floats.
    Vec3 offsetPos{0, 1.25f, 0};
    /// The current line has been typed out.
    bool callback = false;
    bool canSkip = true;
    Color color;

    void Describe(Fields& f) override;

    /// Each line in turn, and then `onDone`. The place is not used. A new call drops the old one's `onDone`.
    void ShowSequenceTexts(std::vector<std::string> contents, Action onDone, const Object* place = nullptr,
                           NpcController* npc = nullptr);
    /// One line drawn at random.
    void ShowRandomTexts(const std::vector<std::string>& randomContents, Action showDone, const Object* place = nullptr,
                         NpcController* npc = nullptr);
    /// A literal text for two seconds, however long it is.
    void ShowBark(const std::string& txt, const Object* place = nullptr);
    void ShowTalkBtn(NpcController& controller, Collider& collider);
    void HideTalkBtn();
    /// Only while the button is shown for `owner`.
    void HideTalkBtn(const NpcController& owner);
    bool IsTalkBtnShown() const;
    /// Whether a line is up.
    bool IsShowing() const;
    /// Whether a sequence is being read. One that another sequence replaced is not, and its `onDone` never runs. One
    /// that the bubble's hiding broke off is not until the bubble shows again, and then goes on from its line.
    bool IsSequenceRunning() const { return !_sequence.IsDone(); }
    /// Counts the sequences begun, so that a caller can tell whether its own is still the one being read.
    int SequenceCount() const { return _sequenceCount; }

    void OnClick_Talk();
    void OnClick_Skip();
    /// Shows who speaks, from a tag such as "pup_happy".
    void EmotionChanger(const std::string& emotion_key);
    /// The text that names the speaker of a tag's first part, "Person_Pup" for "pup"; empty for someone outside the
    /// story's cast, whose plate shows that part as written.
    static std::string_view SpeakerNameKey(std::string_view speaker);
    void HideAvatar();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    /// Reads the sequence's lines from the current one.
    Routine IEShowTexts();
    void SetNameColor(std::string_view html);
    void ShowPanel(bool shown);

    /// Who showed the talk button; `npcController` also follows whoever speaks.
    Ref<NpcController> _talkBtnOwner;

    RoutineHandle _sequence;
    int _sequenceCount = 0;
    std::vector<std::string> _lines;
    std::size_t _lineAt = 0;
    Action _onDone;
    bool _isReading = false;
};

}  // namespace vx
