/*
 * Sets the separately named fields L1 to L25 in one loop over their addresses; slot k - 1 must
 * hold Lk, so the table's order matters.
 */
#include "DefineRowsColumns.h"

#include "AlgebraCompKestal.h"

namespace AlgebraCompKestal {

void DefineRowsColumns() {
    auto& K = P();
    int* const counts[] = {&K.L1,  &K.L2,  &K.L3,  &K.L4,  &K.L5,  &K.L6,  &K.L7,  &K.L8,  &K.L9,
                           &K.L10, &K.L11, &K.L12, &K.L13, &K.L14, &K.L15, &K.L16, &K.L17, &K.L18,
                           &K.L19, &K.L20, &K.L21, &K.L22, &K.L23, &K.L24, &K.L25};
    for (int k = 1; k <= 25; ++k)
        *counts[k - 1] = k == 1 ? 0 : k;
}

} // namespace AlgebraCompKestal
