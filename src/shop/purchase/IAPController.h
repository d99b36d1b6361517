#pragma once

#include "core/template/Singleton.h"

namespace vx {

/// Sells the store's packages. It outlives scene loads.
class IAPController : public Singleton<IAPController> {
public:
    /// Starts the store's set-up and returns at once.
    void Init();

private:
    void OnCreatedSingleton() override { GetObject().Persist(); }
};

}  // namespace vx
