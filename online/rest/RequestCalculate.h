#pragma once
// A sample request: "calc" plus the operation, with two numbers.
#include <string>

#include "engine/core/Enum.h"
#include "online/rest/ZQHttpRequestBase.h"

namespace ZQFramework::HttpClient {

class RequestCalculate : public ZQHttpRequestBase {
  public:
    ENGINE_NESTED_ENUM(ZQCalculatorOperater, int, Add = 0, Sub, Mul, Div, Mod)

    int n1 = 0;
    int n2 = 0;

    RequestCalculate(ZQCalculatorOperater op, int _n1, int _n2);
    std::string TypeName() const override { return "RequestCalculate"; }
    // "/add" ... "/mod"; "" for a value that names no operation.
    static std::string Suffix(ZQCalculatorOperater op);

  protected:
    void WriteFields(Json& out) const override;
};

// Not a ZQHttpResponseData: a sample record only.
class ResponseCalculate {
  public:
    int result = 0;
    std::string ToString() const {
        return "[ResponseCalculate: result=" + std::to_string(result) + "]";
    }
};

}  // namespace ZQFramework::HttpClient
