/*
 * Derives betConfigId for sendGuess: tier 2 becomes 1002.
 */
#include "app/net_service/TrainService.h"

namespace qorble::TrainService {

Value betConfigOfTier(const Value& tier) {
    auto number = tier.toNumber();
    return number ? Value(*number + 1000) : Value();
}

}  // namespace qorble::TrainService
