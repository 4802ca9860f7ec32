/*
 * True on frame family 1, a key-parameter group, or the brand switch.
 */
#include "model/ValueContext.h"

bool UsesKeyParams(const ValueContext &context)
{
    return context.protocolGeneration == 1 || context.in("ModelGroupKeyParams")
        || context.in("ModelGroupNoTextParams") || (context.keyFramesForced && context.keyFramesForced());
}
