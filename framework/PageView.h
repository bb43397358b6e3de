#pragma once
// Splits a caller's list into pages of a fixed size and reports page changes. The page count
// is taken once, at construction.
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace GFramework {

template <typename T>
class PageView {
  public:
    PageView(std::shared_ptr<std::vector<T>> list, int _numberInPage)
        : numberInPage(_numberInPage), items(std::move(list)) {
        if (items && !items->empty()) {
            if (numberInPage < 1)
                throw std::invalid_argument("PageView: a page holds at least one item");
            const int count = static_cast<int>(items->size());
            sumPage = count / numberInPage + (count % numberInPage != 0 ? 1 : 0);
            curPage = 0;
        }
    }

    void Next() {
        if (sumPage == 0 || curPage == sumPage - 1) return;
        ++curPage;
        Report();
    }

    void Back() {
        if (sumPage == 0 || curPage == 0) return;
        --curPage;
        Report();
    }

    // Reports the current page even when `page` is refused.
    void GoToPage(int page) {
        if (sumPage >= 1 && page >= 0 && page <= sumPage - 1) curPage = page;
        Report();
    }

    void OnRefresh() { GoToPage(curPage); }

    int GetStartIndex() const { return curPage < 0 ? -1 : curPage * numberInPage; }

    // Reads the list's count now, so items added later show on the last page.
    int GetEndIndex() const {
        if (curPage < 0) return -1;
        const int count = items ? static_cast<int>(items->size()) : 0;
        return std::min(count - 1, numberInPage * (curPage + 1) - 1);
    }

    int CurrentPage() const { return curPage; }
    int PageCount() const { return sumPage; }

  private:
    void Report() const {
        if (changePageEvent) changePageEvent(curPage);
    }

    int curPage = -1;
    int sumPage = 0;
    int numberInPage;

  public:
    std::shared_ptr<std::vector<T>> items;
    std::function<void(int)> changePageEvent;
};

}  // namespace GFramework
