#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "runtime/instance.h"

namespace pb {

/// The live instances of a list, in creation order. It may be walked while instances come and go: one
/// destroyed on the way is passed over, and one created on the way is not visited.
template <class T>
class InstanceRange {
 public:
  class Iterator {
   public:
    Iterator(const std::vector<Instance*>& list, std::size_t limit) : list(&list), limit(limit) {
      skipDead();
    }

    T& operator*() const { return static_cast<T&>(*(*list)[index]); }
    Iterator& operator++() {
      ++index;
      skipDead();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return index == limit; }

   private:
    void skipDead() {
      while (index < limit && !(*list)[index]->alive()) ++index;
    }

    const std::vector<Instance*>* list;
    std::size_t limit;
    std::size_t index = 0;
  };

  explicit InstanceRange(const std::vector<Instance*>& list) : list(list), limit(list.size()) {}

  [[nodiscard]] Iterator begin() const { return {list, limit}; }
  [[nodiscard]] std::default_sentinel_t end() const { return {}; }

  [[nodiscard]] T* first() const {
    const Iterator start = begin();
    return start == end() ? nullptr : &*start;
  }
  [[nodiscard]] int count() const {
    int total = 0;
    for (Iterator it = begin(); it != end(); ++it) ++total;
    return total;
  }

 private:
  const std::vector<Instance*>& list;
  std::size_t limit;
};

/// Owns the instances of a world and keeps a list of them for every type that anyone has asked about.
class Population {
 public:
  Population();
  ~Population();

  void add(std::unique_ptr<Instance> instance);
  /// From now on no walk visits the instance; `freeDead` frees it.
  void remove(Instance& instance);
  /// Only between walks.
  void freeDead();

  [[nodiscard]] InstanceRange<Instance> everyone() const { return InstanceRange<Instance>(inOrder); }
  /// The instances of a type and of its children, the dead included. The list stays where it is for good.
  const std::vector<Instance*>& ofType(const ObjectType& type);

 private:
  struct Index;

  std::vector<std::unique_ptr<Instance>> owned;
  std::vector<Instance*> inOrder;
  std::unique_ptr<Index> index;
  bool anyDead = false;
};

}  // namespace pb
