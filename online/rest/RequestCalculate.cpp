/*
 * Builds a request whose path names one of five arithmetic operations and whose fields carry the
 * two operands; the operation itself is not among the fields.
 */
#include "online/rest/RequestCalculate.h"

#include <nlohmann/json.hpp>

namespace ZQFramework::HttpClient {

// Suffix can run before the members exist because it is static. Add gives "calc/add".
RequestCalculate::RequestCalculate(ZQCalculatorOperater op, int _n1, int _n2)
    : ZQHttpRequestBase("calc" + Suffix(op), ZQHttpMethod::POST), n1(_n1), n2(_n2) {}

std::string RequestCalculate::Suffix(ZQCalculatorOperater op) {
    switch (op) {
        case ZQCalculatorOperater::Add:
            return "/add";
        case ZQCalculatorOperater::Sub:
            return "/sub";
        case ZQCalculatorOperater::Mul:
            return "/mul";
        case ZQCalculatorOperater::Div:
            return "/div";
        case ZQCalculatorOperater::Mod:
            return "/mod";
    }
    return "";
}

void RequestCalculate::WriteFields(Json& out) const {
    out["n1"] = n1;
    out["n2"] = n2;
}

}  // namespace ZQFramework::HttpClient
