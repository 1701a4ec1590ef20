#pragma once
// An editor table that cannot be used; the message names the table and the entry.

#include <stdexcept>

namespace model {

class TableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace model
