#pragma once
// Orders keys so that each comes after all of its predecessors (breadth-first Kahn). The sort
// consumes the graph; on a cycle it reports one cycle instead of the order.
#include <algorithm>
#include <functional>
#include <list>
#include <queue>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/NullCheck.h"

namespace GFramework {

template <typename T, typename THash = std::hash<T>>
class TopologicalSort final {
  public:
    // Declares a node without edges; false only for a null key.
    bool Edge(const T& nodeKey) {
        if (IsNullValue(nodeKey)) return false;
        Node(nodeKey);
        return true;
    }

    // `successor` must come after `predecessor`. Refuses null keys and self-edges; an edge
    // declared twice counts once.
    bool Edge(const T& successor, const T& predecessor) {
        if (!Edge(successor) || !Edge(predecessor)) return false;
        if (successor == predecessor) return false;
        auto& successors = Node(predecessor).Successors;
        if (std::find(successors.begin(), successors.end(), successor) != successors.end())
            return true;
        successors.push_back(successor);
        ++Node(successor).PredecessorCount;
        return true;
    }

    // True with the full order, or false with a cycle (see CycleInfo) in `sortedQueue`.
    bool Sort(std::queue<T>& sortedQueue) {
        sortedQueue = {};
        std::queue<T> ready;
        for (const auto& [key, info] : Nodes)
            if (info.PredecessorCount == 0) ready.push(key);
        while (!ready.empty()) {
            const T key = ready.front();
            ready.pop();
            sortedQueue.push(key);
            NodeInfo removed = Take(key);
            for (const T& successor : removed.Successors) {
                if (--Node(successor).PredecessorCount == 0) ready.push(successor);
            }
            removed.Clear();
        }
        if (Nodes.empty()) return true;
        CycleInfo(sortedQueue);
        return false;
    }

    // Fills `cycleQueue` from the nodes that are left: each key after the first is a
    // predecessor of the one before it, and the walk stops at a key it already wrote, so the
    // keys from that key's first place to the end form the cycle. Consumes the edges left.
    void CycleInfo(std::queue<T>& cycleQueue) {
        cycleQueue = {};
        for (auto& [key, info] : Nodes) {
            info.ContainsCycleKey = false;
            info.CycleWasOutput = false;
        }
        bool cycleKeyFound = false;
        T start{};
        for (auto& [key, info] : Nodes) {
            for (const T& successor : info.Successors) {
                NodeInfo& next = Node(successor);
                if (next.ContainsCycleKey) continue;
                next.CycleKey = key;
                next.ContainsCycleKey = true;
                if (!cycleKeyFound) {
                    cycleKeyFound = true;
                    start = key;
                }
            }
            info.Clear();
        }
        if (!cycleKeyFound)
            throw std::logic_error("TopologicalSort.CycleInfo: error: !cycleKeyFound");
        T key = start;
        for (;;) {
            NodeInfo& info = Node(key);
            if (info.CycleWasOutput) break;
            if (!info.ContainsCycleKey)
                throw std::logic_error(
                    "TopologicalSort.CycleInfo: error: nodeInfo.ContainsCycleKey");
            cycleQueue.push(key);
            info.CycleWasOutput = true;
            key = info.CycleKey;
        }
    }

    void Clear() {
        for (auto& [key, info] : Nodes)
            info.Clear();
        Nodes.clear();
        index_.clear();
    }

  private:
    struct NodeInfo {
        int PredecessorCount = 0;
        std::vector<T> Successors;
        T CycleKey{};
        bool ContainsCycleKey = false;
        bool CycleWasOutput = false;

        void Clear() { Successors.clear(); }
    };
    using Entry = std::pair<T, NodeInfo>;

    // The node of `key`, made when new.
    NodeInfo& Node(const T& key) {
        const auto it = index_.find(key);
        if (it != index_.end()) return it->second->second;
        Nodes.emplace_back(key, NodeInfo{});
        index_.emplace(key, std::prev(Nodes.end()));
        return Nodes.back().second;
    }

    NodeInfo Take(const T& key) {
        const auto it = index_.find(key);
        NodeInfo info = std::move(it->second->second);
        Nodes.erase(it->second);
        index_.erase(it);
        return info;
    }

    // In the order keys were first added; single removals keep the others' order.
    std::list<Entry> Nodes;
    std::unordered_map<T, typename std::list<Entry>::iterator, THash> index_;
};

}  // namespace GFramework
