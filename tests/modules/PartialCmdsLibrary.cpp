// A command support library that offers only three entry points, as an older or
// foreign build might: the program must use those and leave the rest alone.
#include "CmdsExport.h"

namespace {
bool initialised = false;
}

CMDS_EXPORT bool CmdsInit(void)
{
    initialised = true;
    return true;
}

CMDS_EXPORT bool Cmds_GetAppIsReady(void)
{
    return initialised;
}

/// Every brand switch on.
CMDS_EXPORT int32_t Cmds_GetPermissionByNo(const char16_t *, uint8_t *found, char16_t *)
{
    if (found)
        *found = 1;
    return 1;
}

CMDS_CHECK_SIGNATURE(CmdsInit);
CMDS_CHECK_SIGNATURE(Cmds_GetAppIsReady);
CMDS_CHECK_SIGNATURE(Cmds_GetPermissionByNo);
