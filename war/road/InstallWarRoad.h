#pragma once
// The war road: the war sequence and its opening, the attack on an unowned
// city and the field battle fought without display. Installing it resets
// the later phases to their stand-ins; the expedition is pointed at the
// sequence (SetWarTaskMaker(MakeWarSequence)) once the whole road exists.
void InstallWarRoad();
// True once installed.
bool IsWarRoadInstalled();
