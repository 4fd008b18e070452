#pragma once

#include "model/model.h"

namespace kolomir {

/// Sets all six BandCounters from the six numbers of one draw, in half-number units: 2 for a
/// number wholly inside a band, 1 to each side for the shared numbers 8, 23 and 38, nothing for
/// a number outside 1..45. The order of the numbers does not matter.
void CountBands(Model& model, const DrawRow& numbers);

} // namespace kolomir
