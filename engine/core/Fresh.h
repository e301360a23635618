#pragma once

namespace eng {

// Run-time state of a component that a copy (Instantiate) starts afresh:
// copying or assigning yields a default value, so a template's playing state
// never leaks into its copies and components keep their default copy constructors.
template <class T>
struct Fresh {
  T value{};
  Fresh() = default;
  Fresh(const Fresh&) {}
  Fresh& operator=(const Fresh&) {
    value = T{};
    return *this;
  }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
  T& operator*() { return value; }
  const T& operator*() const { return value; }
};

}  // namespace eng
