#pragma once
// The few officer operations of the world's next layer (career values and
// lobbying) that the actions use, kept here until that layer is merged.
class CBushou;
class CKunshu;

int AddBushouFame(CBushou* officer, int n);   // capped at 60000
int AddBushouMerit(CBushou* officer, int n);  // capped at 60000
int IsBushouLobbiedBy(const CBushou* officer, const CKunshu* force);
