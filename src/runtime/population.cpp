/*
 * Keeps instances in creation order and adds a list for a type when it is first asked for. Removal
 * only marks an instance; its memory and its list entries last until `freeDead`, so walks in
 * progress keep valid pointers and positions.
 */
#include "runtime/population.h"

#include <unordered_map>

namespace pb {

struct Population::Index {
  using List = std::vector<Instance*>;

  /// The lists that an instance belongs in. Worked out once for each concrete type.
  const std::vector<List*>& listsFor(const Instance& instance) {
    auto [entry, isNew] = memberships.try_emplace(&instance.type());
    if (isNew) {
      for (auto& [type, list] : lists) {
        if (type->includes(instance)) entry->second.push_back(&list);
      }
    }
    return entry->second;
  }

  std::unordered_map<const ObjectType*, List> lists;
  // Points into `lists`. An `unordered_map` does not move its elements when it grows, so these
  // pointers, and the references that `ofType` returns, stay valid.
  std::unordered_map<const ObjectType*, std::vector<List*>> memberships;
};

Population::Population() : index(std::make_unique<Index>()) {}
Population::~Population() = default;

void Population::add(std::unique_ptr<Instance> instance) {
  for (Index::List* list : index->listsFor(*instance)) list->push_back(instance.get());
  inOrder.push_back(instance.get());
  owned.push_back(std::move(instance));
}

void Population::remove(Instance& instance) {
  instance.expire();
  anyDead = true;
}

void Population::freeDead() {
  if (!anyDead) return;
  anyDead = false;

  // Gathers just the lists that hold a dead instance, each once, so that the others need not be
  // scanned.
  std::vector<Index::List*> stale{&inOrder};
  for (const Instance* instance : inOrder) {
    if (instance->alive()) continue;
    for (Index::List* list : index->listsFor(*instance)) {
      if (std::ranges::find(stale, list) == stale.end()) stale.push_back(list);
    }
  }
  const auto isDead = [](const auto& instance) { return !instance->alive(); };
  for (Index::List* list : stale) std::erase_if(*list, isDead);
  // Must come last: `isDead` looks into the instances, which the lists may do only while `owned`
  // still keeps them.
  std::erase_if(owned, isDead);
}

const std::vector<Instance*>& Population::ofType(const ObjectType& type) {
  auto [entry, isNew] = index->lists.try_emplace(&type);
  if (isNew) {
    for (Instance* instance : inOrder) {
      if (type.includes(*instance)) entry->second.push_back(instance);
    }
    // The remembered memberships do not know the new list. Without this, later instances of a type
    // seen before would be missing from it.
    index->memberships.clear();
  }
  return entry->second;
}

}  // namespace pb
