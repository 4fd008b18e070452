#pragma once

#include "model/model.h"

#include <memory>

namespace kolomir::cli {

/// A new Model, its tables on huge pages where the system offers them. The tables are a few
/// megabytes that are zeroed at once; on a machine where every page costs a fault, that alone
/// can take longer than a short check run, and huge pages cut the faults from about a thousand
/// to a few.
std::unique_ptr<Model> NewModel();

} // namespace kolomir::cli
