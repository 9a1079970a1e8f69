/*
 * Pairs an atomic flag with an eventfd, so that setting the flag also makes a descriptor readable.
 */
#include "client/http/PollableFlag.h"

#include <sys/eventfd.h>

PollableFlag::PollableFlag() : event(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void PollableFlag::Set() {
    isSet = true;
    eventfd_write(event.Get(), 1);
}

void PollableFlag::Clear() {
    isSet = false;
    eventfd_t count = 0;
    // One read empties the counter, however often the flag was set; on an unset flag it returns at
    // once.
    eventfd_read(event.Get(), &count);
}
