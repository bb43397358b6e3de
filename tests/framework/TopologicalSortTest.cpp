/*
 * Exercises a sorter that is fed nodes and edges and then either writes a valid order to a queue
 * or reports a cycle in that same queue. The first test runs a table of small graphs, and the
 * others cover refused input, reuse of a sorter and the errors of the cycle report. Sorting
 * consumes the graph, so a sorter has to be filled again before it can give another order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "framework/TopologicalSort.h"

using GFramework::TopologicalSort;

namespace {

using Edges = std::vector<std::pair<std::string, std::string>>;  // (successor, predecessor)

// Takes the queue by value, since reading a queue empties it and the caller's own should stay as
// it was.
std::vector<std::string> Drain(std::queue<std::string> q) {
    std::vector<std::string> out;
    for (; !q.empty(); q.pop())
        out.push_back(q.front());
    return out;
}

// The expected queue has two meanings: the full order when sorted is true, and the nodes of the
// cycle report when it is false.
struct SortCase {
    const char* name;
    std::vector<std::string> nodes;
    Edges edges;
    bool sorted;
    std::vector<std::string> queue;
};

}  // namespace

TEST(TopologicalSort, OrdersOrReportsTheCycle) {
    // In the first-in first-out case p and q are ready at the start, p then frees r, q frees s,
    // and r frees t last. In the lead-in case the report starts at x, which only leads into the
    // cycle of a and b, while y is left out.
    const SortCase cases[] = {
        {"empty", {}, {}, true, {}},
        {"fan out", {}, {{"b", "a"}, {"c", "a"}}, true, {"a", "b", "c"}},
        {"lone nodes keep declaration order", {"x", "y", "z"}, {}, true, {"x", "y", "z"}},
        {"self edge refused", {}, {{"a", "a"}}, true, {"a"}},
        {"duplicate edge counts once", {}, {{"b", "a"}, {"b", "a"}}, true, {"a", "b"}},
        {"ready order is first-in first-out",
         {"p", "q"},
         {{"r", "p"}, {"s", "q"}, {"t", "r"}},
         true,
         {"p", "q", "r", "s", "t"}},
        {"two-cycle", {}, {{"a", "b"}, {"b", "a"}}, false, {"a", "b"}},
        {"lead-in before the cycle",
         {},
         {{"y", "x"}, {"x", "a"}, {"a", "b"}, {"b", "a"}},
         false,
         {"x", "a", "b"}},
        {"three-cycle, reverse edge order",
         {},
         {{"b", "a"}, {"c", "b"}, {"a", "c"}},
         false,
         {"b", "a", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TopologicalSort<std::string> sort;
        for (const auto& n : c.nodes)
            EXPECT_TRUE(sort.Edge(n));
        // The result is ignored because the table includes edges that are refused. A refused self
        // edge still adds its node, which is why that case expects "a" in the queue.
        for (const auto& [succ, pred] : c.edges)
            sort.Edge(succ, pred);
        std::queue<std::string> q;
        EXPECT_EQ(sort.Sort(q), c.sorted);
        EXPECT_EQ(Drain(q), c.queue);
    }
}

TEST(TopologicalSort, RefusalsAndReuse) {
    TopologicalSort<std::string> sort;
    EXPECT_FALSE(sort.Edge("a", "a"));
    EXPECT_TRUE(sort.Edge("b", "a"));
    std::queue<std::string> q;
    EXPECT_TRUE(sort.Sort(q));
    // The queue still held "a" and "b" from the first sort, so finding it empty afterwards shows
    // that Sort also drops old content.
    EXPECT_TRUE(sort.Sort(q));  // the graph was consumed
    EXPECT_TRUE(q.empty());

    TopologicalSort<std::shared_ptr<int>> pointers;
    // A null pointer is refused both as a node and as a predecessor.
    EXPECT_FALSE(pointers.Edge(nullptr));
    EXPECT_FALSE(pointers.Edge(std::make_shared<int>(1), nullptr));
}

TEST(TopologicalSort, CycleInfoErrors) {
    TopologicalSort<std::string> sort;
    sort.Edge("a", "b");
    sort.Edge("b", "a");
    std::queue<std::string> q;
    ASSERT_FALSE(sort.Sort(q));
    try {
        sort.Sort(q);  // the cycle's edges were consumed by the report
        // Reached only if nothing was thrown, so a silent return also fails the test.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "TopologicalSort.CycleInfo: error: !cycleKeyFound");
    }

    // Removes what the failed sort left behind, so the next part starts from an empty graph.
    sort.Clear();
    sort.Edge("c", "b");
    sort.Edge("b", "a");
    try {
        // The chain a, b, c has no cycle, so calling the report directly, without a failed Sort
        // before it, must end in an error.
        sort.CycleInfo(q);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "TopologicalSort.CycleInfo: error: nodeInfo.ContainsCycleKey");
    }
    EXPECT_EQ(Drain(q), (std::vector<std::string>{"b"}));  // written before the walk failed
}
