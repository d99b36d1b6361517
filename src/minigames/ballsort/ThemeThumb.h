#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vx {

class ThemeManager;

/// A cell of the theme screen: the theme's pictures, its lock, the mark of the theme in use and a tap that chooses it.
class ThemeThumb : public Component {
public:
    std::string id;
    Ref<ThemeManager> manager;

    void Describe(Fields& f) override;

    void doLock(bool locked);
    void doChoose(bool chosen);
    bool IsLocked() const;
    /// Makes the cell's theme the one in use.
    virtual void Choose() = 0;
    /// The claim popup's title for a newly unlocked theme of this kind.
    virtual std::string ClaimTitle() const = 0;

protected:
    void OnStart() override;
    /// A locked cell takes no choice.
    void OnTap();
    /// Sets an image to a picture at its own size.
    void Show(std::string_view child, const std::string& picture) const;
};

}  // namespace vx
