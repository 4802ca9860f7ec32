/*
 * SIGINT only sets a flag while an InterruptCancels lives. Its constructor clears the flag and
 * installs the handler, and its destructor restores the earlier one.
 */
#include "CliInterrupt.h"

namespace
{

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int)
{
    interrupted = 1;
}

} // namespace

InterruptCancels::InterruptCancels()
{
    interrupted = 0;
    struct sigaction action {
    };
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_previous);
}

InterruptCancels::~InterruptCancels()
{
    sigaction(SIGINT, &m_previous, nullptr);
}

bool InterruptCancels::Interrupted()
{
    return interrupted != 0;
}
