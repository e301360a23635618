#pragma once

namespace eng {

// Run-time state of a component: a copy made by Instantiate starts it afresh,
// so components keep their default copy constructors.
template <class T>
struct Fresh {
  T v{};
  Fresh() = default;
  Fresh(const Fresh&) {}
  Fresh& operator=(const Fresh&) {
    v = T{};
    return *this;
  }
  T* operator->() { return &v; }
  const T* operator->() const { return &v; }
};

}  // namespace eng
