#pragma once
// The error kinds the framework library raises on misuse. It never logs: callers decide.
#include <stdexcept>
#include <string>

namespace GFramework {

// A null object or collection where one is required.
class NullArgumentError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// A write to a view that only reads.
class NotSupportedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// A write to a collection that has been locked.
class AccessViolationError : public std::runtime_error {
  public:
    AccessViolationError() : std::runtime_error("Attempted to write to a locked collection.") {}
};

class NotImplementedError : public std::logic_error {
  public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

}  // namespace GFramework
