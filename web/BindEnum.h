#pragma once

// An enumeration registered with embind under Name, each value under its bound name
// (web/BoundNames.h), for the module's bindings.

#include "web/BoundNames.h"

#include <emscripten/bind.h>

template <typename TEnum> void BindEnum(const char* Name) {
  emscripten::enum_<TEnum> Bound(Name);
  ForEachBoundName<TEnum>([&Bound](const char* Each, TEnum Value) { Bound.value(Each, Value); });
}
