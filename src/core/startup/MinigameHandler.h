#pragma once

namespace vx {

namespace MinigameHandler {

/// Begins a new day: frees the finished dig sites, refills the free plays and puts both level counts back.
void Init();

}  // namespace MinigameHandler

}  // namespace vx
