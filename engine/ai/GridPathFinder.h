#pragma once
// A walkable rectangle cut into square cells, with A* over the free cells. Requests are
// queued and answered in a later frame, a bounded number per frame, on the main thread
// through their callback: a path of cell centres that ends at the target. A request that
// cannot be served (a point outside the rectangle, an unreachable target) answers an empty
// path with a log line. Destroying the finder drops what is pending unanswered, so a
// callback never runs after its finder is gone; a requester that may die first captures a
// Ref to itself and checks it.
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class GridPathFinder : public Behaviour {
  public:
    using Path = std::vector<Vector3>;
    using PathCallback = std::function<void(const Path&)>;

    // The walkable rectangle, bounds included.
    float minX = -5.0f;
    float maxX = 5.0f;
    float minY = -3.0f;
    float maxY = 3.0f;
    float cellSize = 0.5f;
    int requestsPerFrame = 4;

    int columns() const;
    int rows() const;
    bool Contains(const Vector3& p) const;

    // Cells by column and row from the rectangle's lower left corner.
    void SetBlocked(int column, int row, bool blocked);
    bool IsBlocked(int column, int row) const;
    void ClearBlocked() { blocked_.clear(); }

    // Answered on a later frame; the callback always gets exactly one answer unless the
    // finder is destroyed first.
    void RequestPath(const Vector3& from, const Vector3& to, PathCallback callback);
    std::size_t pendingRequests() const { return pending_.size(); }

    // The search itself, at once (empty when there is no way).
    Path FindPath(const Vector3& from, const Vector3& to) const;

    void Update() override;
    void OnDestroy() override;

  private:
    struct Request {
        Vector3 from;
        Vector3 to;
        PathCallback callback;
        long long frame = 0;
    };
    struct Cell {
        int column = 0;
        int row = 0;
    };

    bool GridUsable() const;
    Cell CellOf(const Vector3& p) const;
    Vector3 CentreOf(int column, int row) const;
    bool Walkable(int column, int row) const;
    std::vector<int> Search(Cell start, Cell goal) const;
    Path ToPath(const std::vector<int>& cells, const Vector3& target) const;

    std::deque<Request> pending_;
    std::set<std::pair<int, int>> blocked_;
};

}  // namespace engine
