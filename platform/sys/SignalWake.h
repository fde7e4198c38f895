#pragma once
// A wait for input that sleeps until the next event or due timer must also
// end when a signal the program answers arrives (a raise request from a
// second instance, an interrupt): the signal's handler writes a byte to a
// pipe that the wait watches beside the display's connection.
namespace tavo::sys {
// The read end of the pipe, made on the first call; -1 when none can be made.
int SignalWakeFd();
// Makes the pipe readable; safe to call from a signal handler. Does nothing
// before SignalWakeFd has made the pipe.
void WakeFromSignal();
// Empties the pipe once the wait has woken.
void DrainSignalWake();
}  // namespace tavo::sys
