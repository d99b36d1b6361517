#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/tween/Keyframes.h"

namespace vx {

class Animator;
class VirtualCamera;

/// A scripted scene: what happens to which objects of its template, and when. A TimelinePlayer plays it.
class Timeline final : public Component {
public:
    /// Keys an object's local pose; a part without keys is left alone.
    struct Motion {
        Ref<Object> target;
        Keyframes<Vec3> position;
        Keyframes<Vec3> rotation;
        Keyframes<Vec3> scale;

        void Describe(Fields& f);
    };

    /// Fades an animator to a state, or sets a trigger or a float of it.
    struct Animation {
        float at = 0;
        Ref<Object> target;
        std::string state;
        float fade = 0.15f;
        std::string trigger;
        std::map<std::string, float> floats;

        void Describe(Fields& f);
    };

    /// Keeps an object active between two times and inactive outside them. Without `to` it stays on.
    struct Activation {
        Ref<Object> target;
        float from = 0;
        std::optional<float> to;

        void Describe(Fields& f);
    };

    /// Switches a virtual camera on and makes it live, until the next shot or the end.
    struct Shot {
        float at = 0;
        Ref<VirtualCamera> camera;
        float blend = 0;
        /// These count their times from `at`.
        Curve fieldOfView;
        Curve pathPosition;

        void Describe(Fields& f);
    };

    struct Signal {
        float at = 0;
        Event call;

        void Describe(Fields& f);
    };

    float length = 0;
    std::vector<Motion> motions;
    std::vector<Animation> animations;
    std::vector<Activation> activations;
    std::vector<Shot> shots;
    std::vector<Signal> signals;

    void Describe(Fields& f) override;
    void Validate() const override;
};

}  // namespace vx
