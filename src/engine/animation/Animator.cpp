/*
 * Plays a set on one object: a state machine decides which clips are active, and a rig puts them
 * on joints, objects and fields. Calls that need a state go through Machine(), which runs Bind
 * first, so both parts are built on first use and follow a changed model or set. The per-frame
 * pass advances each live animator, shows its pose and only then raises the events it passed.
 */
#include "engine/animation/Animator.h"

#include "engine/Time.h"
#include "engine/animation/Rig.h"
#include "engine/animation/StateMachine.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/model/Model.h"
#include "engine/model/ModelRenderer.h"

namespace vx {
namespace {

/// Bodies start their ambient clips up to this many seconds apart, so that a crowd does not blink as one.
constexpr float AMBIENT_SPREAD = 20;

struct LiveAnimators {
    std::vector<Ref<Animator>> all;
    Random random;

    void Run(Phase phase) {
        if (phase != Phase::Animation) return;
        // Walks a copy, since event listeners may enable or disable animators and so change the
        // list.
        for (const Ref<Animator>& animator : std::vector(all)) {
            if (!animator || !animator->IsLive()) continue;
            const float seconds = (animator->realTime ? Time::RealDelta() : Time::Delta()) * animator->speed;
            // An animator for which Catch returns false leaves the list, so it stands still until
            // it is enabled again.
            if (!Log::Catch("animator", [&] { animator->Advance(seconds); })) std::erase(all, animator);
        }
    }
};

}  // namespace

VX_REGISTER(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& f) {
    f.Add("set", set);
    f.Add("start", start);
    f.Add("speed", speed);
    f.Add("realTime", realTime);
    f.Add("events", events);
    f.Operation("Play", this, &Animator::Play);
    f.Operation("SetTrigger", this, &Animator::SetTrigger);
    f.Operation("Restart", this, &Animator::Restart);
}

void Animator::Validate() const {
    ModelRenderer* body = GetObject().GetInChildren<ModelRenderer>();
    const Model* model = body ? body->model.Get() : nullptr;
    const Asset<AnimationSet> used = SetFor(model);
    // A body may be given its model later.
    if (!used || (body && !model)) return;
    Expect(start.empty() || used->Resolve().Find(start), "no clip '{}'", start);
    const Rig rig(used->Resolve().slots, GetObject(), model ? body : nullptr);
    // Bodies differ in their joints, but objects must all be there.
    Expect(model || rig.MissingTarget().empty(), "a clip drives '{}', which is not below it", rig.MissingTarget());
}

Asset<AnimationSet> Animator::SetFor(const Model* model) const {
    return set || !model ? set : Asset<AnimationSet>(model->animation);
}

void Animator::Bind() {
    // The body is looked up only while there is no rig; after that the one found is kept.
    if (!_rig) _body = GetObject().GetInChildren<ModelRenderer>();
    const Model* model = _body ? _body->model.Get() : nullptr;
    if (_rig && model == _boundModel.get() && (!set || set.Share() == _boundSet)) return;
    const Asset<AnimationSet> used = SetFor(model);
    const auto wanted = used ? used.Share() : std::make_shared<AnimationSet>();
    // The machine points into the resolved set, so a new set ends it, while a new model with the
    // same set keeps the state.
    if (wanted != _boundSet) _machine.reset();
    _boundSet = wanted;
    // Sharing the model keeps its address from being reused, which the comparison above relies on.
    _boundModel = model ? _body->model.Share() : nullptr;
    if (model) _body->ResetPose();
    _rig = std::make_unique<Rig>(_boundSet->Resolve().slots, GetObject(), model ? _body.Get() : nullptr);
}

StateMachine& Animator::Machine() {
    Bind();
    if (!_machine) {
        const AnimationSet::Resolved& clips = _boundSet->Resolve();
        _machine = std::make_unique<StateMachine>(clips, start.empty() ? clips.start : clips.Find(start));
    }
    return *_machine;
}

void Animator::Play(const std::string& state) {
    // With 0 seconds even a loop that is already playing starts again.
    CrossFade(state, 0);
    Show();
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (HasState(state)) Machine().CrossFade(*_boundSet->Resolve().Find(state), seconds);
}

void Animator::Restart() {
    _machine.reset();
    Show();
}

void Animator::SetTrigger(const std::string& name) {
    Machine().SetTrigger(name);
}

void Animator::SetFloat(std::string_view name, float value) {
    Machine().SetParameter(name, value);
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(name, Lerp(GetFloat(name), value, DampingShare(dampTime, deltaTime)));
}

float Animator::GetFloat(std::string_view name) {
    return Machine().Parameter(name);
}

std::string_view Animator::State() {
    const Clip* current = Machine().Current();
    return current ? std::string_view(current->name) : "";
}

float Animator::StateLength() {
    return Machine().CurrentLength();
}

bool Animator::HasState(std::string_view state) {
    Bind();
    return _boundSet->Resolve().Find(state) != nullptr;
}

void Animator::Advance(float seconds) {
    // Negative time, as from a negative speed, counts as standing still.
    seconds = std::max(seconds, 0.0f);
    _ambientTime += seconds;
    const std::vector<std::string> passed = Machine().Advance(seconds);
    Show();
    // A listener may destroy this animator, so the reference is tested before a member is used
    // again.
    const Ref<Animator> self = this;
    for (const std::string& name : passed) {
        if (self && events.contains(name)) events.at(name).Raise();
        if (self) onEvent.Raise(name);
    }
}

void Animator::Show() {
    // Has to come first, since it is what creates the rig used below.
    const StateMachine& machine = Machine();
    _rig->Clear();
    machine.Mix(*_rig, _ambientTime);
    _rig->Apply();
}

void Animator::OnEnable() {
    LiveAnimators& live = Service<LiveAnimators>();
    live.all.emplace_back(this);
    _ambientTime = live.random.Range(0.0f, AMBIENT_SPREAD);
    Show();
}

void Animator::OnDisable() {
    std::erase(Service<LiveAnimators>().all, Ref<Animator>(this));
    // The rig stays, so enabling again does not take the animated pose for the rest pose.
    _machine.reset();
}

}  // namespace vx
