#include "model/model.h"

namespace kolomir {

void SetGameProfile(Model& model) {
    model.GameProfile.NumbersDrawn = 6;
    model.GameProfile.MaxBetSize = 19;
}

} // namespace kolomir
