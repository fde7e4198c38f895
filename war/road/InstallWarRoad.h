#pragma once
// The war road: the war sequence and its opening, the attack on an unowned
// city, the field battle fought without display and the siege. Installing
// it makes the sequence the expedition's war.
void InstallWarRoad();
