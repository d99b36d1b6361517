#pragma once

namespace vx::IAPHandler {

/// Has nothing to do: IAPController sets purchases up.
inline void Init() {}

}  // namespace vx::IAPHandler
