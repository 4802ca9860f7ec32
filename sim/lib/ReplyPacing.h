// How the virtual printer hands its replies to the line, for testing how the utility
// copes with a slow or endless talker: a reply split in two pieces with a pause
// between them, or a line that never goes quiet.
#pragma once

#include "SimChannel.h"
#include "SimFault.h"

namespace vexel::sim
{

struct ReplyPacing {
    // > 0: from the moment a link opens the printer sends one byte every trickleMs
    // milliseconds, without end: the bytes of its last reply over and over (before it
    // has answered anything, its firmware version).
    int trickleMs = 0;
    // > 0: every reply goes out in two pieces (the first half, at least one byte, at
    // once; the rest splitPauseMs later).
    int splitPauseMs = 0;
    // > 0: every reply goes out in pieces of this many bytes, FragmentGapMs apart.
    qsizetype fragmentBytes = 0;

    bool operator==(const ReplyPacing &) const = default;
};

// Starts the endless talk of a trickling printer on a link that just opened.
void startPacing(SimChannel &channel, const ReplyPacing &pacing, const QByteArray &firstTalk);
// Sends one reply as the pacing says.
void sendPaced(SimChannel &channel, const ReplyPacing &pacing, const QByteArray &reply);

} // namespace vexel::sim
