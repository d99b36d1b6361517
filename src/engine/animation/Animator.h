#pragma once

#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace vx {

class AnimationSet;
class Model;
class ModelRenderer;
class Rig;
class StateMachine;

/// Plays an animation set on the joints of the first model at or below its object, and on named objects below it.
/// Unknown names are ignored. Being disabled leaves the pose, and forgets the state and the parameters.
class Animator final : public Component {
public:
    /// Empty for the model's own.
    Asset<AnimationSet> set;
    /// The state it starts in, in place of the set's.
    std::string start;
    float speed = 1;
    /// Ignores the time scale.
    bool realTime = false;
    /// What the template binds to clip events, by their names.
    std::map<std::string, Event> events;
    /// Every clip event, exactly once, after the frame's pose is set.
    Callbacks<const std::string&> onEvent;

    Animator();
    ~Animator() override;
    void Describe(Fields& f) override;
    void Validate() const override;

    /// Cuts to the start of a state and shows it at once.
    void Play(const std::string& state);
    /// A looping state that is already playing goes on.
    void CrossFade(std::string_view state, float seconds);
    /// Back to the start state, with no parameters set, and shows it at once.
    void Restart();

    /// Stays set until a transition takes it.
    void SetTrigger(const std::string& name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    /// Moves the float towards `value`, nearly two thirds of the way in `dampTime`.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name);

    /// The state that is playing or fading in; empty when there is none.
    std::string_view State();
    /// The seconds that one turn of it takes.
    float StateLength();
    bool HasState(std::string_view state);

    /// What the frame does for every live animator: moves on, sets the pose and raises the events passed.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Asset<AnimationSet> SetFor(const Model* model) const;
    /// Follows a change of model or set.
    void Bind();
    StateMachine& Machine();
    void Show();

    Ref<ModelRenderer> _body;
    std::shared_ptr<Model> _boundModel;
    std::shared_ptr<AnimationSet> _boundSet;
    std::unique_ptr<Rig> _rig;
    std::unique_ptr<StateMachine> _machine;
    double _ambientTime = 0;
};

}  // namespace vx
