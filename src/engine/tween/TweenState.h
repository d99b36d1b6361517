#pragma once

#include <vector>

#include "engine/scene/Callbacks.h"
#include "engine/tween/Tweens.h"

namespace vx {

enum class TweenClock { Game, Real, FixedStep };

/// What a Tween handle stands for: one change over time, or a sequence of others. Only this folder uses it.
class TweenState {
public:
    EntityId target;
    /// A second entity whose tweens this one counts among.
    EntityId alias;
    Tweens::Begin begin;
    Curve curve{{0, 0}, {1, 1, Ease::OutQuad}};
    double duration = 0;
    double delay = 0;
    /// Where in a sequence the last appended step starts.
    double joinTime = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TweenClock clock = TweenClock::Game;
    bool isRelative = false;
    Action onStart;
    Action onUpdate;
    Action onComplete;

    /// Makes `part` a step of this sequence.
    void Insert(double time, std::shared_ptr<TweenState> part);
    /// Whether a sequence drives it.
    bool IsPart() const { return _isPart; }

    void Advance(double seconds);
    void Kill();
    void Complete();
    bool IsDone() const { return _isFinished || !IsAlive(); }
    /// A finished part stays alive, since its sequence may loop.
    bool IsAlive() const { return !_isKilled && Entity::Resolve(target); }

private:
    struct Part {
        double time;
        std::shared_ptr<TweenState> state;
    };

    double Length() const;
    void Seek(double time);
    void Rewind();
    void Show(double fraction, int loop);
    void SeekParts(double position);

    Tweens::Step _step;
    std::vector<Part> _parts;
    double _elapsed = 0;
    double _position = 0;
    int _loop = 0;
    bool _isPart = false;
    bool _isStarted = false;
    bool _isRewound = true;
    bool _isCompleting = false;
    bool _isFinished = false;
    bool _isKilled = false;
};

}  // namespace vx
