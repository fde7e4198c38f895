#pragma once
// The city map as the rest of the game asks it: route-kind names, distances
// and territory groups of the document's container, and the cost for a force
// of passing through a city.
#include <cstdint>

#include "world/GameObject.h"

const char* RouteKindName(int kind);

// On the document's container; nothing (or -1) without a document.
void ComputeToshiDistances();
int GetToshiDistance(const CToshi* a, const CToshi* b);
void SetToshiDistance(const CToshi* a, const CToshi* b, int value);
void RecomputeToshiGroups();
// Caller tables of 54 entries; nothing when either is null.
void ComputeToshiGroups(const std::int32_t* owner, std::int32_t* group);
void ComputeToshiGroupsMerged(int value, int forceId, std::int32_t* group);
int GetToshiGroup(const CToshi* city);
void SetToshiGroup(const CToshi* city, int group);
void AssignShuuToToshi();

int GetPassPenalty(const CKunshu* force, const CToshi* city);
