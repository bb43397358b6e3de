/*
 * Exercises a paged view and a choosing view over lists small enough to count by hand. Both views
 * take their list through a shared pointer and announce changes through a callback that each test
 * sets. The callbacks append to a local vector, so a single comparison at the end checks both the
 * order of the reports and that the refused calls stayed silent. Because the reports pile up over
 * a whole test, adding or moving a call changes the expected list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ChoiceView.h"
#include "framework/PageView.h"

using namespace GFramework;

namespace {
std::shared_ptr<std::vector<int>> Items(int n) {
    auto v = std::make_shared<std::vector<int>>();
    for (int i = 0; i < n; ++i)
        v->push_back(i);
    return v;
}
}  // namespace

TEST(PageView, SplitsIntoPagesAndReports) {
    PageView<int> view(Items(10), 4);
    std::vector<int> reports;
    view.changePageEvent = [&](int page) { reports.push_back(page); };

    // End indices are inclusive. Ten items at four a page leave only items 8 and 9 for page 2, so
    // its end is 9 and not 11.
    const std::pair<int, int> ranges[] = {{0, 3}, {4, 7}, {8, 9}};
    for (int page = 0; page < 3; ++page) {
        view.GoToPage(page);
        EXPECT_EQ(view.GetStartIndex(), ranges[page].first);
        EXPECT_EQ(view.GetEndIndex(), ranges[page].second);
    }
    view.Next();  // on the last page: silent
    // A page past the end is clamped to 2 and still reported although the page stays the same,
    // which gives the second 2 in the expected list.
    view.GoToPage(5);
    EXPECT_EQ(view.CurrentPage(), 2);
    view.GoToPage(0);
    view.Back();  // on the first page: silent
    view.Next();
    EXPECT_EQ(reports, (std::vector<int>{0, 1, 2, 2, 0, 1}));

    // The list grows from 10 to 13 items behind the view's back. The page count stays at 3, while
    // the end index follows the new size, so page 2 now runs from 8 to a full 11.
    view.items->push_back(10);
    view.items->push_back(11);
    view.items->push_back(12);
    view.GoToPage(2);
    EXPECT_EQ(view.PageCount(), 3);  // counted once
    EXPECT_EQ(view.GetEndIndex(), 11);
}

TEST(PageView, EmptyOrAbsentList) {
    // A null list must behave just like an empty one, so both go through the same checks.
    for (auto list : {std::make_shared<std::vector<int>>(), std::shared_ptr<std::vector<int>>()}) {
        PageView<int> view(list, 4);
        std::vector<int> reports;
        view.changePageEvent = [&](int page) { reports.push_back(page); };
        EXPECT_EQ(view.PageCount(), 0);
        EXPECT_EQ(view.GetStartIndex(), -1);
        EXPECT_EQ(view.GetEndIndex(), -1);
        view.Next();
        view.Back();
        view.OnRefresh();
        // The three calls above give a single report between them, with -1 standing for no page.
        EXPECT_EQ(reports, (std::vector<int>{-1}));
    }
    EXPECT_THROW(PageView<int>(Items(3), 0), std::invalid_argument);
}

TEST(ChoiceView, TogglesUpToTheMaximum) {
    auto items = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"A", "B"});
    ChoiceView<std::string> view(items, 1);
    std::vector<std::string> reports;
    view.choiceEvent = [&](const std::string& item, bool chosen, const std::any& call) {
        reports.push_back(item + (chosen ? "+" : "-") + std::to_string(std::any_cast<int>(call)));
    };
    view.Choice("A", 1);
    view.Choice("B", 2);  // full: refused silently
    view.Choice("A", 3);
    view.Choice("B", 4);
    view.Choice("Z", 5);  // not choosable
    EXPECT_EQ(reports, (std::vector<std::string>{"A+1", "A-3", "B+4"}));
    EXPECT_TRUE(view.isChoice("B"));
    EXPECT_FALSE(view.isChoice("A"));

    // Only -1 means unlimited. Zero and other negative maxima such as -2 allow no choice at all.
    for (int max : {0, -2}) {
        ChoiceView<std::string> none(items, max);
        none.Choice("A");
        EXPECT_TRUE(none.choiceItems.empty());
    }
    ChoiceView<std::string> unlimited(items, -1);
    unlimited.Choice("A");
    unlimited.Choice("B");
    unlimited.Choice("C");
    // "C" is missing from the list, so it is refused even without a limit and two choices remain.
    EXPECT_EQ(unlimited.choiceItems.size(), 2u);
    ChoiceView<std::string> absent(nullptr, -1);
    absent.Choice("A");
    EXPECT_TRUE(absent.choiceItems.empty());
}
