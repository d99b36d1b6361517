#pragma once

namespace vx {

namespace MinigameHandler {

/// With `reset`, begins a new day: frees the finished dig sites, refills the free plays and puts both level counts
/// back.
void Init(bool reset);

}  // namespace MinigameHandler

}  // namespace vx
