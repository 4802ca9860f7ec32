/*
 * A single function-local static, starting at zero, that every caller shares by reference.
 */
#include "files/FreeSpace.h"

qint64 &FreeSpace()
{
    static qint64 freeSpace = 0;
    return freeSpace;
}
