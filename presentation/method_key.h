#pragma once
// A text that names a member function, so two registrations of the same method
// of the same object can be recognised (listeners and deferred actions).
#include <cstring>
#include <string>
#include <typeinfo>

namespace brassmoor {

template <class M>
std::string MethodKey(M method) {
  std::string key = typeid(M).name();
  char bytes[sizeof(M)];
  std::memcpy(bytes, &method, sizeof(M));
  key.append(bytes, sizeof(M));
  return key;
}

}  // namespace brassmoor
