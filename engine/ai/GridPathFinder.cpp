#include "engine/ai/GridPathFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Points this close outside the rectangle count as on its edge (float drift of a walker
// that stopped on the border).
constexpr float kEdge = 1e-4f;
// A grid larger than this is a mistake in the numbers, not a walkable area.
constexpr long long kMaxCells = 1 << 20;
constexpr float kDiagonal = 1.41421356f;

float Octile(int dc, int dr) {
    const auto a = static_cast<float>(std::abs(dc));
    const auto b = static_cast<float>(std::abs(dr));
    return std::max(a, b) + (kDiagonal - 1.0f) * std::min(a, b);
}

}  // namespace

int GridPathFinder::columns() const {
    if (!(cellSize > 0.0f) || !(maxX >= minX)) return 0;
    return std::max(1, static_cast<int>(std::ceil((maxX - minX) / cellSize - kEdge)));
}

int GridPathFinder::rows() const {
    if (!(cellSize > 0.0f) || !(maxY >= minY)) return 0;
    return std::max(1, static_cast<int>(std::ceil((maxY - minY) / cellSize - kEdge)));
}

bool GridPathFinder::Contains(const Vector3& p) const {
    return p.x >= minX - kEdge && p.x <= maxX + kEdge && p.y >= minY - kEdge && p.y <= maxY + kEdge;
}

void GridPathFinder::SetBlocked(int column, int row, bool blocked) {
    if (blocked)
        blocked_.insert({column, row});
    else
        blocked_.erase({column, row});
}

bool GridPathFinder::IsBlocked(int column, int row) const {
    return blocked_.count({column, row}) > 0;
}

void GridPathFinder::RequestPath(const Vector3& from, const Vector3& to, PathCallback callback) {
    if (!callback) {
        Log::Warning("GridPathFinder: a path request without a callback is ignored");
        return;
    }
    pending_.push_back({from, to, std::move(callback), Time::frameCount()});
}

bool GridPathFinder::GridUsable() const {
    const long long cells = static_cast<long long>(columns()) * rows();
    return cells > 0 && cells <= kMaxCells;
}

GridPathFinder::Cell GridPathFinder::CellOf(const Vector3& p) const {
    const int c = static_cast<int>(std::floor((p.x - minX) / cellSize));
    const int r = static_cast<int>(std::floor((p.y - minY) / cellSize));
    return {std::clamp(c, 0, columns() - 1), std::clamp(r, 0, rows() - 1)};
}

Vector3 GridPathFinder::CentreOf(int column, int row) const {
    const float x = minX + (static_cast<float>(column) + 0.5f) * cellSize;
    const float y = minY + (static_cast<float>(row) + 0.5f) * cellSize;
    // The last cell may stick out past the rectangle: keep its centre inside.
    return {std::min(x, maxX), std::min(y, maxY), 0.0f};
}

bool GridPathFinder::Walkable(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns() && row < rows() && !IsBlocked(column, row);
}

// A* over the cells, eight ways, never cutting a blocked corner. Answers the cells from start
// to goal, or nothing.
std::vector<int> GridPathFinder::Search(Cell start, Cell goal) const {
    const int cols = columns();
    const auto count = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows());
    const auto index = [cols](int c, int r) { return r * cols + c; };
    std::vector<float> cost(count, std::numeric_limits<float>::infinity());
    std::vector<int> parent(count, -1);
    std::vector<bool> closed(count, false);
    // (estimate, order of insertion, cell): ties go to the earlier one, so paths repeat.
    using Entry = std::tuple<float, long long, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    long long order = 0;
    const int startIndex = index(start.column, start.row);
    const int goalIndex = index(goal.column, goal.row);
    cost[static_cast<std::size_t>(startIndex)] = 0.0f;
    open.emplace(Octile(goal.column - start.column, goal.row - start.row), order++, startIndex);
    while (!open.empty()) {
        const int current = std::get<2>(open.top());
        open.pop();
        const auto cu = static_cast<std::size_t>(current);
        if (closed[cu]) continue;
        closed[cu] = true;
        if (current == goalIndex) break;
        const int c = current % cols;
        const int r = current / cols;
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if ((dc == 0 && dr == 0) || !Walkable(c + dc, r + dr)) continue;
                if (dc != 0 && dr != 0 && (!Walkable(c + dc, r) || !Walkable(c, r + dr))) continue;
                const int next = index(c + dc, r + dr);
                const auto nu = static_cast<std::size_t>(next);
                const float step = (dc != 0 && dr != 0) ? kDiagonal : 1.0f;
                if (closed[nu] || cost[cu] + step >= cost[nu]) continue;
                cost[nu] = cost[cu] + step;
                parent[nu] = current;
                open.emplace(cost[nu] + Octile(goal.column - (c + dc), goal.row - (r + dr)),
                             order++, next);
            }
        }
    }
    if (!closed[static_cast<std::size_t>(goalIndex)]) return {};
    std::vector<int> cells;
    for (int at = goalIndex; at != -1; at = parent[static_cast<std::size_t>(at)])
        cells.push_back(at);
    std::reverse(cells.begin(), cells.end());
    return cells;
}

// The walker already stands in the first cell and ends at the target itself, so only the
// cells between become points.
GridPathFinder::Path GridPathFinder::ToPath(const std::vector<int>& cells,
                                            const Vector3& target) const {
    Path path;
    const int cols = columns();
    for (std::size_t i = 1; i + 1 < cells.size(); ++i)
        path.push_back(CentreOf(cells[i] % cols, cells[i] / cols));
    path.push_back({std::clamp(target.x, minX, maxX), std::clamp(target.y, minY, maxY), 0.0f});
    return path;
}

GridPathFinder::Path GridPathFinder::FindPath(const Vector3& from, const Vector3& to) const {
    if (!GridUsable()) {
        Log::Warningf("GridPathFinder: unusable grid (cell size {}, x {} to {}, y {} to {})",
                      cellSize, minX, maxX, minY, maxY);
        return {};
    }
    if (!Contains(from) || !Contains(to)) {
        Log::Warningf("GridPathFinder: path request outside the walkable area ({}, {}) -> ({}, {})",
                      from.x, from.y, to.x, to.y);
        return {};
    }
    // The start cell is where the walker already is: it may leave it even when blocked.
    const Cell goal = CellOf(to);
    if (IsBlocked(goal.column, goal.row)) {
        Log::Warningf("GridPathFinder: target ({}, {}) is on a blocked cell", to.x, to.y);
        return {};
    }
    const std::vector<int> cells = Search(CellOf(from), goal);
    if (cells.empty()) {
        Log::Warningf("GridPathFinder: no path from ({}, {}) to ({}, {})", from.x, from.y, to.x,
                      to.y);
        return {};
    }
    return ToPath(cells, to);
}

void GridPathFinder::Update() {
    const Ref<GridPathFinder> self(this);
    const long long frame = Time::frameCount();
    for (int answered = 0; answered < std::max(1, requestsPerFrame) && !pending_.empty();
         ++answered) {
        // Requests made this frame wait for the next one, whatever the update order.
        if (pending_.front().frame >= frame) return;
        Request request = std::move(pending_.front());
        pending_.pop_front();
        const Path path = FindPath(request.from, request.to);
        World::SafeCall(*this, "path callback", [&] { request.callback(path); });
        // A callback may have destroyed this finder outright.
        if (!self) return;
    }
}

void GridPathFinder::OnDestroy() {
    if (!pending_.empty())
        Log::Infof("GridPathFinder: {} path requests dropped unanswered", pending_.size());
    pending_.clear();
}

}  // namespace engine
