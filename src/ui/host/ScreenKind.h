#pragma once

#include <optional>
#include <span>

#include "core/data/GUIAssetSO.h"
#include "ui/home/BottomPanel.h"
#include "ui/host/GUIScreenType.h"

namespace vx {

class GuiManager;

/// What the screen host knows about one kind of screen.
struct ScreenKind {
    /// The host's field for the created screen.
    struct Slot {
        BaseScreen* (*get)(const GuiManager& host);
        /// Throws when the object lacks the class of this kind.
        void (*fill)(GuiManager& host, Object& root);
    };

    GUIScreenType type{};
    ScreenAsset GUIAssetSO::*asset = nullptr;
    Slot slot{};
    /// The volume that the music fades to and the tab that becomes selected, when they change.
    std::optional<float> music;
    std::optional<BottomPanel::BottomButtonType> tab;

    static std::span<const ScreenKind> All();
    /// Null for None.
    static const ScreenKind* Of(GUIScreenType type);

    const ScreenAsset& Descriptor() const;
};

}  // namespace vx
