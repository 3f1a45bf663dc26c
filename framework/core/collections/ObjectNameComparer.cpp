/*
 * Ranks by liveness first, so names are read from live objects only.
 */
#include "framework/core/collections/ObjectNameComparer.h"

namespace Tamsel::Collections {

int ObjectNameComparer::Compare(const Engine::Object* x, const Engine::Object* y) const {
    const bool xAlive = Engine::IsAlive(x);
    const bool yAlive = Engine::IsAlive(y);
    // Two dead objects must tie here; otherwise the next test would put each before the other.
    if (x == y || (!xAlive && !yAlive)) return 0;
    if (!xAlive) return -1;
    if (!yAlive) return 1;
    return Extensions::TextComparison::Compare(x->name(), y->name(), _comparison);
}

}  // namespace Tamsel::Collections
