// The toolkit's error objects. Whatever a handler throws ends up in the error box.
#pragma once

#include <stdexcept>
#include <string>

namespace velmarot {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace velmarot
