// Numbered keys and the listing of the key registry.
#include "persistence/pref_keys.h"

namespace persistence::keys {

Key Key::WithNumber(int n) const {
  return Key(Text() + std::to_string(n), store_, type_, intDefault_, textDefault_);
}

std::vector<Key> AllKeys() {
  std::vector<Key> all(std::begin(kFixedKeys), std::end(kFixedKeys));
  for (const Family& family : kFamilies) {
    for (int n = family.first; n <= family.last; ++n) all.push_back(family(n));
  }
  return all;
}

}  // namespace persistence::keys
