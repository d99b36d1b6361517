#pragma once

#include <optional>

#include "drive/Driver.h"
#include "drive/view/Sheet.h"
#include "engine/model/Studio.h"

namespace vx {
class Fields;
}

namespace vx::drive {

/// The words that may follow `view`, written as key=value.
struct ViewOptions {
    std::optional<float> yaw;
    std::optional<float> pitch;
    float zoom = 1;
    /// Frames only what hangs from this joint.
    std::string focus;
    std::string clip;
    /// The animator's float of that name, which blends standing into running.
    float speed = 0;
    /// Seconds into the clip, or for which a template runs before it is drawn.
    std::optional<float> time;
    int frames = 8;
    std::optional<int> cell;
    std::optional<int> columns;
    Color background{0.80f, 0.88f, 0.93f};
    /// For a map: the points "X,Z/X,Z/..." to show from the player's camera, or the two corners of a part of its plan.
    std::string at;
    std::string area;

    void Describe(Fields& f);
};

/// A model or a template, set up in a studio for as long as this exists.
class Exhibit {
public:
    /// A template goes before a model of the same id.
    Exhibit(Driver& driver, const std::string& id, const ViewOptions& options);

    bool IsScreen() const { return _isScreen; }
    /// Its name, and for a mesh its triangles and height.
    std::string Caption() const;
    /// The seconds that the chosen clip, or an effect, takes.
    float Duration() const;
    /// Moves on to a later moment.
    void RunTo(float seconds);
    Bitmap Picture(float yaw, float pitch, int cell);
    /// A screen, at the window's size.
    Bitmap ScreenPicture();

private:
    void ShowTemplate();
    void StartClip();

    Driver& _driver;
    std::string _id;
    const ViewOptions& _options;
    Studio _studio;
    std::vector<Vec3> _points;
    bool _isTemplate = false;
    bool _isScreen = false;
    float _time = 0;
};

}  // namespace vx::drive
