#pragma once
// The CD-audio library the game's music device calls. There is no disc here:
// track n is the file Music/Track%02d.wav of the data folder, played through a
// wave-out device. Without any such file the "disc" is not found.
#include "platform/win/Types.h"

// TRUE when a sound output exists.
BOOL CDAudioInitialize();
// The disc identifier is accepted as given. A handle, or -1 when there is no
// track file (or no initialisation, or a disc already open).
int CDAudioOpen(LPCSTR discId);
// Stops what plays and plays the track, repeating it when repeat is non-zero.
// FALSE for a bad handle or a track without a playable file.
BOOL CDAudioPlayTrack(int handle, int track, BOOL repeat);
// Plays the track after the current one's present pass (at once when nothing
// plays). A repeating current track stops repeating. A further track waits
// behind the one already queued.
BOOL CDAudioNextPlayTrack(int handle, int track, BOOL repeat);
// Stops the music and forgets a queued track; the argument is not used.
BOOL CDAudioStop(int handle, int how);
BOOL CDAudioIsPlaying(int handle);
// No drive stands behind the stand-in: always 0.
char CDAudioGetDriveLetter(int handle);
BOOL CDAudioClose(int handle);
BOOL CDAudioTerminate();
