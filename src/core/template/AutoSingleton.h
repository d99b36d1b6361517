#pragma once

#include "core/template/Singleton.h"

namespace vx {

/// A Singleton that no scene needs to place: it is made on first use.
template <class T>
class AutoSingleton : public Singleton<T> {
public:
    static Ref<T> Instance() {
        if (const Ref<T> placed = Singleton<T>::Instance()) return placed;
        return Object::Create(TypeName(typeid(T))).template Add<T>();
    }
};

}  // namespace vx
