// Entry points of the library's font-library transfer: start a run on the program's
// port and stop it by its identification.
#include "CmdsExport.h"
#include "CmdsFontLib.h"
#include "CmdsText.h"

#include <algorithm>
#include <cstring>

// Always writes 0 to `*number`. The error text goes back empty after a successful start. The
// identification is copied without a NUL, cut to CmdsRunIdCapacity bytes, and its length is 0 when
// `runId` is null.
CMDS_EXPORT bool Cmds_PrtDown_FontLib_font_download(const char16_t *path, char16_t *errorText,
                                                    int32_t *number, uint8_t *runId, int32_t *runIdLength)
{
    std::string error;
    const std::string id = cmds::StartFontLibRun(cmds::ToUtf8(cmds::FromCaller(path)), error);
    cmds::CopyOut(cmds::FromUtf8(error), errorText, CmdsTextCapacity);
    if (number)
        *number = 0;
    const size_t length = std::min(id.size(), size_t(CmdsRunIdCapacity));
    if (runId)
        std::memcpy(runId, id.data(), length);
    if (runIdLength)
        *runIdLength = runId ? int32_t(length) : 0;
    return !id.empty();
}

// Stops a run only when the text matches the run's identification exactly, such as "FL-1".
CMDS_EXPORT bool Cmds_PrtDown_FontLib_font_download__Stop(const char16_t *runId)
{
    return cmds::StopFontLibRun(cmds::ToUtf8(cmds::FromCaller(runId)));
}

CMDS_CHECK_SIGNATURE(Cmds_PrtDown_FontLib_font_download);
CMDS_CHECK_SIGNATURE(Cmds_PrtDown_FontLib_font_download__Stop);
